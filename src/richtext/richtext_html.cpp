#include "richtext/richtext_html.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <re2/re2.h>

#include "richtext/richtext_helpers.h"
#include "richtext/richtext_links.h"
#include "text/text.h"
#include "text/unicode.h"

namespace pm {

namespace {

struct OpenElement {
    std::string name;
    TextStyle saved;
};

struct ListLevel {
    bool ordered = false;
    std::uint32_t counter = 0;
};

bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_ascii_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

bool is_one_of(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool is_heading(std::string_view name) { return name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6'; }

bool is_style_element(std::string_view name) {
    return is_heading(name) || is_one_of(name, {"a", "b", "strong", "i", "em", "u", "ins", "s", "del", "strike", "big",
                                                "small", "span", "mark", "code", "label", "font"});
}

bool is_table_element(std::string_view name) { return is_one_of(name, {"table", "tr", "td", "th"}); }

// The page's outline, which ends lines in a message; in an answer its tags
// are dropped and its text runs on.
bool is_outline_element(std::string_view name) {
    return is_one_of(name, {"header", "footer", "section", "article", "blockquote"});
}

bool is_skipped_element(std::string_view name) {
    return is_one_of(name, {"style", "title", "svg", "script", "iframe", "object", "noscript", "template"});
}

// "[ACTION:kind:label]" markers written as bold coloured notice lines.
std::string replace_action_markers(std::string_view text) {
    if (text.find("[ACTION:") == std::string_view::npos && text.find("[action:") == std::string_view::npos)
        return std::string(text);
    static const RE2 marker(R"re((?i)\[ACTION:([a-z_-]+):([^\]]*)\])re");
    std::string out;
    re2::StringPiece rest(text.data(), text.size());
    re2::StringPiece whole;
    re2::StringPiece kind_group;
    re2::StringPiece label_group;
    re2::StringPiece groups[3];
    while (marker.Match(rest, 0, rest.size(), RE2::UNANCHORED, groups, 3)) {
        whole = groups[0];
        kind_group = groups[1];
        label_group = groups[2];
        out.append(rest.data(), static_cast<size_t>(whole.data() - rest.data()));
        const std::string kind = ascii_lowercase_copy(std::string_view(kind_group.data(), kind_group.size()));
        std::string_view icon = "\u2139\uFE0F";
        std::string_view colour = "#0e7490";
        if (kind == "ok" || kind == "success") {
            icon = "\u2705";
            colour = "#047857";
        } else if (kind == "warn" || kind == "warning" || kind == "attention") {
            icon = "\u26A0\uFE0F";
            colour = "#b45309";
        } else if (kind == "error" || kind == "danger" || kind == "erreur") {
            icon = "\u26D4";
            colour = "#b91c1c";
        }
        std::string label(trim_white_space(std::string_view(label_group.data(), label_group.size())));
        replace_all(label, "<", "&lt;");
        replace_all(label, ">", "&gt;");
        out += "<p><b><font color=\"";
        out += colour;
        out += "\">";
        out += icon;
        out += ' ';
        out += label;
        out += "</font></b></p>";
        rest.remove_prefix(static_cast<size_t>(whole.data() + whole.size() - rest.data()));
    }
    out.append(rest.data(), rest.size());
    return out;
}

class HtmlWalk {
public:
    HtmlWalk(bool keep_blank_lines, bool tag_mode, bool sectioned)
        : keep_blank_lines_(keep_blank_lines), tag_mode_(tag_mode), sectioned_(sectioned) {}

    RenderedRichText run(std::string_view text) {
        walk(text);
        new_line();
        RenderedRichText out = render_lines(builder_);
        out.image_urls = std::move(image_urls_);
        return out;
    }

    RenderedProse run_sections(std::string_view text) {
        walk(text);
        end_section();
        return RenderedProse{std::move(sections_), std::move(image_urls_)};
    }

private:
    void walk(std::string_view text) {
        size_t i = 0;
        while (i < text.size()) {
            if (text.compare(i, 4, "<!--") == 0) {
                // "<!-->" is a whole comment: the "--" may be shared.
                const size_t end = comment_end(text, i + 2);
                if (end != std::string_view::npos) {
                    i = end + 3;
                } else {
                    if (!skipping()) push(text.substr(i, 4));
                    i += 4;
                }
            } else if (text[i] == '<' && (i + 1 == text.size() || !(is_ascii_letter(text[i + 1]) ||
                                                                   text[i + 1] == '!' || text[i + 1] == '/'))) {
                if (!skipping()) push("<");
                ++i;
            } else if (text[i] == '<') {
                const size_t close = text.find('>', i + 1);
                if (close == std::string_view::npos) {
                    // The rest is text, even inside an element being
                    // skipped, its line feeds treated as any text's.
                    handle_chunk(decode_html_entities(text.substr(i), references()));
                    break;
                }
                handle_tag(text.substr(i + 1, close - i - 1));
                i = close + 1;
            } else {
                size_t next = text.find('<', i);
                if (next == std::string_view::npos) next = text.size();
                if (!skipping()) handle_chunk(decode_html_entities(text.substr(i, next - i), references()));
                i = next;
            }
        }
    }

    // Ends the section being written (kept when it holds text) and starts
    // one of `kind`; paragraphs in a row share one section.
    void start_section(ProseKind kind) {
        if (!sectioned_ || (kind == ProseKind::paragraph && section_kind_ == ProseKind::paragraph)) return;
        end_section();
        section_kind_ = kind;
    }

    void end_section() {
        new_line();
        RenderedRichText rendered = render_lines(builder_);
        builder_ = RichTextBuilder{};
        if (!trim_white_space(rendered.plain_text).empty())
            sections_.push_back(
                ProseSection{section_kind_, std::move(rendered.styled_text), std::move(rendered.plain_text)});
    }

    bool skipping() const { return !skipped_.empty(); }

    void push(std::string_view text) { push_styled_text(builder_, style_, text); }

    // The first "-->" from `from`; remembers when there is none so that a
    // text full of unterminated comments stays linear.
    size_t comment_end(std::string_view text, size_t from) {
        if (from >= no_comment_end_from_) return std::string_view::npos;
        const size_t end = text.find("-->", from);
        if (end == std::string_view::npos) no_comment_end_from_ = from;
        return end;
    }

    void handle_tag(std::string_view inside) {
        const bool closing = inside.starts_with('/');
        const bool self_closing = inside.ends_with('/');
        std::string_view tag = inside;
        while (tag.starts_with('/')) tag.remove_prefix(1);
        while (tag.ends_with('/')) tag.remove_suffix(1);
        tag = trim_white_space(tag);
        size_t name_end = 0;
        while (name_end < tag.size() && !is_ascii_space(tag[name_end])) ++name_end;
        const std::string name = ascii_lowercase_copy(tag.substr(0, name_end));

        if (skipping()) {
            if (closing && name == skipped_) skipped_.clear();
            return;
        }
        if (!sectioned_ && (pre_depth_ > 0 || open_count_["code"] > 0) && name != "code" && name != "pre" &&
            name != "br") {
            handle_chunk("<" + decode_html_entities(inside, references()) + ">");
            return;
        }
        if (closing) close_element(name);
        else open_element(name, tag, self_closing);
    }

    void open_element(const std::string& name, std::string_view tag, bool self_closing) {
        if (sectioned_ && is_table_element(name)) {
            // The tags of a table left open in an answer: its rows end
            // lines where they close, its cells run on.
        } else if (is_one_of(name, {"p", "div", "table", "tr"}) || (!sectioned_ && is_outline_element(name)) ||
                   (sectioned_ && name.starts_with('p'))) {
            // An answer starts a line at any element whose name begins
            // with "p" (<pre>, <picture> too).
            finish();
        } else if (name == "br") {
            new_line();
        } else if (name == "hr" && !sectioned_) {
            finish();
            TextStyle rule;
            rule.color = "#adb5bd";
            push_styled_text(builder_, rule,
                             "\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500"
                             "\u2500\u2500");
            new_line();
        } else if (name == "pre") {
            finish();
            ++pre_depth_;
        } else if (name == "ul" || name == "ol") {
            // An answer's list ends no line where it opens, only where it
            // closes.
            if (!sectioned_) finish();
            lists_.push_back(ListLevel{name == "ol", 0});
        } else if (name == "li" && sectioned_) {
            start_section(ProseKind::item);
        } else if (name == "li") {
            finish();
            std::string marker;
            for (size_t level = 1; level < lists_.size(); ++level) marker += "    ";
            if (!lists_.empty() && lists_.back().ordered) marker += std::to_string(++lists_.back().counter) + ". ";
            else marker += "\u2022  ";
            push_styled_text(builder_, TextStyle{}, marker);
        } else if (name == "img") {
            if (std::optional<std::string> src = html_attribute_value(tag, "src"))
                if (std::optional<std::string> address = accept_image_url(*src))
                    if (image_urls_.size() < MAX_IMAGE_URLS &&
                        std::find(image_urls_.begin(), image_urls_.end(), *address) == image_urls_.end())
                        image_urls_.push_back(std::move(*address));
        } else if (is_style_element(name)) {
            open_style_element(name, tag, self_closing);
        } else if (is_skipped_element(name) && !self_closing && !sectioned_) {
            skipped_ = name;
        }
    }

    void open_style_element(const std::string& name, std::string_view tag, bool self_closing) {
        TextStyle style = style_;
        if (name == "a") {
            std::optional<std::string> href = html_attribute_value(tag, "href");
            style.link = href ? normalize_message_link(*href) : std::nullopt;
        } else if (name == "b" || name == "strong") {
            style.bold = true;
        } else if (name == "i" || name == "em") {
            style.italic = true;
        } else if (name == "u" || name == "ins") {
            style.underline = true;
        } else if (name == "s" || name == "del" || name == "strike") {
            style.strikethrough = true;
        } else if (is_section_heading(name)) {
            style.bold = true;
            finish();
            start_section(ProseKind::heading);
        } else if (name == "font") {
            if (std::optional<std::string> color = html_attribute_value(tag, "color"))
                if (std::optional<std::string> hex = css_color_to_hex(*color)) style.color = std::move(hex);
        }
        if (std::optional<std::string> css = html_attribute_value(tag, "style")) apply_css(style, *css);
        if (self_closing) return;
        stack_.push_back(OpenElement{name, style_});
        ++open_count_[name];
        style_ = std::move(style);
    }

    static void apply_css(TextStyle& style, std::string_view css) {
        std::string_view rest = css;
        while (true) {
            const size_t semi = rest.find(';');
            const std::string_view declaration = rest.substr(0, semi);
            const size_t colon = declaration.find(':');
            if (colon != std::string_view::npos &&
                ascii_lowercase_copy(trim_white_space(declaration.substr(0, colon))) == "color")
                if (std::optional<std::string> hex = css_color_to_hex(declaration.substr(colon + 1)))
                    style.color = std::move(hex);
            if (semi == std::string_view::npos) break;
            rest.remove_prefix(semi + 1);
        }
        std::string compact = ascii_lowercase_copy(css);
        std::erase(compact, ' ');
        for (std::string_view weight : {"font-weight:bold", "font-weight:600", "font-weight:700", "font-weight:800"})
            if (compact.find(weight) != std::string::npos) style.bold = true;
    }

    void close_element(const std::string& name) {
        if (name == "p") {
            paragraph();
        } else if (name == "br") {
            new_line();
        } else if (is_one_of(name, {"div", "table", "tr", "li"}) || (!sectioned_ && is_outline_element(name))) {
            finish();
            if (name == "li") start_section(ProseKind::paragraph);
        } else if (name == "td" || name == "th") {
            if (!sectioned_) push("  ");
        } else if (name == "ul" || name == "ol") {
            finish();
            if (!lists_.empty()) lists_.pop_back();
            start_section(ProseKind::paragraph);
        } else if (name == "pre") {
            if (sectioned_) return;
            if (pre_depth_ > 0) --pre_depth_;
            finish();
        } else {
            auto count = open_count_.find(name);
            if (count == open_count_.end() || count->second == 0) return;
            while (!stack_.empty()) {
                OpenElement top = std::move(stack_.back());
                stack_.pop_back();
                --open_count_[top.name];
                if (top.name == name) {
                    style_ = std::move(top.saved);
                    break;
                }
            }
            if (name.size() == 2 && name[0] == 'h' && (!is_heading(name) || is_section_heading(name))) {
                finish();
                start_section(ProseKind::paragraph);
            }
        }
    }

    // Cut into sections, only the first four levels are headings: the
    // text of a fifth or sixth level runs on in its paragraph.
    // The sections are the assistant's answers, whose character references
    // are read strictly.
    EntityReading references() const {
        return sectioned_ ? EntityReading::strict : EntityReading::lenient;
    }

    bool is_section_heading(std::string_view name) const {
        return is_heading(name) && (!sectioned_ || name[1] <= '4');
    }

    void finish() {
        finish_line(builder_);
        ++line_number_;
    }
    void new_line() {
        break_line(builder_);
        ++line_number_;
    }
    void paragraph() {
        paragraph_break(builder_);
        ++line_number_;
    }

    // Whether the current line holds a non-blank run; remembered per line
    // so that long lines stay linear.
    bool line_has_text() {
        if (checked_line_ != line_number_) {
            checked_line_ = line_number_;
            checked_runs_ = 0;
            line_has_text_ = false;
        }
        if (line_has_text_) return true;
        const RichLine& runs = builder_.current;
        for (size_t r = checked_runs_ > 0 ? checked_runs_ - 1 : 0; r < runs.size() && !line_has_text_; ++r)
            line_has_text_ = !trim_white_space(runs[r].text).empty();
        checked_runs_ = runs.size();
        return line_has_text_;
    }

    void handle_chunk(const std::string& chunk) {
        // Plain text keeps every blank and line feed.
        if (!tag_mode_) {
            size_t start = 0;
            bool first = true;
            while (true) {
                const size_t end = chunk.find('\n', start);
                std::string_view piece = std::string_view(chunk).substr(start, end == std::string::npos ? end
                                                                                                          : end - start);
                if (!first) new_line();
                first = false;
                while (piece.ends_with('\r')) piece.remove_suffix(1);
                push(piece);
                if (end == std::string::npos) break;
                start = end + 1;
            }
            return;
        }
        if (trim_white_space(chunk).empty()) {
            if (chunk.find('\n') == std::string::npos && line_has_text()) push(" ");
            return;
        }
        size_t start = 0;
        bool first = true;
        while (true) {
            const size_t end = chunk.find('\n', start);
            const std::string_view piece =
                std::string_view(chunk).substr(start, end == std::string::npos ? end : end - start);
            if (!first) {
                if (keep_blank_lines_) new_line();
                else if (line_has_text()) new_line();
            }
            first = false;
            push_collapsed(piece);
            if (end == std::string::npos) break;
            start = end + 1;
        }
    }

    void push_collapsed(std::string_view piece) {
        // An answer keeps the blanks inside its lines as written; only a
        // line's start loses them.
        if (sectioned_) {
            if (!line_has_text()) piece = trim_start_white_space(piece);
            if (!piece.empty()) push(piece);
            return;
        }
        const std::string words = collapse_white_space(piece);
        if (words.empty()) return;
        std::string text;
        if ((piece.front() == ' ' || piece.front() == '\t') && line_has_text()) text += ' ';
        text += words;
        if (piece.back() == ' ' || piece.back() == '\t') text += ' ';
        push(text);
    }

    bool keep_blank_lines_;
    bool tag_mode_;
    bool sectioned_;
    ProseKind section_kind_ = ProseKind::paragraph;
    std::vector<ProseSection> sections_;
    RichTextBuilder builder_;
    TextStyle style_;
    std::vector<OpenElement> stack_;
    std::map<std::string, size_t> open_count_;
    std::vector<ListLevel> lists_;
    int pre_depth_ = 0;
    std::string skipped_;
    std::vector<std::string> image_urls_;
    size_t no_comment_end_from_ = std::string_view::npos;
    size_t line_number_ = 0;
    size_t checked_line_ = static_cast<size_t>(-1);
    size_t checked_runs_ = 0;
    bool line_has_text_ = false;
};

}  // namespace

namespace {

// The lower-case name of the tag that starts at `open` ("<" or "</"
// then letters and digits).
std::string tag_name_at(std::string_view html, size_t open) {
    size_t start = open + 1;
    if (start < html.size() && html[start] == '/') ++start;
    size_t end = start;
    while (end < html.size() && (is_ascii_letter(html[end]) || (html[end] >= '0' && html[end] <= '9'))) ++end;
    return ascii_lowercase_copy(html.substr(start, end - start));
}

// A tag within the running line: a style (a heading aside, which ends its
// line) or another line break.
bool runs_in_line(std::string_view name) { return name == "br" || (is_style_element(name) && !is_heading(name)); }

// A message's text to walk, with the action notices written out and the
// line breaks between two elements dropped, but between two tags within the
// running line ("<b>a</b><br><b>c</b>"), whose words would otherwise run
// together.
std::string prepared_html(std::string_view text) {
    const std::string html = replace_action_markers(text);
    static const RE2 break_between_tags(R"re((?i)(>\s*<br\s*/?\s*>\s*<))re");
    std::string out;
    std::string_view rest(html);
    re2::StringPiece input(rest.data(), rest.size());
    re2::StringPiece match;
    while (RE2::FindAndConsume(&input, break_between_tags, &match)) {
        const size_t at = static_cast<size_t>(match.data() - html.data());
        const size_t before_open = html.rfind('<', at);
        const bool drop = before_open == std::string::npos || !runs_in_line(tag_name_at(html, before_open)) ||
                          !runs_in_line(tag_name_at(html, at + match.size() - 1));
        const size_t kept_from = static_cast<size_t>(rest.data() - html.data());
        out.append(html, kept_from, at - kept_from);
        if (drop) {
            out += "><";
            rest = std::string_view(input.data(), input.size());
            continue;
        }
        // Kept: the next match may start at the break's own ">".
        const size_t break_close = html.find('>', at + 1);
        out.append(html, at, break_close - at);
        rest = std::string_view(html).substr(break_close);
        input = re2::StringPiece(rest.data(), rest.size());
    }
    out.append(rest);
    return out;
}

bool has_tags(const std::string& html) {
    return html.find('<') != std::string::npos && html.find('>') != std::string::npos;
}

}  // namespace

RenderedRichText html_to_rich_text(std::string_view text, bool keep_blank_lines) {
    const std::string html = prepared_html(text);
    return HtmlWalk(keep_blank_lines, has_tags(html), false).run(html);
}

RenderedProse html_to_prose_sections(std::string_view text) {
    const std::string html(text);
    return HtmlWalk(true, has_tags(html), true).run_sections(html);
}

}  // namespace pm
