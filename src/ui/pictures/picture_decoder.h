// The decoder of downloaded pictures, on Qt's image readers alone (no
// window, no QML): what decode_capture_image runs once it is installed.
#pragma once

#include <optional>
#include <string_view>

#include "files/images.h"

namespace pm {

// The picture in RGBA, read at the size it is shown at (the PNG and JPEG
// readers never hold a large one whole); nothing for
// bytes that readable_picture_format refuses (each format read by its own
// reader only), or that Qt's reader finds larger than MAX_PICTURE_PIXELS
// (refused before its pixels are read).
std::optional<CachedImage> decode_with_qt(std::string_view bytes);

}  // namespace pm
