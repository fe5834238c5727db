#include "demo/demo_scene_words.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace pm {

std::optional<std::pair<std::string, std::string>> scene_language_prefix(std::string_view scene) {
    static constexpr std::array<std::string_view, 7> PREFIXES = {"en", "es", "de", "it", "pt", "ja", "he"};
    if (scene.find(':') != 2) return std::nullopt;
    const std::string_view lang = scene.substr(0, 2);
    for (std::string_view prefix : PREFIXES)
        if (prefix == lang) return std::pair{std::string(lang), std::string(scene.substr(3))};
    return std::nullopt;
}

AnalyticsToolsScene read_analytics_tools_scene(std::string_view scene) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t colon = scene.find(':', start);
        parts.push_back(scene.substr(start, colon - start));
        if (colon == std::string_view::npos) break;
        start = colon + 1;
    }
    AnalyticsToolsScene steps;
    if (parts.size() >= 5)
        if (const std::optional<double> offset = read_scene_number(parts[4])) steps.scroll_y = -*offset;
    if (parts.size() >= 3 && !parts[1].empty()) steps.views = std::pair{std::string(parts[1]), std::string(parts[2])};
    if (parts.size() >= 6 && !parts[5].empty()) steps.search = std::string(parts[5]);
    if (parts.size() >= 4) steps.view_3 = std::string(parts[3]);
    return steps;
}

std::optional<double> read_scene_number(std::string_view word) {
    // One sign at most: from_chars takes a "-" but not a "+".
    if (word.starts_with('+')) {
        word.remove_prefix(1);
        if (word.starts_with('-')) return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (end != word.data() + word.size()) return std::nullopt;
    // Beyond the double range the number is an infinity or a zero, as strtod
    // reads it; from_chars only says it is out of range.
    if (error == std::errc::result_out_of_range) value = std::strtod(std::string(word).c_str(), nullptr);
    else if (error != std::errc()) return std::nullopt;
    return value;
}

}  // namespace pm
