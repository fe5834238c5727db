#include "sites/site_form.h"
#include "sites/site_key.h"

#include <algorithm>

#include "demo/demo_sites.h"
#include "text/text.h"
#include "text/translate.h"
#include "text/unicode.h"
#include "text/unicode_count.h"

namespace pm {

namespace {

constexpr size_t title_max = 200;
constexpr size_t description_min = 20;
constexpr int majauto_keywords_min = 10;

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool same_key(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return ascii_lower(x) == ascii_lower(y); });
}

bool is_label_char(char c) {
    const unsigned char b = static_cast<unsigned char>(c);
    return b >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

std::string url_error(std::string_view url) {
    if (url.empty()) return "Indiquez l'adresse de votre site.";
    if (!is_site_address(url)) return "Cette adresse ne semble pas valide (exemple : https://www.monsite.fr).";
    return {};
}

// The title goes to the service as typed, so its length is counted with
// the blanks around it; a title of blanks alone is no title.
std::string title_error(std::string_view title) {
    if (trim_white_space(title).empty()) return "Indiquez le titre de votre site.";
    if (code_point_count(title) > title_max) return "Le titre est trop long (200 caractères maximum).";
    return {};
}

std::string description_error(std::string_view description) {
    if (code_point_count(description) < description_min)
        return "Décrivez votre site en quelques phrases (20 caractères minimum).";
    return {};
}

}  // namespace

int count_keywords(std::string_view text) {
    const std::string joined = split_keywords(text);
    if (joined.empty()) return 0;
    return 1 + static_cast<int>(std::count(joined.begin(), joined.end(), ','));
}

std::string keyword_count_error(int count, int min, int max) {
    if (count < min)
        return "Ajoutez au moins " + std::to_string(min) + " mots-clés (" + std::to_string(count) + " pour l'instant).";
    if (count > max)
        return "Votre pack autorise " + std::to_string(max) + " mots-clés maximum (" + std::to_string(count) +
               " saisis).";
    return {};
}

bool is_site_address(std::string_view text) {
    std::string_view rest = text;
    for (std::string_view scheme : {"https://", "http://"}) {
        if (rest.size() >= scheme.size() && same_key(rest.substr(0, scheme.size()), scheme)) {
            rest.remove_prefix(scheme.size());
            break;
        }
    }
    const size_t host_end = std::min(rest.find_first_of(":/?#"), rest.size());
    const std::string_view host = rest.substr(0, host_end);
    std::string_view tail = rest.substr(host_end);
    // The host: labels of letters, digits and hyphens, at least two of them.
    size_t labels = 0;
    for (size_t start = 0; start <= host.size();) {
        const size_t dot = std::min(host.find('.', start), host.size());
        const std::string_view label = host.substr(start, dot - start);
        if (label.empty() || label.front() == '-' || label.back() == '-' ||
            !std::all_of(label.begin(), label.end(), is_label_char))
            return false;
        ++labels;
        start = dot + 1;
    }
    if (labels < 2) return false;
    if (!tail.empty() && tail.front() == ':') {
        const size_t port_end = std::min(tail.find_first_of("/?#"), tail.size());
        const std::string_view port = tail.substr(1, port_end - 1);
        if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), [](char c) {
                return c >= '0' && c <= '9';
            }))
            return false;
        tail.remove_prefix(port_end);
    }
    return std::none_of(tail.begin(), tail.end(), [](char c) {
        return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f;
    });
}

SiteFormErrors check_site_form(const SiteFormInput& input, int keywords_min, int keywords_max, bool check_url) {
    SiteFormErrors errors;
    if (check_url) errors.url = url_error(trim_white_space(input.url));
    errors.title = title_error(input.title);
    errors.description = description_error(trim_white_space(input.description));
    errors.keywords = keyword_count_error(count_keywords(input.keywords), keywords_min, keywords_max);
    return errors;
}

SiteFormErrors check_site_form_step(const SiteFormInput& input, int step, int keywords_min, int keywords_max) {
    const SiteFormErrors all = check_site_form(input, keywords_min, keywords_max, true);
    SiteFormErrors errors;
    if (step == 1) errors.url = all.url;
    if (step == 2) {
        errors.title = all.title;
        errors.description = all.description;
    }
    if (step >= 3) errors.keywords = all.keywords;
    return errors;
}

SiteFormInput site_form_example() {
    const BuiltinDemoSite& firm = builtin_demo_sites()[static_cast<std::size_t>(DemoTrade::law_firm)];
    return {translate(firm.url), translate(firm.title), translate(firm.description), translate(firm.keywords)};
}

bool is_example_site_address(std::string_view address) {
    // The firm's address in any language stands for it: the typed address is
    // brought to the French sample domains first.
    const BuiltinDemoSite& firm = builtin_demo_sites()[static_cast<std::size_t>(DemoTrade::law_firm)];
    const std::string key = demo_domain_to_french(onboarding_site_key(address));
    return !key.empty() && key == onboarding_site_key(firm.url);
}

std::vector<std::string> check_majauto_config(const SiteFormInput& input, bool engine_chosen) {
    std::vector<std::string> problems;
    if (trim_white_space(input.title).empty()) problems.emplace_back("Le titre du site est obligatoire.");
    if (trim_white_space(input.description).empty()) problems.emplace_back("La description du site est obligatoire.");
    if (count_keywords(input.keywords) < majauto_keywords_min)
        problems.emplace_back("Vous devez fournir au moins 10 mots-clés.");
    if (!engine_chosen) problems.emplace_back("Vous devez sélectionner au moins un moteur de recherche.");
    return problems;
}

std::vector<std::string> check_site_update(const SiteFormInput& input, bool engine_chosen, bool job_running) {
    std::vector<std::string> problems;
    if (trim_white_space(input.title).empty()) problems.emplace_back("Le titre est obligatoire.");
    if (trim_white_space(input.description).empty()) problems.emplace_back("La description est obligatoire.");
    if (!engine_chosen) problems.emplace_back("Sélectionnez au moins un moteur de recherche.");
    if (job_running) problems.emplace_back("Un référencement est déjà en cours. Attendez sa fin ou annulez-le.");
    return problems;
}

void toggle_engine_choice(std::vector<std::string>& selection, std::string_view key,
                          const std::vector<std::string>& available) {
    if (std::none_of(available.begin(), available.end(), [&](const std::string& k) { return same_key(k, key); }))
        return;
    const auto found =
        std::find_if(selection.begin(), selection.end(), [&](const std::string& k) { return same_key(k, key); });
    if (found != selection.end())
        selection.erase(found);
    else
        selection.emplace_back(key);
}

std::vector<std::string> preselected_engines(const std::vector<std::string>& site_engines,
                                             const std::vector<std::string>& offered,
                                             const std::vector<std::string>& available) {
    std::vector<std::string> matching;
    for (const std::string& key : offered)
        if (std::any_of(site_engines.begin(), site_engines.end(), [&](const std::string& k) { return same_key(k, key); }))
            matching.push_back(key);
    if (matching.empty()) return available;
    std::erase_if(matching, [&](const std::string& key) {
        return std::find(available.begin(), available.end(), key) == available.end();
    });
    return matching;
}

}  // namespace pm
