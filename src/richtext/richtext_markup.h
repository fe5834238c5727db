// The bracket markers of the assistant's answers and of support messages,
// cut into message blocks: prose (styled text), bars, link buttons, notes
// and proposals for the site form. One parser serves both chats.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "richtext/richtext_helpers.h"

namespace pm {

// A heading, an item, a code box and a table row come only from prose read
// with MarkupProse::html_sections.
enum class MarkupKind { text, h, li, code, row, bar, action, note, prefill };

// One block; the fields a kind does not use stay empty.
struct MarkupBlock {
    MarkupKind kind = MarkupKind::text;
    std::string styled_text;  // text, h, li, code, row
    std::string plain_text;   // text, h, li, code, row
    std::string label;        // bar, action, prefill: the caption
    std::int32_t percent = 0; // bar: its fill in percent (0..100; an assistant's BAR may go past 100)
    float ratio = 0;          // bar: its filled fraction, not clamped: a BAR's number / 100, a chart's value / scale
    std::string value;        // bar of an assistant's answer: the value it shows ("92%", a chart's "2.5"); else empty
    std::string color;        // bar: the colour word in lower case, may be empty
    std::string url;          // action: an http, https or mailto address, or "#applyall"; in an
                              // assistant's answer also a path or a "tel:" address
    std::string text;         // note: its text; prefill: the proposed value
    std::string level;        // note: "info", "success", "warning" or "danger"
    std::string key;          // prefill: the field as written in the marker
    bool add = false;         // prefill: added to the field rather than replacing it
    std::int32_t count = 0;   // prefill: the number written after the value, 0 when none
    bool operator==(const MarkupBlock&) const = default;
};

struct MarkupMessage {
    std::vector<MarkupBlock> blocks;
    std::vector<std::string> image_urls;
    std::string plain_text;  // the plain part of every block, joined with blank lines
};

// The message as plain text: each block's plain text, a bar, a link button
// or a proposal as its caption, `separator` and its value, a note as its
// text; the blocks joined with blank lines.
std::string markup_plain_text(const std::vector<MarkupBlock>& blocks, std::string_view separator);

// The kind's name as the message rows carry it: "text", "h", "li",
// "code", "row", "bar", "action", "note" or "prefill".
std::string_view markup_kind_name(MarkupKind kind);

// How the prose between markers reads: plain text, HTML in one text block
// per stretch, or HTML cut into paragraphs, headings, list items, code
// boxes and table rows. The last is the assistant's answers, which are read
// more fully: a BAR keeps a value past 100, a chart's bars show their own
// values, an ACTION opens whatever target it names, and a link to a web
// address, a path or a "tel:" address is a button (any other link leaves
// its text).
enum class MarkupProse { plain, html, html_sections };

MarkupMessage parse_assistant_markup(std::string_view text, MarkupProse prose);

// The assistant's addresses on the brand's own site written out in its
// prose (a paragraph or a list item): each becomes a button, labelled with
// its path, after the block that held it, which keeps its other words
// (the stop after an address too) without the colon that led to the
// address at its end, and goes when nothing else is left.
MarkupMessage with_site_link_buttons(MarkupMessage message);

// Every tag removed, references decoded (as `reading` says), trimmed.
std::string strip_html_tags(std::string_view text, EntityReading reading = EntityReading::lenient);

}  // namespace pm
