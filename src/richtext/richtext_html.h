// The service's HTML (e-mail bodies, support and assistant messages) as
// styled text, plain text and picture addresses, in one forward pass that
// never fails: malformed input becomes text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "richtext/richtext_lines.h"

namespace pm {

// Picture addresses kept per conversion.
inline constexpr size_t MAX_IMAGE_URLS = 6;

// `keep_blank_lines` makes a line feed inside running HTML text a line
// break; without it only a line that holds something is ended there.
RenderedRichText html_to_rich_text(std::string_view text, bool keep_blank_lines);

enum class ProseKind { paragraph, heading, item };

// Between two cells of a table row drawn on its own.
inline constexpr std::string_view CELL_SEPARATOR = "  \u00B7  ";

// One stretch of the text drawn on its own: a paragraph, a heading or one
// list item (its mark, a bullet or a number, is left to the drawing).
struct ProseSection {
    ProseKind kind = ProseKind::paragraph;
    std::string styled_text;
    std::string plain_text;
};

struct RenderedProse {
    std::vector<ProseSection> sections;  // none is blank
    std::vector<std::string> image_urls;
};

// The same conversion as html_to_rich_text with blank lines kept, cut into
// sections where headings and list items start and end; an
// "[ACTION:kind:text]" stays text (it is no notice here), every <br> is a
// line break, an <hr> draws nothing, a table's tags only end a line where
// a row or the table closes, and the text of a <style>, <script> or any
// other element shows as text, its tags dropped. A <pre> starts a
// paragraph like <p> and, with <code>, keeps no tag of its own: its text
// reads as the paragraph's.
RenderedProse html_to_prose_sections(std::string_view text);

}  // namespace pm
