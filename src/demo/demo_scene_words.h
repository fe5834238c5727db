// The words of a discovery-mode scene as the scene player reads them: the
// language prefix ("en:dashboard") and the statistics-tools form
// ("analytics-outils:<view 1>:<view 2>:<view 3>:<scroll>:<search>"). The
// player applies what they say to the window.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pm {

// ("en", "dashboard") for "en:dashboard": a language code other than French
// of two bytes before the first ":"; nothing otherwise.
std::optional<std::pair<std::string, std::string>> scene_language_prefix(std::string_view scene);

// What the statistics-tools step of a scene sets.
struct AnalyticsToolsScene {
    std::optional<double> scroll_y;  // minus the fifth part, when it is a finite number
    std::optional<std::pair<std::string, std::string>> views;  // (view 1, view 2) when view 1 is given
    std::optional<std::string> search;                         // the sixth part, when given
    std::string view_3;  // the fourth part, empty without one
};

// The steps of a scene that starts with "analytics-outils", split at every
// ":" (empty parts kept).
AnalyticsToolsScene read_analytics_tools_scene(std::string_view scene);

// A decimal number written alone: sign, digits, fraction, exponent, or an
// "inf" or "nan" form; beyond the double range an infinity or a zero.
std::optional<double> read_scene_number(std::string_view word);

}  // namespace pm
