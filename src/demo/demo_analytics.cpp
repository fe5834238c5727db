#include "demo/demo_analytics.h"

#include <algorithm>
#include <array>

#include "text/brand.h"
#include "demo/demo_analytics_summary.h"
#include "demo/demo_dates.h"
#include "demo/demo_la_stats.h"
#include "demo/demo_sites.h"
#include "text/i18n.h"
#include "text/text.h"
#include "text/unicode.h"

namespace pm {
namespace {

constexpr std::array<int64_t, 7> JOURNAL_LIMITS = {-1, 10, 25, 50, 100, 200, 500};
constexpr int64_t SERIES_DAYS = 30;

// The words a search uses for each device kind (1 desktop, 2 mobile, 3 tablet).
struct DeviceWords {
    std::uint32_t kind;
    std::array<std::string_view, 6> words;
};
constexpr std::array<DeviceWords, 3> DEVICE_WORDS = {{
    {1, {"pc", "mac", "desktop", "windows", "ordinateur", ""}},
    {2, {"tel", "gsm", "mobile", "iphone", "android", "smartphone"}},
    {3, {"ipad", "tablet", "tablette", "", "", ""}},
}};

bool is_device_word(std::string_view word, std::uint32_t device) {
    for (const DeviceWords& d : DEVICE_WORDS)
        if (d.kind == device && std::find(d.words.begin(), d.words.end(), word) != d.words.end()) return !word.empty();
    return false;
}

// A signed decimal: one optional sign, then digits only, within 64 bits.
std::optional<int64_t> read_number(std::string_view text) {
    bool negative = false;
    if (text.starts_with('+') || text.starts_with('-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    uint64_t magnitude = 0;
    for (char c : text) {
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        if (magnitude > (static_cast<uint64_t>(INT64_MAX) + 1 - digit) / 10) return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    if (!negative && magnitude > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
    return negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
}

std::vector<std::string> search_words(std::string_view search) {
    std::vector<std::string> words;
    std::string word;
    for (std::size_t i = 0; i < search.size();) {
        const std::size_t start = i;
        if (is_white_space(next_code_point(search, i))) {
            if (!word.empty()) words.push_back(to_lower_full(word));
            word.clear();
        } else {
            word.append(search.substr(start, i - start));
        }
    }
    if (!word.empty()) words.push_back(to_lower_full(word));
    return words;
}

// The text a column sorts by; empty for the columns that are not texts.
std::string_view journal_text(const DemoVisit& v, std::string_view column) {
    if (column == "ip") return v.ip;
    if (column == "cp") return v.cp;
    if (column == "url") return v.url;
    if (column == "pays") return v.pays;
    if (column == "ville") return v.ville;
    if (column == "region") return v.region;
    return {};
}

bool is_text_column(std::string_view column) {
    return column == "ip" || column == "cp" || column == "url" || column == "pays" || column == "ville" ||
           column == "region";
}

nlohmann::json journal_row(const JournalEntry& entry) {
    const DemoVisit& v = *entry.visit;
    return {{"row", entry.row},   {"date", demo_local_time_text(v.ts, false)},
            {"ip", v.ip},         {"ville", v.ville},
            {"cp", v.cp},         {"region", v.region},
            {"pays", v.pays},     {"device", demo_device_label(v.device)},
            {"url", v.url}};
}

nlohmann::json ranked_counts(const DemoCounts& counts, std::string_view key_name) {
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& [key, total] : rank_counts(counts, 5)) rows.push_back({{key_name, key}, {"total", total}});
    return rows;
}

nlohmann::json short_reply(const DemoAnalyticsSite& choice) {
    return demo_ok({{"sites", choice.sites},
                    {"site", choice.slug},
                    {"site_url", ""},
                    {"script", ""},
                    {"total", 0},
                    {"page", 1},
                    {"pages", 1},
                    {"limit", 10},
                    {"total_24h", 0},
                    {"devices", {{"1", 0}, {"2", 0}, {"3", 0}}},
                    {"countries", nlohmann::json::array()},
                    {"top_pages", nlohmann::json::array()},
                    {"series", nlohmann::json::array()},
                    {"rows", nlohmann::json::array()}});
}

}  // namespace

DemoAnalyticsSite demo_analytics_site(const nlohmann::json& site_list, std::string_view wanted) {
    DemoAnalyticsSite choice;
    std::size_t chosen = 0;
    bool found = false;
    for (const nlohmann::json& site : site_list) {
        const std::string url = text_of(member(site, "url"));
        const std::string slug = make_site_slug(url);
        if (!found && slug == wanted) {
            chosen = choice.sites.size();
            found = true;
        }
        choice.sites.push_back({{"slug", slug}, {"title", member(site, "title")}, {"url", url}});
    }
    if (!choice.sites.empty()) {
        choice.slug = choice.sites[chosen]["slug"].get<std::string>();
        choice.url = choice.sites[chosen]["url"].get<std::string>();
    }
    return choice;
}

DemoAnalyticsSite demo_analytics_site(DemoState& state, std::string_view wanted) {
    std::lock_guard lock(state.lock);
    const std::string lang = current_lang();
    return demo_analytics_site(demo_site_list(state, state.clock.now(), lang), wanted);
}

int64_t demo_period_days(std::string_view query) {
    const std::optional<int64_t> days = read_number(query_param(query, "jours"));
    return days && (*days == 1 || *days == 7 || *days == 30 || *days == 90 || *days == 365) ? *days : 30;
}

DemoFilters demo_click_filters(std::string_view query) {
    DemoFilters filters;
    for (auto& [name, value] : query_pairs(query))
        if (name.starts_with("f[") && name.ends_with("]") && !value.empty())
            filters.emplace_back(name.substr(2, name.size() - 3), std::move(value));
    return filters;
}

bool visit_matches_search(const DemoVisit& visit, const std::vector<std::string>& words) {
    if (words.empty()) return true;
    const std::string texts[] = {visit.ip,
                                 to_lower_full(visit.ville),
                                 visit.cp,
                                 to_lower_full(visit.region),
                                 to_lower_full(visit.url),
                                 to_lower_full(visit.pays),
                                 demo_local_time_text(visit.ts, false),
                                 demo_local_time_text(visit.ts, true)};
    return std::all_of(words.begin(), words.end(), [&](const std::string& word) {
        return is_device_word(word, visit.device) ||
               std::any_of(std::begin(texts), std::end(texts),
                           [&](const std::string& text) { return text.find(word) != std::string::npos; });
    });
}

bool compare_journal_entries(const JournalEntry& a, const JournalEntry& b, std::string_view column, bool ascending) {
    const JournalEntry& first = ascending ? a : b;
    const JournalEntry& second = ascending ? b : a;
    if (is_text_column(column)) return journal_text(*first.visit, column) < journal_text(*second.visit, column);
    if (column == "type") return first.visit->device < second.visit->device;
    return first.visit->ts < second.visit->ts;
}

namespace {

// The click filters of a request ("f[<key>]=<value>"), applied to the
// statistics and reported back with them as the service does: the
// dimension's name, and the value as the ranked lists label it.
nlohmann::json reported_filters(const DemoFilters& asked, const nlohmann::json& stats) {
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"source", "Source"},     {"detail", "Source"},       {"campagne", "Campagne"}, {"pays", "Pays"},
        {"ville", "Ville"},       {"page", "Page"},           {"appareil", "Appareil"}, {"navigateur", "Navigateur"},
        {"systeme", "Système"}, {"ecran", "Écran"},          {"langue", "Langue"},
    };
    const auto value_label = [&](const std::string& value) {
        for (const auto& [list, items] : stats.items()) {
            if (!items.is_array()) continue;
            for (const nlohmann::json& item : items)
                if (item.is_object() && item.value("cle", std::string()) == value) return item.value("label", value);
        }
        return value;
    };
    nlohmann::json filters = nlohmann::json::array();
    for (const auto& [key, value] : asked) {
        for (const auto& [known, label] : kNames)
            if (key == known)
                filters.push_back({{"cle", key}, {"valeur", value}, {"label", label}, {"texte", value_label(value)}});
    }
    return filters;
}

}  // namespace

nlohmann::json demo_analytics_reply(const nlohmann::json& site_list, std::string_view query, Instant now,
                                    std::string_view lang) {
    const DemoAnalyticsSite choice = demo_analytics_site(site_list, query_param(query, "site"));
    if (choice.url.empty()) return short_reply(choice);
    now = std::max<Instant>(now, 0);
    const std::vector<DemoVisit> visits = demo_visits(choice.url, now);

    // Counters over every visit, whatever the search.
    int64_t last_24h = 0;
    int64_t devices[4] = {0, 0, 0, 0};
    DemoCounts countries, pages;
    std::map<int64_t, int64_t> per_day;
    const std::string_view home = without_trailing_slashes(choice.url);
    for (const DemoVisit& v : visits) {
        if (v.ts > now - DAY_SECONDS) ++last_24h;
        if (v.device >= 1 && v.device <= 3) ++devices[v.device];
        if (v.pays != "-") ++countries[v.pays];
        ++pages[without_trailing_slashes(v.url) == home ? choice.url : v.url];
        ++per_day[demo_local_day(v.ts)];
    }
    nlohmann::json series = nlohmann::json::array();
    const int64_t today = demo_local_day(now);
    for (int64_t day = today - SERIES_DAYS + 1; day <= today; ++day) {
        const auto found = per_day.find(day);
        series.push_back({{"date", iso_day_text(day)},
                          {"label", weekday_day_month_text(day)},
                          {"short", day_month_text(day)},
                          {"count", found == per_day.end() ? 0 : found->second}});
    }

    // The journal: the matching visits numbered newest first, then sorted.
    const std::vector<std::string> words = search_words(query_param(query, "search"));
    std::vector<JournalEntry> journal;
    for (const DemoVisit& v : visits)
        if (visit_matches_search(v, words)) journal.push_back({static_cast<int64_t>(journal.size()) + 1, &v});
    std::string column = query_param(query, "sort_col");
    if (column.empty()) column = "date";
    const bool ascending = query_param(query, "sort_dir") == "asc";
    if (column == "date" || column == "row" || column == "id") {
        if (ascending) std::reverse(journal.begin(), journal.end());
    } else {
        std::stable_sort(journal.begin(), journal.end(), [&](const JournalEntry& a, const JournalEntry& b) {
            return compare_journal_entries(a, b, column, ascending);
        });
    }

    const int64_t total = static_cast<int64_t>(journal.size());
    const std::optional<int64_t> asked_limit = read_number(query_param(query, "limit"));
    const int64_t limit = asked_limit && std::find(JOURNAL_LIMITS.begin(), JOURNAL_LIMITS.end(), *asked_limit) !=
                                             JOURNAL_LIMITS.end()
                              ? *asked_limit
                              : 10;
    const int64_t pages_count = limit == -1 ? 1 : std::max<int64_t>(1, (total + limit - 1) / limit);
    const std::optional<int64_t> asked_page = read_number(query_param(query, "page"));
    const int64_t page = !asked_page || *asked_page <= 0 ? 1 : std::min(*asked_page, pages_count);
    nlohmann::json rows = nlohmann::json::array();
    const int64_t first = limit == -1 ? 0 : (page - 1) * limit;
    const int64_t last = limit == -1 ? total : std::min(total, first + limit);
    for (int64_t i = first; i < last; ++i) rows.push_back(journal_row(journal[static_cast<std::size_t>(i)]));

    const int64_t days = demo_period_days(query);
    const DemoFilters filters = demo_click_filters(query);
    nlohmann::json stats = demo_la_stats(visits, choice.url, days, now, filters, lang);
    stats["filtres"] = reported_filters(filters, stats);
    // In French, as the service writes it: the screen translates it line by
    // line, the items' labels given in the UI language already.
    std::string summary = demo_summary_of(choice.url, days, stats, SummaryLabels::ui_language);
    return demo_ok({{"sites", choice.sites},
                    {"site", choice.slug},
                    {"site_url", choice.url},
                    {"script", tracking_script_tag(choice.url)},
                    {"total", total},
                    {"page", page},
                    {"pages", pages_count},
                    {"limit", limit},
                    {"total_24h", last_24h},
                    {"devices", {{"1", devices[1]}, {"2", devices[2]}, {"3", devices[3]}}},
                    {"countries", ranked_counts(countries, "code")},
                    {"top_pages", ranked_counts(pages, "url")},
                    {"series", std::move(series)},
                    {"rows", std::move(rows)},
                    {"la", std::move(stats)},
                    {"la_resume", std::move(summary)},
                    {"script_ancien", tracking_pixel_tag(choice.url)},
                    {"la_options", {{"filtres", true}, {"croisements", true}, {"comparaison", true}}}});
}

DemoAnswer reply_analytics(DemoCall& call) {
    return demo_analytics_reply(call.sites, call.query, call.now, call.lang);
}

}  // namespace pm
