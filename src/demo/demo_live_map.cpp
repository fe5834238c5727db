#include "demo/demo_live_map.h"

#include <array>
#include <string_view>

#include "demo/demo_dates.h"
#include "demo/demo_visits.h"

namespace pm {
namespace {

// Each town at its place on the map: longitude + 180, 83 - latitude.
struct MapTown {
    std::string_view ville, pays;
    double x, y;
    int base;  // visitors of the last 30 minutes, before the minute's swing
};

constexpr std::array<MapTown, 8> TOWNS = {{
    {"Paris", "France", 182.35, 34.14, 5},
    {"Lyon", "France", 184.84, 37.24, 3},
    {"Bordeaux", "France", 179.42, 38.16, 2},
    {"Lille", "France", 183.06, 32.37, 1},
    {"Bruxelles", "Belgique", 184.35, 32.15, 2},
    {"Genève", "Suisse", 186.14, 36.8, 1},
    {"Montréal", "Canada", 106.43, 37.5, 1},
    {"Casablanca", "Maroc", 172.41, 49.43, 1},
}};

}  // namespace

nlohmann::json demo_live_map(Instant now) {
    const int64_t minute = floor_div(now, 60);
    nlohmann::json points = nlohmann::json::array();
    int64_t visitors = 0, active = 0;
    for (std::size_t i = 0; i < TOWNS.size(); ++i) {
        const MapTown& town = TOWNS[i];
        const int64_t swing = (minute + static_cast<int64_t>(i) * 3) % 4;
        const int64_t here = town.base + (swing == 0 ? 1 : 0);
        const int64_t now_on_site = (minute + static_cast<int64_t>(i)) % 3 == 0 ? 1 : 0;
        visitors += here;
        active += now_on_site;
        points.push_back({{"ville", town.ville},
                          {"pays", town.pays},
                          {"x", town.x},
                          {"y", town.y},
                          {"visiteurs", here},
                          {"actifs", now_on_site},
                          {"ia", i == 1 ? 1 : 0}});
    }
    return {{"ia", true},
            {"minutes", 30},
            {"visiteurs", visitors + 1},
            {"actifs", active},
            {"sans_position", 1},
            {"points", std::move(points)},
            {"maj", demo_local_time_text(now, true).substr(11, 5)}};
}

DemoAnswer reply_live_map(DemoCall& call) { return demo_ok({{"carte", demo_live_map(call.now)}}); }

}  // namespace pm
