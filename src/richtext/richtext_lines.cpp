#include "richtext/richtext_lines.h"

#include "text/unicode.h"

namespace pm {

namespace {

constexpr std::string_view NO_BREAK_SPACE = "\u00A0";
constexpr std::string_view LINE_BREAK = "<br>";

bool is_blank(std::string_view text) { return trim_white_space(text).empty(); }

bool is_blank_line(const RichLine& line) {
    for (const StyledRun& run : line)
        if (!is_blank(run.text)) return false;
    return true;
}

std::string wrap(std::string_view open, const std::string& inside, std::string_view close) {
    std::string out;
    out.reserve(open.size() + inside.size() + close.size());
    out += open;
    out += inside;
    out += close;
    return out;
}

std::string line_markup(const RichLine& line) {
    if (line.empty()) return std::string(NO_BREAK_SPACE);
    std::string markup;
    for (const StyledRun& run : line) markup += run_to_markup(run);
    // Runs end with literal blanks or tags; trailing blanks go, leading ones
    // become no-break spaces so that indentation survives.
    while (true) {
        if (markup.ends_with(' ')) markup.pop_back();
        else if (markup.ends_with(NO_BREAK_SPACE)) markup.resize(markup.size() - NO_BREAK_SPACE.size());
        else break;
    }
    size_t lead = 0;
    while (lead < markup.size() && (markup[lead] == ' ' || markup[lead] == '\t')) ++lead;
    std::string out;
    for (size_t i = 0; i < lead; ++i) out += NO_BREAK_SPACE;
    out.append(markup, lead, std::string::npos);
    return out;
}

}  // namespace

void push_styled_text(RichTextBuilder& builder, const TextStyle& style, std::string_view text) {
    if (text.empty()) return;
    if (!builder.current.empty() && builder.current.back().style == style) {
        builder.current.back().text += text;
        return;
    }
    builder.current.push_back(StyledRun{style, std::string(text)});
}

void finish_line(RichTextBuilder& builder) {
    if (!is_blank_line(builder.current)) builder.lines.push_back(std::move(builder.current));
    builder.current.clear();
}

void break_line(RichTextBuilder& builder) {
    builder.lines.push_back(std::move(builder.current));
    builder.current.clear();
}

void paragraph_break(RichTextBuilder& builder) {
    finish_line(builder);
    if (!builder.lines.empty() && !builder.lines.back().empty()) builder.lines.emplace_back();
}

std::string escape_markup(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    bool after_space = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A second blank in a row would be folded by the renderer.
        const bool space = c == ' ';
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            case '\t':
            case '\n':
            case '\r': out += ' '; break;
            case ' ': out += after_space ? NO_BREAK_SPACE : " "; break;
            default:
                if (text.substr(i, 3) == "\uE541") {
                    i += 2;
                    continue;
                }
                out.push_back(c);
        }
        after_space = space;
    }
    return out;
}

std::string run_to_markup(const StyledRun& run) {
    const std::string_view text = run.text;
    if (is_blank(text)) return escape_markup(text);
    const std::string_view core = trim_white_space(text);
    const size_t lead = static_cast<size_t>(core.data() - text.data());
    const std::string_view trail = text.substr(lead + core.size());
    const TextStyle& s = run.style;
    std::string out = escape_markup(core);
    if (s.strikethrough) out = wrap("<s>", out, "</s>");
    if (s.italic) out = wrap("<i>", out, "</i>");
    if (s.bold) out = wrap("<b>", out, "</b>");
    if (s.underline && !s.link) out = wrap("<u>", out, "</u>");
    if (s.color) out = wrap("<font color=\"" + escape_markup(*s.color) + "\">", out, "</font>");
    if (s.link) out = wrap("<a href=\"" + escape_markup(*s.link) + "\">", out, "</a>");
    return escape_markup(text.substr(0, lead)) + out + escape_markup(trail);
}

RenderedRichText render_lines(const RichTextBuilder& builder) {
    std::vector<const RichLine*> kept;
    static const RichLine EMPTY;
    for (const RichLine& line : builder.lines) {
        if (!is_blank_line(line)) kept.push_back(&line);
        else if (!kept.empty() && !kept.back()->empty()) kept.push_back(&EMPTY);
    }
    while (!kept.empty() && kept.back()->empty()) kept.pop_back();

    RenderedRichText out;
    for (size_t i = 0; i < kept.size(); ++i) {
        if (i > 0) {
            out.plain_text += '\n';
            out.styled_text += LINE_BREAK;
        }
        std::string text;
        for (const StyledRun& run : *kept[i]) text += run.text;
        out.plain_text += trim_white_space(text);
        out.styled_text += line_markup(*kept[i]);
    }
    return out;
}

std::string plain_to_styled_text(std::string_view text) {
    std::string out;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        out += escape_markup(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        out += LINE_BREAK;
        start = end + 1;
    }
    return out;
}

}  // namespace pm
