// Where the native window of an e-mail's original view goes: over the area
// the e-mails screen reserves for it, cut to the visible part of the page.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

namespace pm {

// Areas narrower than this (logical px) are never shown.
inline constexpr double MAIL_WEB_MIN_WIDTH = 4;
// A visible slice shorter than this (logical px) hides the window.
inline constexpr double MAIL_WEB_MIN_VISIBLE_HEIGHT = 24;

struct MailWebArea {
    double x = 0, y = 0, width = 0, height = 0;  // logical px of the main window
    double clip_top = 0, clip_bottom = 0;        // the page's visible band; bottom <= top: not known yet
    // The main window's bottom-right corner that stays clear (the assistant
    // launcher's): from this point to the window's right and bottom edges.
    // Infinite or not a number: nothing to keep clear.
    double clear_x = std::numeric_limits<double>::infinity();
    double clear_y = std::numeric_limits<double>::infinity();
};

struct MailWebHost {
    double scale = 1;            // the main window's device pixel ratio
    double physical_height = 0;  // the main window's height in physical px
    double physical_x = 0, physical_y = 0;
    double gtk_scale = 1;        // the web-view window's scale factor
};

// In the web-view window's units: the window at (x, y) sized width ×
// visible_height, the web view inside it full_height tall and moved up by
// scroll_offset; the window leaves out the rectangle at (clear_x, clear_y)
// of its own, clear_width × clear_height (nothing when either is 0), where
// it would cover the corner that stays clear.
struct MailWebPlacement {
    std::int32_t x = 0, y = 0, width = 1, full_height = 1, scroll_offset = 0, visible_height = 1;
    std::int32_t clear_x = 0, clear_y = 0, clear_width = 0, clear_height = 0;
    bool operator==(const MailWebPlacement&) const = default;
};

// Nothing while the area is too narrow or less than the minimum of it is
// visible.
std::optional<MailWebPlacement> mail_web_placement(const MailWebArea& area, const MailWebHost& host);

}  // namespace pm
