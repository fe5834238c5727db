// The visible content of a message as lines of styled runs, and its two
// renderings: the plain text and the styled text that the message bodies
// draw. The styled text is a small HTML subset that this module writes and
// escapes itself (bold, italic, underline, strikethrough, colour, links,
// one line per line break); nothing from the service reaches it unescaped.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pm {

struct TextStyle {
    std::optional<std::string> color;  // "#" and 3 or 6 lower-case hexadecimal digits
    std::optional<std::string> link;   // a normalised link address
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    bool operator==(const TextStyle&) const = default;
};

struct StyledRun {
    TextStyle style;
    std::string text;
};

using RichLine = std::vector<StyledRun>;

struct RichTextBuilder {
    std::vector<RichLine> lines;
    RichLine current;
};

struct RenderedRichText {
    std::string styled_text;
    std::string plain_text;
    std::vector<std::string> image_urls;
};

// Appends text in a style; text in the style of the last run joins it.
void push_styled_text(RichTextBuilder& builder, const TextStyle& style, std::string_view text);
// Ends the current line when it holds something other than blanks; a blank
// line is dropped.
void finish_line(RichTextBuilder& builder);
// Ends the current line whatever it holds.
void break_line(RichTextBuilder& builder);
// Ends the current line and leaves one empty line after it.
void paragraph_break(RichTextBuilder& builder);

// The styled text of one run: its core escaped and wrapped by its style,
// the blanks around it kept; a blank run is its blanks.
std::string run_to_markup(const StyledRun& run);
// Text made literal inside the styled text; U+E541 is dropped.
std::string escape_markup(std::string_view text);

// The lines cleaned (no leading blank lines, one empty line for a run of
// blank ones, none at the end), then the plain text and the styled text
// (lines joined by line breaks, leading blanks kept as no-break spaces).
RenderedRichText render_lines(const RichTextBuilder& builder);

// The styled text of a plain text: every character literal, line feeds
// kept as line breaks.
std::string plain_to_styled_text(std::string_view text);

}  // namespace pm
