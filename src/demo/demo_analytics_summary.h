// The plain-text summary of a demo site's visitor statistics for a period,
// in French: a heading, two lines of key figures and up to four lines of top
// items. The statistics reply shows it translated line by line; the
// discovery mode's PDF report draws it as it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "demo/demo_la_stats.h"
#include "text/format.h"

namespace pm {

// "Zeza Vevivozar — <site> — 30 derniers jours", the figures of the
// statistics of `days` days at `now` over all the site's visits, then
// Provenance, Intelligences artificielles, Pages les plus vues and
// Conversions when they have items.
std::string demo_analytics_summary(std::string_view site, int64_t days, Instant now);

// How the labels of the top items are written: French, as the statistics
// hold them, or in the UI language, for a text that its reader translates
// line by line ("Provenance : {}" keeps the items it is given).
enum class SummaryLabels { french, ui_language };

// The same text from statistics already worked out for that period.
std::string demo_summary_of(std::string_view site, int64_t days, const nlohmann::json& stats,
                            SummaryLabels labels = SummaryLabels::french);

// "dernières 24 heures", "12 derniers mois", "{} derniers jours".
std::string demo_period_label(int64_t days);

}  // namespace pm
