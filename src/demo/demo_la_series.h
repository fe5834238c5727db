// The time-based and fixed parts of the discovery mode's statistics of a
// period: the daily series, the summary, page speed, the previous period
// and the cross-analysis blocks, computed from the visits of the period's
// window.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "text/format.h"

namespace pm {

// The window's figures: the clock second every figure uses, the period, the
// visits inside the window (their times, their duration sum in seconds and
// how many counted a conversion), and the origin ("google", "ia", ...) and
// named source ("Google", "ChatGPT", ...) that the click filters keep, empty
// when they keep every one; and the language the service writes its
// sentences in, the one the request asked for.
struct DemoWindow {
    Instant now = 0;
    int64_t days = 30;
    std::vector<Instant> times;
    int64_t duration_sum = 0;
    int64_t conversions = 0;
    std::string source;
    std::string detail;
    std::string lang = "fr";
};

// One line of a cross-analysis block.
struct DemoCrossLine {
    std::string label;
    int64_t count = 0;
    std::string value;  // the count as shown: "12 vues"
};

// A cross-analysis block {id, titre, aide, colonnes, lignes, phrases}; each
// line carries its bar length, the count over the block's largest.
nlohmann::json demo_cross_block(std::string_view id, std::string_view title, std::string_view help,
                                std::string_view first_column, std::string_view second_column,
                                const std::vector<DemoCrossLine>& lines, const std::vector<std::string>& sentences);

// Adds serie, resume, vitesse, precedent and croisements to `stats`.
void add_period_figures(nlohmann::json& stats, const DemoWindow& window);

}  // namespace pm
