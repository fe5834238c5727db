// The decoder of downloaded pictures, on Qt's image readers alone (no
// window, no QML): what decode_capture_image runs once it is installed.
#pragma once

#include <optional>
#include <string_view>

#include "files/images.h"

namespace pm {

// The picture in RGBA, scaled down to the size it is shown at; nothing for
// bytes that are not PNG, JPEG, GIF or WebP (each read by its own reader
// only), a PNG whose chunks announce more than the bytes hold, or a picture
// of more than 40 million pixels (refused before its pixels are read).
std::optional<CachedImage> decode_with_qt(std::string_view bytes);

}  // namespace pm
