// The referencing side of the discovery mode: the steps of the simulated
// jobs and the status object of GET /process built from the job, the engine
// lists, and the lists derived from the demo site list (dashboard activity
// and visits, automatic updates, the sitemap tool's sites).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "demo/demo_state.h"

namespace pm {

// The pages of every demo sitemap run, in crawl order (the last one with its
// "&amp;" as written).
inline constexpr std::array<std::string_view, 13> DEMO_SITEMAP_PAGES = {
    "/",     "/a-propos", "/services",          "/contact",      "/blog", "/blog/nos-conseils", "/tarifs",
    "/mentions-legales", "/galerie", "/avis-clients", "/faq", "/plan-du-site", "/blog?categorie=conseils&amp;page=2",
};

// Three general steps (address, title, description), four steps per keyword
// and engine (keywords outside, engines inside), and the final step.
std::vector<DemoStep> build_referencing_steps(std::string_view url, std::string_view title,
                                              std::string_view description, const std::vector<std::string>& keywords,
                                              const std::vector<std::string>& engine_keys);

// One "SITEMAP" step per page, on the address without its trailing "/".
std::vector<DemoStep> build_sitemap_steps(const std::vector<std::string>& pages, std::string_view site);

// The `ProcessDto` object of the job as it stands; `now` times the log lines.
nlohmann::json demo_process_status(const DemoJob& job, Instant now);

// The eight referencing engines and the five ping engines.
nlohmann::json demo_engines();
nlohmann::json demo_ping_engines();

// `ActivityDto` objects for the first `limit` sites.
nlohmann::json demo_activity_items(const nlohmann::json& sites, std::size_t limit);

// Fourteen `VisitPoint` objects, thirteen days ago to today, oldest first.
nlohmann::json demo_visits_series(const std::array<int32_t, 14>& counts, Instant now);

// The automatic-update list, in site order (the caller sorts it): each
// site's last update as the update page shows it, the next one three days
// after that, or today when that day has passed (no dates for a site
// without a readable update date); an active subscription runs three more
// weeks.
nlohmann::json demo_majauto_sites(const nlohmann::json& sites, const std::vector<std::string>& cancelled_urls,
                                  Instant now);

// The sitemap tool's sites with each one's last run.
nlohmann::json demo_sitemap_sites(const nlohmann::json& sites,
                                  const std::vector<std::pair<std::int32_t, std::string>>& labels, Instant now);

// The sitemap file of a finished demo sitemap run (CRLF line ends).
std::string demo_sitemap_xml(std::string_view site);

}  // namespace pm
