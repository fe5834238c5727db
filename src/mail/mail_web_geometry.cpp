#include "mail/mail_web_geometry.h"

#include <cmath>
#include <limits>

namespace pm {
namespace {

// A side that is not a number gives the other.
double larger(double a, double b) { return std::isnan(a) ? b : std::isnan(b) ? a : std::max(a, b); }
double smaller(double a, double b) { return std::isnan(a) ? b : std::isnan(b) ? a : std::min(a, b); }

std::int32_t to_pixels(double v) {
    if (std::isnan(v)) return 0;
    const double r = std::round(v);  // halves away from zero
    constexpr double top = std::numeric_limits<std::int32_t>::max();
    constexpr double bottom = std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(r >= top ? top : r <= bottom ? bottom : r);
}

}  // namespace

std::optional<MailWebPlacement> mail_web_placement(const MailWebArea& area, const MailWebHost& host) {
    if (!(area.width > MAIL_WEB_MIN_WIDTH)) return std::nullopt;
    const double s = host.scale > 0 ? host.scale : 1;
    const double window_height = host.physical_height / s;
    const double top = larger(area.clip_top, 0);
    const double bottom = area.clip_bottom > top ? smaller(area.clip_bottom, window_height) : window_height;
    const double y0 = larger(area.y, top);
    const double y1 = smaller(area.y + area.height, bottom);
    const double visible = y1 - y0;
    if (!(visible >= MAIL_WEB_MIN_VISIBLE_HEIGHT)) return std::nullopt;
    const double g = host.gtk_scale >= 1 ? host.gtk_scale : 1;
    MailWebPlacement p;
    p.width = std::max(to_pixels(area.width * s / g), 1);
    p.full_height = std::max(to_pixels(area.height * s / g), 1);
    p.scroll_offset = to_pixels((y0 - area.y) * s / g);
    p.visible_height = std::max(to_pixels(visible * s / g), 1);
    p.x = to_pixels((host.physical_x + area.x * s) / g);
    p.y = to_pixels((host.physical_y + y0 * s) / g);
    // Only the part of the window over the corner is left out: the rest of
    // its width goes down to the band's bottom.
    const double x1 = area.x + area.width;
    const double cx = larger(area.clear_x, area.x), cy = larger(area.clear_y, y0);
    if (!std::isnan(area.clear_x) && !std::isnan(area.clear_y) && cx < x1 && cy < y1) {
        p.clear_x = to_pixels((cx - area.x) * s / g);
        p.clear_y = to_pixels((cy - y0) * s / g);
        p.clear_width = std::max(p.width - p.clear_x, 0);
        p.clear_height = std::max(p.visible_height - p.clear_y, 0);
    }
    return p;
}

}  // namespace pm
