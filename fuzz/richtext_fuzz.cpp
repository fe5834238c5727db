// The service's HTML (e-mail bodies, support and assistant messages) as the
// screens show it and as it is copied: every line copied is a line shown.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "fuzz_input.h"
#include "richtext/richtext_helpers.h"
#include "richtext/richtext_html.h"
#include "richtext/richtext_links.h"
#include "richtext/richtext_markup.h"

namespace {

std::size_t breaks_in(std::string_view styled) {
    std::size_t n = 0;
    for (std::size_t at = styled.find("<br>"); at != std::string_view::npos; at = styled.find("<br>", at + 1)) ++n;
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pm::fuzz::FuzzInput in(data, size);
    const std::uint8_t which = in.take_byte();
    const std::string_view text = in.rest();
    switch (which % 4) {
    case 0: {
        const pm::RenderedRichText r = pm::html_to_rich_text(text, which & 0x10);
        if (static_cast<std::size_t>(std::count(r.plain_text.begin(), r.plain_text.end(), '\n')) !=
                breaks_in(r.styled_text) ||
            r.styled_text.find('\n') != std::string::npos)
            pm::fuzz::found("the text copied and the text shown have different lines");
        break;
    }
    case 1:
        (void)pm::html_to_prose_sections(text);
        break;
    case 2: {
        const pm::MarkupMessage m = pm::parse_assistant_markup(text, static_cast<pm::MarkupProse>((which >> 2) % 3));
        for (const pm::MarkupBlock& b : m.blocks) {
            if (b.kind != pm::MarkupKind::text && b.kind != pm::MarkupKind::h && b.kind != pm::MarkupKind::li)
                continue;
            // U+E541 is left out of the shown text only: it stays in the copy.
            if (b.plain_text.find("\uE541") != std::string::npos) continue;
            if (static_cast<std::size_t>(std::count(b.plain_text.begin(), b.plain_text.end(), '\n')) !=
                breaks_in(b.styled_text))
                pm::fuzz::found("a block copies other lines than it shows");
        }
        (void)pm::strip_html_tags(text);
        break;
    }
    case 3:
        (void)pm::normalize_message_link(text);
        (void)pm::unwrap_tracking_link(text);
        (void)pm::css_color_to_hex(text);
        (void)pm::accept_image_url(text);
        (void)pm::decode_html_entities(text);
        break;
    }
    return 0;
}
