// The SEO audit page's memory on the UI thread and the pure steps of an
// audit: choosing the site or page, numbering and building the request, and
// reading the service's reply into what the page shows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "seo/seo_blocks.h"

namespace pm {

struct SeoStatsState {
    std::string site_url;                // the site asked for (query key "url"); empty: the service chooses
    std::string page_url;                // a page of that site (query key "audit_url"); empty: its home page
    std::vector<std::string> site_urls;  // the account's sites, as the last reply listed them
    std::string thumb_url;               // the audited site's screenshot address
    nlohmann::json last_reply;           // the whole last applied reply; null before the first
    std::uint64_t request_seq = 0;       // requests started so far; only the newest reply is applied
};

// The UI thread's record, created empty on first use and kept for the life
// of the process. Only the UI thread reaches it.
SeoStatsState& seo_stats_state();

// The session reset: no reply, no site or page chosen, no site list; the
// screenshot address and the request count stay.
void forget_seo_audit(SeoStatsState& state);

// Chooses the site at `index` (a negative index counts as 0) and its home
// page; false, with nothing changed, when there is no such site.
bool choose_seo_site(SeoStatsState& state, int index);
// Chooses a page of the site: the text trimmed; empty goes back to the home page.
void choose_seo_page(SeoStatsState& state, std::string_view url);

// "url=<site>&audit_url=<page>", each part only when it is not empty, the
// values percent-encoded.
std::string seo_audit_query(std::string_view site_url, std::string_view page_url);

struct SeoAuditRequest {
    std::uint64_t seq = 0;
    std::string query;
};
// Numbers a new request and builds its query from the chosen site and page.
SeoAuditRequest begin_seo_audit_request(SeoStatsState& state);

// What one reply puts on the page.
struct SeoAuditView {
    std::vector<std::string> sites;
    int site_index = 0;  // of the audited site in `sites`, 0 when it is not listed
    std::string site_url, thumb_url;
    bool has_analysis = false;
    std::string audit_url;
    bool is_custom = false;
    std::string audit_error;  // the service's refusal or analysis failure, worded and translated
    std::int32_t score = 0;
    std::string score_label, score_kind;
    std::vector<std::string> good_points, bad_points;
    std::vector<SeoRow> summary_rows;  // load time, HTTP code, words, links, images
};

// Reads a reply; missing keys and values of another type take their defaults.
SeoAuditView read_seo_audit(const nlohmann::json& reply);

// ("Très bon", "success") from 80, ("Moyen", "warning") from 50, else
// ("À améliorer", "danger"); the label translated.
std::pair<std::string, std::string> seo_score_verdict(std::int64_t score);

// The page's message for a failed request, translated.
std::string seo_fetch_error_text(std::string_view reason);

// Keeps an applied reply: the reply itself, the site list, the audited site
// and its screenshot address. The chosen page stays.
void keep_seo_reply(SeoStatsState& state, nlohmann::json reply, const SeoAuditView& view);

}  // namespace pm
