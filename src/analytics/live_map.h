// The live map card's content from one live-map record: the window of the
// world drawing framed on the places, one dot per place, the first eight
// places as a ranked list and the sentence under the map.
#pragma once

#include <string>
#include <vector>

#include "analytics/analytics_data.h"
#include "api/endpoints_analytics.h"

namespace pm {

struct LiveMapMarker {
    std::string tooltip;
    std::string colour;  // "#rrggbb"
    float radius = 5;    // 5 to 12
    float x = 0;         // inside the window, 0 to 1 from the left
    float y = 0;         // inside the window, 0 to 1 from the top
    bool active = false;
    bool operator==(const LiveMapMarker&) const = default;
};

struct LiveMapPlace {
    std::string label;
    std::string value;
    float ratio = 0;
    bool operator==(const LiveMapPlace&) const = default;
};

struct LiveMapView {
    float view_x = 0;
    float view_y = 0;
    float view_width = 360;
    float view_height = 143;
    std::vector<LiveMapMarker> markers;  // the last place first, so the first ones are drawn on top
    std::vector<LiveMapPlace> places;
    std::string summary;
    bool ia = false;  // some visitors came from an AI assistant
};

// Every text in the UI language.
LiveMapView live_map_view(const LaCarte& map);

// The world drawing in the 360 x 143 space of the places: SVG path data.
std::string_view world_outline_path();

}  // namespace pm
