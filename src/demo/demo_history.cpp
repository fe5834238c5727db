#include "demo/demo_history.h"

#include "demo/demo_pictures.h"
#include "demo/demo_sites.h"
#include "text/text.h"

namespace pm {

namespace {

struct DemoHistoryJob {
    int64_t days_ago;
    std::string_view time_of_day;
    std::string_view kind;
    std::int32_t site_id;  // a built-in sample site
    std::string_view result;
    std::string_view detail;
};

constexpr DemoHistoryJob JOBS[] = {
    {0, "10:42", "update", 105, "ok", "12 étapes réalisées."},
    {0, "09:15", "ping", 101, "ok", "6 étapes réalisées."},
    {2, "16:03", "sitemap", 102, "ok", "48 étapes réalisées."},
    {5, "11:27", "update", 103, "arrete", "Annulé depuis le logiciel."},
    {9, "14:50", "new", 104, "ok", "64 étapes réalisées."},
    {21, "08:31", "ping", 103, "erreur", ""},
    {40, "17:12", "new", 105, "ok", "64 étapes réalisées."},
};

// The address the sites page shows for the sample site.
std::string site_address(std::int32_t id) {
    for (const BuiltinDemoSite& site : builtin_demo_sites())
        if (site.id == id) return site.url;
    return {};
}

}  // namespace

std::vector<Entry> demo_history_entries(Instant now, std::string_view lang) {
    std::vector<Entry> entries;
    entries.reserve(std::size(JOBS));
    for (const DemoHistoryJob& job : JOBS)
        entries.push_back(Entry{demo_history_time(now, job.days_ago, job.time_of_day), std::string(job.kind),
                                demo_domain_for_lang(lang, site_address(job.site_id)), std::string(job.result),
                                std::string(job.detail), {}, false});
    return entries;
}

}  // namespace pm
