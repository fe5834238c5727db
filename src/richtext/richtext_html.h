// The service's HTML (e-mail bodies, support and assistant messages) as
// styled text, plain text and picture addresses, in one forward pass that
// never fails: malformed input becomes text.
#pragma once

#include <string_view>

#include "richtext/richtext_lines.h"

namespace pm {

// Picture addresses kept per conversion.
inline constexpr size_t MAX_IMAGE_URLS = 6;

// `keep_blank_lines` makes a line feed inside running HTML text a line
// break; without it only a line that holds something is ended there.
RenderedRichText html_to_rich_text(std::string_view text, bool keep_blank_lines);

}  // namespace pm
