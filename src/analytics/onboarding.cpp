#include "analytics/onboarding.h"

#include <algorithm>
#include <array>

#include "text/unicode.h"
#include "text/view.h"

namespace pm {
namespace {

// Outside platforms, as host patterns: "name." matches a host starting
// with it or holding ".name."; "host/path" also needs the path to start
// with `path`; a plain host matches itself and its sub-domains.
constexpr std::array<std::string_view, 46> kThirdPartyHosts = {
    "tripadvisor.", "yelp.", "booking.", "airbnb.", "amazon.", "ebay.", "etsy.", "facebook.", "pagesjaunes.",
    "thefork.",
    "google.com/maps", "maps.google.com", "g.page", "goo.gl/maps", "maps.app.goo.gl", "business.google.com",
    "instagram.com", "linkedin.com", "twitter.com", "x.com", "tiktok.com", "pinterest.com", "youtube.com",
    "youtu.be", "vimeo.com", "dailymotion.com", "societe.com", "infogreffe.fr", "trustpilot.com",
    "avis-verifies.com", "petitfute.com", "michelin.com/fr/guide", "gaultmillau.com", "abritel.fr",
    "leboncoin.fr", "doctolib.fr", "malt.fr", "fiverr.com", "upwork.com", "wikipedia.org", "linktr.ee",
    "wa.me", "whatsapp.com", "calendly.com", "zenchef.com", "lafourchette.com",
};

bool host_matches(std::string_view host, std::string_view pattern) {
    if (pattern.ends_with('.'))
        return host.starts_with(pattern) || host.find("." + std::string(pattern)) != std::string_view::npos;
    return host == pattern || host.ends_with("." + std::string(pattern));
}

// The two "{}" of a pattern filled in order.
std::string fill_two(std::string pattern, const std::string& first, const std::string& second) {
    for (const std::string* value : {&first, &second})
        if (const std::size_t at = pattern.find("{}"); at != std::string::npos) pattern.replace(at, 2, *value);
    return pattern;
}

}  // namespace

bool is_third_party_page(std::string_view address) {
    std::string lowered(trim_white_space(address));
    for (char& c : lowered)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const std::string_view rest = without_scheme_and_www(lowered);
    const std::size_t host_end = rest.find_first_of("#/?");
    const std::string_view host = rest.substr(0, host_end);
    std::string_view path = host_end == std::string_view::npos ? std::string_view() : rest.substr(host_end);
    while (path.starts_with('/')) path.remove_prefix(1);
    for (std::string_view pattern : kThirdPartyHosts) {
        const std::size_t slash = pattern.find('/');
        if (!host_matches(host, pattern.substr(0, slash))) continue;
        if (slash == std::string_view::npos || path.starts_with(pattern.substr(slash + 1))) return true;
    }
    return false;
}

std::vector<AnalyticsStatusSite> sites_waiting_for_visits(const std::vector<AnalyticsStatusSite>& sites) {
    std::vector<AnalyticsStatusSite> waiting;
    for (const AnalyticsStatusSite& site : sites)
        if ((site.state == "missing" || site.state == "stale") && !is_third_party_page(site.url))
            waiting.push_back(site);
    std::stable_sort(waiting.begin(), waiting.end(), [](const AnalyticsStatusSite& a, const AnalyticsStatusSite& b) {
        return a.state == "missing" && b.state != "missing";
    });
    return waiting;
}

std::vector<AnalyticsStatusSite> sites_not_hidden(const std::vector<AnalyticsStatusSite>& sites,
                                                  const std::vector<std::string>& hidden_keys) {
    std::vector<AnalyticsStatusSite> kept;
    for (const AnalyticsStatusSite& site : sites)
        if (std::find(hidden_keys.begin(), hidden_keys.end(), onboarding_site_key(site.url)) == hidden_keys.end())
            kept.push_back(site);
    return kept;
}

CheckOutcome check_outcome(const std::vector<AnalyticsStatusSite>& waiting, const std::vector<std::string>& shown_urls) {
    if (waiting.empty())
        return {"✓ Les visites arrivent : Zeza Vevivozar fonctionne sur tous vos sites.", "success"};
    std::string working;
    for (const std::string& url : shown_urls) {
        const bool still_waiting = std::any_of(waiting.begin(), waiting.end(),
                                               [&](const AnalyticsStatusSite& s) { return s.url == url; });
        if (still_waiting) continue;
        if (!working.empty()) working += ", ";
        working += strip_site_url(url);
    }
    if (working.empty())
        return {"Aucune visite reçue pour l'instant. Ouvrez une page de votre site dans un navigateur, puis vérifiez "
                "de nouveau.",
                "info"};
    return {fill_two("✓ Les visites arrivent sur {}. Il reste {} à installer.", working,
                     site_count_text(static_cast<std::int64_t>(waiting.size()))),
            "success"};
}

}  // namespace pm
