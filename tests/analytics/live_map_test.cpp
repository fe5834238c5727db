// The live map card from one live-map record: the framing window, the dots,
// the places, the sentence and the AI flag; and the world drawing under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "analytics/live_map.h"
#include "test_support.h"

namespace pm {
namespace {

LaCartePoint place(float x, float y, std::int32_t visitors = 1, std::int32_t active = 0, std::int32_t ai = 0) {
    return LaCartePoint{"Paris", "FR", x, y, visitors, active, ai};
}

TEST(LiveMap, TheWindowFramesThePlaces) {
    const struct {
        std::vector<LaCartePoint> points;
        float x, y, w, h;
    } cases[] = {
        {{}, 0, 0, 360, 143},
        {{place(182.3f, 36.1f)}, 162.3f, 26.1f, 40, 20},
        {{place(2, 3), place(10, 4)}, 0, 0, 40, 20},
        {{place(10, 20), place(350, 30)}, 2, 0, 356, 143},
        {{place(0, 10), place(360, 10)}, 0, 0, 360, 143},
    };
    for (const auto& c : cases) {
        const LiveMapView view = live_map_view(LaCarte{true, false, 30, 1, 0, 0, c.points, ""});
        EXPECT_NEAR(view.view_x, c.x, 1e-3) << c.points.size();
        EXPECT_NEAR(view.view_y, c.y, 1e-3);
        EXPECT_NEAR(view.view_width, c.w, 1e-3);
        EXPECT_NEAR(view.view_height, c.h, 1e-3);
    }
    const LiveMapView paris = live_map_view(LaCarte{true, false, 30, 1, 0, 0, {place(182.3f, 36.1f)}, ""});
    EXPECT_NEAR(paris.markers.at(0).x, 0.5f, 1e-4);
    EXPECT_NEAR(paris.markers.at(0).y, 0.5f, 1e-4);
}

TEST(LiveMap, DotsAndPlaces) {
    test::ScopedLang fr("fr");
    std::vector<LaCartePoint> points;
    for (int i = 0; i < 9; ++i) points.push_back(place(100 + i, 40, i == 0 ? 4 : 1));
    points[0].ville = "Lyon";
    points[0].actifs = 2;
    points[1].ia = 1;
    points[2].ia = 2;
    points[3].visiteurs = 0;
    const LiveMapView view = live_map_view(LaCarte{true, false, 30, 12, 2, 0, points, ""});
    ASSERT_EQ(view.markers.size(), 9u);
    ASSERT_EQ(view.places.size(), 8u);
    const LiveMapMarker& lyon = view.markers.back();  // the first place is drawn last
    EXPECT_EQ(lyon.tooltip, "Lyon (FR) : 4 visiteurs, 2 en ce moment");
    EXPECT_EQ(lyon.colour, "#16a34a");
    EXPECT_TRUE(lyon.active);
    EXPECT_FLOAT_EQ(lyon.radius, 12);
    const LiveMapMarker& one_ai = view.markers[7];
    EXPECT_EQ(one_ai.tooltip, "Paris (FR) : 1 visiteur, 1 venu d'une IA");
    EXPECT_EQ(one_ai.colour, "#7c3aed");
    EXPECT_FLOAT_EQ(one_ai.radius, 8.5f);
    EXPECT_EQ(view.markers[6].tooltip, "Paris (FR) : 1 visiteur, 2 venus d'une IA");
    EXPECT_FLOAT_EQ(view.markers[5].radius, 5);  // nobody: the smallest dot
    EXPECT_EQ(view.markers[5].colour, "#4b47c2");
    // Every dot from the last place to the first, so the first places lie on top.
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_FLOAT_EQ(view.markers[points.size() - 1 - i].x, (points[i].x - view.view_x) / view.view_width) << i;
    EXPECT_EQ(view.places[0], (LiveMapPlace{"Lyon (FR)", "4 · 2 en ce moment", 1.0f}));
    EXPECT_EQ(view.places[1], (LiveMapPlace{"Paris (FR)", "1", 0.25f}));
}

// The places are framed and told as the service sent them: one outside the
// drawing keeps its position (the card clips it), a negative count is told
// as it came; only what would give no dot at all is held back.
TEST(LiveMap, PlacesKeepWhatTheServiceSent) {
    test::ScopedLang fr("fr");
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<LaCartePoint> points = {place(100, 40, -5), place(inf, 40, 3), place(-20, 1e30f, 2),
                                              place(NAN, 40, 1)};
    const LiveMapView view = live_map_view(LaCarte{true, false, 30, 1, 0, 0, points, ""});
    // The places without a finite position (1e39 reads as infinity) are
    // listed, not drawn; the one far outside frames the whole drawing.
    ASSERT_EQ(view.markers.size(), 2u);
    for (const LiveMapMarker& m : view.markers)
        EXPECT_TRUE(std::isfinite(m.x) && std::isfinite(m.y) && std::isfinite(m.radius)) << m.tooltip;
    EXPECT_FLOAT_EQ(view.view_width, 360);
    EXPECT_FLOAT_EQ(view.view_height, 143);
    EXPECT_FLOAT_EQ(view.markers[0].x, -20.0f / 360);
    EXPECT_GT(view.markers[0].y, 1);
    EXPECT_EQ(view.markers.back().tooltip, "Paris (FR) : -5 visiteur");
    EXPECT_FLOAT_EQ(view.markers.back().radius, 5);
    ASSERT_EQ(view.places.size(), 4u);
    EXPECT_EQ(view.places[0].value, "-5");
    for (const LiveMapPlace& p : view.places) EXPECT_TRUE(p.ratio >= 0 && p.ratio <= 1) << p.label;

    // Two places east of the drawing's edge: the window is framed on them,
    // as far as the drawing goes.
    const LiveMapView east = live_map_view(LaCarte{true, false, 30, 1, 0, 0, {place(370, 40), place(380, 44)}, ""});
    EXPECT_FLOAT_EQ(east.view_x, 320);
    EXPECT_FLOAT_EQ(east.view_y, 32);
    EXPECT_FLOAT_EQ(east.markers[0].x, 1.5f);
}

TEST(LiveMap, Summary) {
    test::ScopedLang fr("fr");
    const struct {
        LaCarte map;
        const char* summary;
    } cases[] = {
        {LaCarte{true, false, 0, 0, 0, 0, {}, ""}, "Personne sur votre site dans les 30 dernières minutes."},
        {LaCarte{true, false, 30, 3, 1, 2, {}, "14:05"},
         "3 visiteurs dans les 30 dernières minutes, dont 1 en ce moment. 2 sans position connue. Mis à jour à 14:05."},
        {LaCarte{true, false, 10, 1, 0, 0, {}, ""}, "1 visiteur dans les 10 dernières minutes, dont 0 en ce moment."},
    };
    for (const auto& c : cases) EXPECT_EQ(live_map_view(c.map).summary, c.summary);
}

// The sentences, the dots' texts and the places' counts in other languages.
TEST(LiveMap, SentencesInTheUiLanguage) {
    std::vector<LaCartePoint> points = {place(100, 40, 5, 1, 0), place(101, 40, 1, 0, 2)};
    points[0].ville = "Lyon";
    const LaCarte map{true, false, 30, 19, 3, 1, points, "01:51"};
    const struct {
        const char* lang;
        const char* summary;
        const char* busy_dot;
        const char* ai_dot;
        const char* busy_count;
        const char* country_place;
    } cases[] = {
        {"en", "19 visitors in the last 30 minutes, 3 of them right now. 1 without a known location. Updated at 01:51.",
         "Lyon (FR): 5 visitors, 1 right now", "Paris (FR): 1 visitor, 2 from an AI", "5 · 1 right now",
         "Genève (Switzerland)"},
        {"de", "19 Besucher in den letzten 30 Minuten, davon 3 gerade jetzt. 1 ohne bekannten Standort. "
               "Aktualisiert um 01:51.",
         "Lyon (FR): 5 Besucher, 1 gerade jetzt", "Paris (FR): 1 Besucher, 2 über eine KI", "5 · 1 gerade jetzt",
         "Genève (Schweiz)"},
        {"ja", "過去30分間の訪問者は19人、うち3人が現在閲覧中です。 1人は位置が不明です。 01:51に更新しました。",
         "Lyon（FR）：訪問者5人、うち1人が閲覧中", "Paris（FR）：訪問者1人、2人がAI経由", "5 · 閲覧中 1",
         "Genève (スイス)"},
    };
    for (const auto& c : cases) {
        test::ScopedLang lang(c.lang);
        const LiveMapView view = live_map_view(map);
        EXPECT_EQ(view.summary, c.summary) << c.lang;
        ASSERT_EQ(view.markers.size(), 2u);
        EXPECT_EQ(view.markers[1].tooltip, c.busy_dot) << c.lang;
        EXPECT_EQ(view.markers[0].tooltip, c.ai_dot) << c.lang;
        EXPECT_EQ(view.places.at(0).value, c.busy_count) << c.lang;
        EXPECT_EQ(view.places.at(0).label, "Lyon (FR)") << c.lang;
        // A country named in words reads in the language; the town keeps its name.
        std::vector<LaCartePoint> abroad = {place(100, 40, 2, 0, 0)};
        abroad[0].ville = "Genève";
        abroad[0].pays = "Suisse";
        EXPECT_EQ(live_map_view(LaCarte{true, false, 30, 2, 0, 0, abroad, ""}).places.at(0).label, c.country_place)
            << c.lang;
    }
}

// A place's country reads the same in the ranked places as in its dot's
// tooltip, in every language.
TEST(LiveMap, PlacesNameTheirCountryAsTheTooltipsDo) {
    LaCartePoint geneva = place(186.1f, 36.8f);
    geneva.ville = "Genève";
    geneva.pays = "Suisse";
    const LaCarte map{true, false, 30, 1, 0, 0, {geneva}, ""};
    const struct {
        const char* lang;
        const char* label;
        const char* tooltip;
    } cases[] = {
        {"fr", "Genève (Suisse)", "Genève (Suisse) : 1 visiteur"},
        {"en", "Genève (Switzerland)", "Genève (Switzerland): 1 visitor"},
        {"de", "Genève (Schweiz)", "Genève (Schweiz): 1 Besucher"},
    };
    for (const auto& c : cases) {
        test::ScopedLang lang(c.lang);
        const LiveMapView view = live_map_view(map);
        ASSERT_EQ(view.places.size(), 1u);
        ASSERT_EQ(view.markers.size(), 1u);
        EXPECT_EQ(view.places[0].label, c.label) << c.lang;
        EXPECT_EQ(view.markers[0].tooltip, c.tooltip) << c.lang;
    }
}

TEST(LiveMap, TheAiFlagComesWithTheView) {
    for (const bool ai : {false, true})
        EXPECT_EQ(live_map_view(LaCarte{true, ai, 30, 1, 0, 0, {place(10, 10)}, ""}).ia, ai);
}

// One path of move, line and close commands whose points span the land of
// the 360 x 143 space: from Alaska to eastern Siberia, from Greenland's
// north down to Tierra del Fuego. No line runs across the map: a ring that
// meets the 180th meridian stops at the map's edge.
TEST(LiveMap, TheWorldDrawingFillsTheSpaceOfThePlaces) {
    const std::string path(world_outline_path());
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), 'M');
    EXPECT_EQ(path.back(), 'Z');
    float min_x = 360, max_x = 0, min_y = 143, max_y = 0, last_x = 0, start_x = 0;
    std::size_t points = 0, rings = 0;
    const char* p = path.c_str();
    while (*p) {
        const char command = *p++;
        ASSERT_TRUE(command == 'M' || command == 'L' || command == 'Z') << command;
        if (command == 'Z') {
            EXPECT_LT(std::fabs(last_x - start_x), 180) << "a ring closed across the map";
            continue;
        }
        rings += command == 'M';
        char* end = nullptr;
        const float x = std::strtof(p, &end);
        ASSERT_NE(end, p);
        const float y = std::strtof(end, &end);
        p = end;
        ASSERT_TRUE(x >= 0 && x <= 360 && y >= 0 && y <= 143) << x << " " << y;
        if (command == 'L') EXPECT_LT(std::fabs(x - last_x), 180) << "a line across the map at y " << y;
        last_x = x;
        if (command == 'M') start_x = x;
        min_x = std::min(min_x, x);
        max_x = std::max(max_x, x);
        min_y = std::min(min_y, y);
        max_y = std::max(max_y, y);
        ++points;
    }
    EXPECT_GT(rings, 20u);
    EXPECT_GT(points, 1000u);
    EXPECT_LT(min_x, 15);
    EXPECT_GT(max_x, 345);
    EXPECT_LT(min_y, 5);
    EXPECT_GT(max_y, 130);
}

using Ring = std::vector<std::pair<float, float>>;

std::vector<Ring> outline_rings() {
    std::vector<Ring> rings;
    const std::string path(world_outline_path());
    const char* p = path.c_str();
    while (*p) {
        const char command = *p++;
        if (command == 'Z') continue;
        if (command == 'M') rings.emplace_back();
        char* end = nullptr;
        const float x = std::strtof(p, &end);
        const float y = std::strtof(end, &end);
        p = end;
        rings.back().emplace_back(x, y);
    }
    return rings;
}

// Even-odd rule over every ring, as the drawing fills them.
bool on_land(const std::vector<Ring>& rings, float x, float y) {
    bool in = false;
    for (const Ring& ring : rings)
        for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
            const auto [xi, yi] = ring[i];
            const auto [xj, yj] = ring[j];
            if ((yi > y) != (yj > y) && x < xi + (y - yi) * (xj - xi) / (yj - yi)) in = !in;
        }
    return in;
}

// The service places a town at x = longitude + 180, y = 85 - latitude: each
// dot lies on its country's land, towns near a southern coast too, and the
// seas stay empty.
TEST(LiveMap, TownsLieOnTheirLand) {
    const std::vector<Ring> rings = outline_rings();
    const struct {
        const char* place;
        float latitude, longitude;
        bool land;
    } cases[] = {
        {"Paris", 48.86f, 2.35f, true},         {"Nantes", 47.22f, -1.55f, true},
        {"Nice", 43.70f, 7.27f, true},          {"Lisbon", 38.72f, -9.14f, true},
        {"Edinburgh", 55.95f, -3.19f, true},    {"Dublin", 53.35f, -6.26f, true},
        {"Reykjavik", 64.15f, -21.94f, true},   {"Oslo", 59.91f, 10.75f, true},
        {"Anchorage", 61.20f, -149.90f, true},  {"Havana", 23.11f, -82.37f, true},
        {"Cape Town", -33.92f, 18.42f, true},   {"Alice Springs", -23.70f, 133.88f, true},
        {"Hobart", -42.88f, 147.33f, true},     {"Christchurch", -43.53f, 172.63f, true},
        {"mid-Atlantic", 30.0f, -30.0f, false}, {"Ionian Sea", 35.0f, 18.0f, false},
        {"Tasman Sea", -40.0f, 160.0f, false},  {"Bay of Biscay", 45.5f, -4.0f, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(on_land(rings, c.longitude + 180, 85 - c.latitude), c.land) << c.place;
}

}  // namespace
}  // namespace pm
