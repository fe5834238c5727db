#include "analytics/live_map.h"

#include <algorithm>
#include <cmath>

#include "app/embedded.h"
#include "text/translate.h"

namespace pm {
namespace {

// A place whose position is not a finite number is listed but not drawn, and
// takes no part in the window.
bool drawn(const LaCartePoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

void frame(LiveMapView& view, const std::vector<LaCartePoint>& points) {
    float min_x = 0, max_x = 0, min_y = 0, max_y = 0;
    bool any = false;
    for (const LaCartePoint& p : points) {
        if (!drawn(p)) continue;
        min_x = any ? std::min(min_x, p.x) : p.x;
        max_x = any ? std::max(max_x, p.x) : p.x;
        min_y = any ? std::min(min_y, p.y) : p.y;
        max_y = any ? std::max(max_y, p.y) : p.y;
        any = true;
    }
    float w = std::max(max_x - min_x + 16.0f, 40.0f);
    float h = std::max(max_y - min_y + 10.0f, w * 0.5f);
    w = std::max(w, 2 * h);
    if (!any || w >= 360) {
        view.view_x = 0;
        view.view_y = 0;
        view.view_width = 360;
        view.view_height = 143;
        return;
    }
    view.view_x = std::max(std::min((max_x + min_x) / 2 - w / 2, 360 - w), 0.0f);
    view.view_y = std::max(std::min((max_y + min_y) / 2 - h / 2, 143 - h), 0.0f);
    view.view_width = w;
    view.view_height = std::min(h, 143.0f);
}

std::string count_text(std::int32_t n, const char* word) {
    return std::to_string(n) + " " + word + (n > 1 ? "s" : "");
}

// Each piece is translated alone, then the pieces are joined.
std::string tooltip(const LaCartePoint& p) {
    std::string text = translate(p.ville + " (" + p.pays + ") : " + count_text(p.visiteurs, "visiteur"));
    if (p.actifs > 0) text += translate(", " + std::to_string(p.actifs) + " en ce moment");
    if (p.ia > 0)
        text += translate(", " + std::to_string(p.ia) + " venu" + (p.ia != 1 ? "s" : "") + " d'une IA");
    return text;
}

}  // namespace

// The places as the service sent them: a position outside the drawing is
// framed and drawn where it is (the card clips it), a count is told as sent.
LiveMapView live_map_view(const LaCarte& map) {
    LiveMapView view;
    frame(view, map.points);
    std::int32_t largest = 1;
    for (const LaCartePoint& p : map.points) largest = std::max(largest, p.visiteurs);
    // From the last place to the first: the first places are drawn last, on top.
    for (auto it = map.points.rbegin(); it != map.points.rend(); ++it) {
        const LaCartePoint& p = *it;
        if (!drawn(p)) continue;
        // A negative count gets the smallest dot, as nobody does.
        const float share = static_cast<float>(std::max(p.visiteurs, 0)) / static_cast<float>(largest);
        view.markers.push_back({tooltip(p), p.ia > 0 ? "#7c3aed" : p.actifs > 0 ? "#16a34a" : "#4b47c2",
                                std::sqrt(share) * 7 + 5,
                                (p.x - view.view_x) / view.view_width, (p.y - view.view_y) / view.view_height,
                                p.actifs > 0});
    }
    for (std::size_t i = 0; i < std::min<std::size_t>(8, map.points.size()); ++i) {
        const LaCartePoint& p = map.points[i];
        const std::string value = p.actifs < 1 ? std::to_string(p.visiteurs)
                                               : translate(std::to_string(p.visiteurs) + " · " +
                                                           std::to_string(p.actifs) + " en ce moment");
        // The city and the country translated each, as the tooltip's pattern
        // translates its values.
        view.places.push_back({translate(p.ville) + " (" + translate(p.pays) + ")", value,
                               std::clamp(static_cast<float>(p.visiteurs) / static_cast<float>(largest), 0.0f, 1.0f)});
    }
    const std::int32_t minutes = map.minutes > 0 ? map.minutes : 30;
    // One sentence at a time: a pattern of one sentence could otherwise
    // take the sentences before it as its value.
    view.summary = translate(map.visiteurs == 0
                                 ? "Personne sur votre site dans les " + std::to_string(minutes) + " dernières minutes."
                                 : count_text(map.visiteurs, "visiteur") + " dans les " + std::to_string(minutes) +
                                       " dernières minutes, dont " + std::to_string(map.actifs) + " en ce moment.");
    if (map.sans_position > 0)
        view.summary += " " + translate(std::to_string(map.sans_position) + " sans position connue.");
    if (!map.maj.empty()) view.summary += " " + translate("Mis à jour à " + map.maj + ".");
    view.ia = map.ia;
    return view;
}

std::string_view world_outline_path() {
    std::string_view path = embedded_file("world_outline.txt");
    while (!path.empty() && (path.back() == '\n' || path.back() == ' ')) path.remove_suffix(1);
    return path;
}

}  // namespace pm
