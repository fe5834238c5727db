#include "admin/client_card.h"

#include <algorithm>
#include <unordered_map>

#include "text/translate.h"
#include "text/unicode.h"

namespace pm {
namespace {

constexpr std::size_t LISTED_SITES = 20;

std::string_view without_leading(std::string_view s, std::string_view prefix) {
    while (s.starts_with(prefix)) s.remove_prefix(prefix.size());
    return s;
}

std::string_view without_trailing_slashes(std::string_view s) {
    while (s.ends_with('/')) s.remove_suffix(1);
    return s;
}

std::string site_key(std::string_view url) {
    const std::string lowered = to_lower_full(trim_white_space(url));
    std::string_view s = without_leading(without_leading(lowered, "https://"), "http://");
    if (s.starts_with("www.") && s.size() - 4 > 3) s.remove_prefix(4);
    return std::string(without_trailing_slashes(s));
}

bool is_https(std::string_view url) { return to_lower_full(trim_white_space(url)).starts_with("https://"); }

}  // namespace

std::string_view bare_site_address(std::string_view url) {
    return without_trailing_slashes(without_leading(without_leading(url, "https://"), "http://"));
}

std::vector<std::string> dedupe_site_urls(const std::vector<std::string>& urls) {
    std::vector<std::string> kept;
    std::unordered_map<std::string, std::size_t> index_of_key;  // site key -> its place in `kept`
    for (const std::string& url : urls) {
        std::string key = site_key(url);
        if (key.empty()) continue;
        const auto [it, fresh] = index_of_key.try_emplace(std::move(key), kept.size());
        if (fresh) {
            kept.push_back(url);
        } else if (is_https(url) && !is_https(kept[it->second])) {
            kept[it->second] = url;
        }
    }
    return kept;
}

ClientCardSites client_card_sites(const std::vector<std::string>& urls, std::int64_t sites_count) {
    const std::vector<std::string> distinct = dedupe_site_urls(urls);
    ClientCardSites out;
    const std::size_t shown = std::min(distinct.size(), LISTED_SITES);
    for (std::size_t i = 0; i < shown; ++i) {
        if (i) out.text += '\n';
        out.text += bare_site_address(distinct[i]);
    }
    const std::int64_t sent = static_cast<std::int64_t>(urls.size());
    const std::int64_t extra = sites_count > sent ? sites_count - sent : 0;
    out.count = static_cast<std::int64_t>(distinct.size()) + extra;
    if (const std::int64_t rest = out.count - static_cast<std::int64_t>(shown); rest > 0) {
        // Always on its own line after the addresses, even with none listed.
        out.text += '\n';
        out.text += translate("et " + std::to_string(rest) + " autre" + (rest == 1 ? "" : "s"));
    }
    return out;
}

std::string client_card_town(std::string_view town, std::string_view country) {
    std::string out(trim_white_space(town));
    if (!country.empty()) out += " (" + std::string(country) + ")";
    return std::string(trim_white_space(out));
}

}  // namespace pm
