#include "richtext/richtext_markup.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <re2/re2.h>

#include "richtext/richtext_helpers.h"
#include "richtext/richtext_html.h"
#include "richtext/richtext_links.h"
#include "text/brand.h"
#include "text/text.h"
#include "text/unicode.h"

namespace pm {

namespace {

// The markers a message never shows (CHART: a message draws no chart, and
// INTENT) go before the message is read, each with one line break just
// before and one just after it: the text on either side joins.
constexpr std::string_view HIDDEN_MARKER_PATTERN =
    R"re((?i)(?:<br\s*/?\s*>\s*)?\[(?:CHART|INTENT):[^\]]*\](?:\s*<br\s*/?\s*>)?)re";

// The alternatives are tried in this order at each position: a BAR, an
// ACTION with a target (two colons after its kind) before an ACTION
// notice, and a PREFILL. The chart's place is kept, never matching, so the
// groups are numbered as in an answer's pattern.
constexpr std::string_view MARKER_PATTERN =
    R"re((?i)\[(?:BAR:([^:\]]+):(\d+)(?::([a-z]*))?)re"
    R"re(|\A([^\]]*)([^\]]*)([^\]]*))re"
    R"re(|ACTION:([a-z_-]+):([^\]:]+):([^\]]+))re"
    R"re(|ACTION:([a-z_-]+):([^\]]*))re"
    R"re(|PREFILL(_ADD)?:([^:\]]+):([^\]]*?)(?::(\d+))?)\])re";

// The assistant's answers know fewer markers: a BAR, a CHART with its four
// fields, an ACTION of any kind with a label and a target, and a PREFILL.
// Anything else in brackets (an ACTION notice, an INTENT, a short CHART) is
// text of the answer. The notice's place is kept, never matching, so the
// groups are numbered as above. A table, a link, a code element and a
// picture are read in the same scan, so that brackets inside them are
// their text and never a marker. Digits, word characters and white space
// are Unicode's (RE2's \d, \w and \s know only ASCII): a number in other
// digits is still a number, read as 0.
#define PM_UNICODE_DIGIT R"re(\p{Nd})re"
#define PM_UNICODE_WORD R"re([\p{L}\p{M}\p{Nd}\p{Nl}\p{Pc}\x{200C}\x{200D}])re"
#define PM_UNICODE_SPACE_CHARS R"re(\t-\r \x{85}\x{A0}\x{1680}\x{2000}-\x{200A}\x{2028}\x{2029}\x{202F}\x{205F}\x{3000})re"
constexpr std::string_view ANSWER_MARKER_PATTERN =
    R"re((?is)\[(?:BAR:([^:\]]+):()re" PM_UNICODE_DIGIT R"re(+)(?::([a-z]*))?)re"
    R"re(|CHART:)re" PM_UNICODE_WORD R"re(+:([^:\]]+):([^:\]]+):([^:\]]+)(?::[^\]]*)?)re"
    R"re(|ACTION:([^:\]]+):([^:\]]+):([^\]]+))re"
    R"re(|\A([a-z_-]+)([^\]]*))re"
    R"re(|PREFILL(_ADD)?:([^:\]]+):([^\]]*?)(?::()re" PM_UNICODE_DIGIT R"re(+))?)\])re"
    R"re(|(<table.*?</table>)|<a[)re" PM_UNICODE_SPACE_CHARS R"re(][^>]*href=["']([^"']+)["'][^>]*>(.*?)</a>)re"
    R"re(|<code>(.*?)</code>|<img[^>]*>)re";

enum Group {
    WHOLE,
    BAR_LABEL,
    BAR_VALUE,
    BAR_COLOUR,
    CHART_TITLE,
    CHART_LABELS,
    CHART_VALUES,
    LINK_KIND,
    LINK_LABEL,
    LINK_TARGET,
    NOTE_KIND,
    NOTE_TEXT,
    PREFILL_ADD,
    PREFILL_FIELD,
    PREFILL_VALUE,
    PREFILL_NUMBER,
    TABLE,  // these four of an assistant's answer only
    LINK_ADDRESS,
    LINK_TEXT,
    CODE_TEXT,
    GROUP_COUNT
};

std::string_view view(const re2::StringPiece& piece) { return {piece.data(), piece.size()}; }
bool took_part(const re2::StringPiece& piece) { return piece.data() != nullptr; }

std::string trimmed(std::string_view text) { return std::string(trim_white_space(text)); }

// The brand's site host, without its scheme and "www.".
std::string_view brand_site_host() {
    std::string_view host = PIVOMARK_SITE;
    host.remove_prefix(host.find("www.") + 4);
    return host;
}

// A button's caption: the customers' reviews page has its own.
std::string action_button_label(std::string_view target, std::string label) {
    if (target.find("/avis-utilisateurs") != std::string_view::npos) return "\u2B50 Voir les avis clients";
    return label;
}

// Markdown's bold markers, which the assistant sometimes writes: a pair
// goes and its text stays; a pair never spans two lines.
std::string without_bold_markers(std::string_view text, std::string_view line_break) {
    static const RE2 pair(R"re(\*\*(.+?)\*\*)re");
    std::string out;
    while (true) {
        const size_t end = text.find(line_break);
        std::string line(text.substr(0, end));
        RE2::GlobalReplace(&line, pair, "\\1");
        out += line;
        if (end == std::string_view::npos) return out;
        out += line_break;
        text.remove_prefix(end + line_break.size());
    }
}

// The blanks and line breaks at either end go, with the no-break spaces
// that stand for an empty line in styled text.
void strip_edge_breaks(std::string& segment) {
    static const RE2 leading(R"re((?i)^(?:\s|\x{A0}|<br\s*/?\s*>)+)re");
    static const RE2 trailing(R"re((?i)(?:\s|\x{A0}|<br\s*/?\s*>)+$)re");
    RE2::Replace(&segment, leading, "");
    RE2::Replace(&segment, trailing, "");
}

class MarkupParser {
public:
    MarkupParser(std::string_view text, MarkupProse prose)
        : prose_(prose), prefill_flag_(text.find("[PREFILL") != std::string_view::npos) {}

    void text_segment(std::string_view raw) { prose_segment(raw); }

    void prose_segment(std::string_view raw) {
        std::string segment(raw);
        strip_edge_breaks(segment);
        if (trim_white_space(segment).empty()) return;
        MarkupBlock block;
        if (prose_ == MarkupProse::html_sections) {
            RenderedProse rendered = html_to_prose_sections(segment);
            for (std::string& url : rendered.image_urls) out_.image_urls.push_back(std::move(url));
            for (ProseSection& section : rendered.sections) {
                MarkupBlock part;
                part.kind = section_kind(section.kind);
                part.styled_text = std::move(section.styled_text);
                part.plain_text = std::move(section.plain_text);
                part.styled_text = without_bold_markers(part.styled_text, "<br>");
                part.plain_text = without_bold_markers(part.plain_text, "\n");
                if (part.kind == MarkupKind::text) add_paragraph_lines(std::move(part));
                else add(std::move(part));
            }
            return;
        }
        if (prose_ == MarkupProse::html) {
            RenderedRichText rendered = html_to_rich_text(segment, true);
            for (std::string& url : rendered.image_urls) out_.image_urls.push_back(std::move(url));
            if (trim_white_space(rendered.plain_text).empty()) return;
            block.styled_text = std::move(rendered.styled_text);
            block.plain_text = std::move(rendered.plain_text);
        } else {
            block.plain_text = trimmed(segment);
            block.styled_text = plain_to_styled_text(block.plain_text);
        }
        add(std::move(block));
    }

    void marker(const re2::StringPiece* g) {
        if (took_part(g[BAR_LABEL])) {
            // An answer's colour word is kept as written, a message's in
            // lower case.
            // An answer's bar shows its number as a percent ("92%").
            const std::int32_t value =
                assistant_reader() ? saturated_number_of(view(g[BAR_VALUE])) : percent_of(view(g[BAR_VALUE]));
            bar(field_text(view(g[BAR_LABEL])), value, static_cast<float>(value) / 100,
                assistant_reader() ? std::string(view(g[BAR_COLOUR])) : ascii_lowercase_copy(view(g[BAR_COLOUR])),
                assistant_reader() ? std::to_string(value) + "%" : std::string());
        } else if (took_part(g[CHART_TITLE])) chart(view(g[CHART_TITLE]), view(g[CHART_LABELS]), view(g[CHART_VALUES]));
        else if (took_part(g[LINK_LABEL])) link(view(g[LINK_KIND]), view(g[LINK_LABEL]), view(g[LINK_TARGET]));
        else if (took_part(g[NOTE_KIND])) note(strip_html_tags(view(g[NOTE_TEXT])), view(g[NOTE_KIND]));
        else if (took_part(g[PREFILL_FIELD]))
            prefill(view(g[PREFILL_FIELD]), view(g[PREFILL_VALUE]), took_part(g[PREFILL_ADD]),
                    number_of(view(g[PREFILL_NUMBER])));
        // A picture shows nothing.
        else if (took_part(g[TABLE])) table(view(g[TABLE]));
        else if (took_part(g[LINK_ADDRESS])) answer_link(view(g[LINK_ADDRESS]), answer_plain_text(view(g[LINK_TEXT])));
        else if (took_part(g[CODE_TEXT])) code(view(g[CODE_TEXT]));
    }

    MarkupMessage finish() {
        // An answer's paragraph, heading or item draws its text as it is:
        // no style and no link of its own (its links are its buttons).
        if (assistant_reader())
            for (MarkupBlock& b : out_.blocks)
                if (b.kind == MarkupKind::text || b.kind == MarkupKind::h || b.kind == MarkupKind::li)
                    b.styled_text = plain_to_styled_text(b.plain_text);
        out_.plain_text = markup_plain_text(out_.blocks, " : ");
        return std::move(out_);
    }

private:
    bool assistant_reader() const { return prose_ == MarkupProse::html_sections; }

    // A marker's caption: in an answer the blanks at either end gone, then
    // its references read (so a "&nbsp;" at an end leaves its blank), its
    // tags kept as written; in a message every tag removed as well.
    std::string field_text(std::string_view text) const {
        return assistant_reader() ? decode_html_entities(trim_white_space(text), EntityReading::strict)
                                  : strip_html_tags(text);
    }

    // A link's text or a table cell's: its tags removed, its references
    // read, its blanks collapsed. The tags go first, so that a "<" written
    // as "&lt;" stays text and never takes the words after it away.
    static std::string answer_plain_text(std::string_view html) {
        return collapse_white_space(strip_html_tags(html, EntityReading::strict));
    }

    // An answer's table: one row block per row element that holds a cell,
    // its cells (header and data alike, empty ones too) joined by a middle
    // dot; nothing else of the table shows.
    void table(std::string_view html) {
        static const RE2 row_element(R"re((?is)<tr[^>]*>(.*?)</tr>)re");
        static const RE2 cell_element(R"re((?is)<t[hd][^>]*>(.*?)</t[hd]>)re");
        re2::StringPiece rows(html.data(), html.size());
        re2::StringPiece row;
        while (RE2::FindAndConsume(&rows, row_element, &row)) {
            re2::StringPiece cell;
            bool any = false;
            MarkupBlock block;
            block.kind = MarkupKind::row;
            while (RE2::FindAndConsume(&row, cell_element, &cell)) {
                if (any) block.plain_text += CELL_SEPARATOR;
                any = true;
                block.plain_text += answer_plain_text(view(cell));
            }
            if (!any) continue;
            block.styled_text = plain_to_styled_text(block.plain_text);
            add(std::move(block));
        }
    }

    // A link of an assistant's answer: a button for a web address, a path or
    // the telephone, else its text as prose.
    void answer_link(std::string_view address, std::string text) {
        if (address.starts_with("http") || address.starts_with("/") || address.starts_with("tel:")) {
            action(action_button_label(address, text.empty() ? std::string(address) : std::move(text)),
                   std::string(address));
            return;
        }
        if (!text.empty()) prose_segment(escape_markup(text));
    }

    // A code element's text as written, its references read and nothing
    // trimmed, its tags included.
    void code(std::string_view text) {
        MarkupBlock block;
        block.kind = MarkupKind::code;
        block.plain_text = decode_html_entities(text, EntityReading::strict);
        block.styled_text = plain_to_styled_text(block.plain_text);
        add(std::move(block));
    }

    static MarkupKind section_kind(ProseKind kind) {
        switch (kind) {
            case ProseKind::paragraph: return MarkupKind::text;
            case ProseKind::heading: return MarkupKind::h;
            case ProseKind::item: return MarkupKind::li;
        }
        return MarkupKind::text;
    }

    // The lines of a paragraph that start with "- ", "* " or "• " are list
    // items, as the assistant writes its lists in plain text; the lines
    // between them stay paragraphs, and an empty line ends a paragraph.
    void add_paragraph_lines(MarkupBlock part) {
        const std::vector<std::string_view> plain = lines_of(part.plain_text, "\n");
        const std::vector<std::string_view> styled = lines_of(part.styled_text, "<br>");
        const auto cuts = [](std::string_view l) {
            return list_mark_length(trim_white_space(l)) > 0 || trim_white_space(l).empty();
        };
        if (plain.size() != styled.size() || std::none_of(plain.begin(), plain.end(), cuts)) {
            add(std::move(part));
            return;
        }
        MarkupBlock paragraph;
        const auto flush = [&] {
            strip_edge_breaks(paragraph.styled_text);
            paragraph.plain_text = trimmed(paragraph.plain_text);
            if (!paragraph.plain_text.empty()) add(std::move(paragraph));
            paragraph = MarkupBlock{};
        };
        for (size_t i = 0; i < plain.size(); ++i) {
            const std::string_view line = trim_white_space(plain[i]);
            if (line.empty()) {
                flush();
                continue;
            }
            if (const size_t mark = list_mark_length(line); mark > 0) {
                flush();
                MarkupBlock item;
                item.kind = MarkupKind::li;
                item.plain_text = trimmed(line.substr(mark));
                const std::string_view styled_line = trim_white_space(styled[i]);
                item.styled_text = styled_line.substr(0, mark) == line.substr(0, mark)
                                       ? trimmed(styled_line.substr(mark))
                                       : plain_to_styled_text(item.plain_text);
                if (!item.plain_text.empty()) add(std::move(item));
                continue;
            }
            if (!paragraph.plain_text.empty() || !paragraph.styled_text.empty()) {
                paragraph.plain_text += '\n';
                paragraph.styled_text += "<br>";
            }
            paragraph.plain_text += plain[i];
            paragraph.styled_text += styled[i];
        }
        flush();
    }

    static size_t list_mark_length(std::string_view line) {
        for (std::string_view mark : {"- ", "* ", "\u2022 "})
            if (line.starts_with(mark)) return mark.size();
        return 0;
    }

    static std::vector<std::string_view> lines_of(std::string_view text, std::string_view line_break) {
        std::vector<std::string_view> out;
        while (true) {
            const size_t end = text.find(line_break);
            out.push_back(text.substr(0, end));
            if (end == std::string_view::npos) return out;
            text.remove_prefix(end + line_break.size());
        }
    }

    void add(MarkupBlock block) { out_.blocks.push_back(std::move(block)); }

    // Decimal digits as a signed 32-bit number; 0 when absent or too large.
    static std::int32_t number_of(std::string_view digits) {
        std::int32_t value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return error != std::errc() || end != digits.data() + digits.size() ? 0 : value;
    }

    // The digits as a number, limited to 0..100.
    static std::int32_t percent_of(std::string_view digits) {
        return std::clamp<std::int32_t>(number_of(digits), 0, 100);
    }

    // The digits as a number, held at the largest 32-bit one past it.
    static std::int32_t saturated_number_of(std::string_view digits) {
        double v = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
        if (error != std::errc() && error != std::errc::result_out_of_range) return 0;
        return static_cast<std::int32_t>(std::clamp(v, 0.0, 2147483647.0));
    }

    // A chart's value as its bar shows it: a whole number as an integer,
    // any other in its shortest decimal form ("2.5").
    static std::string chart_value_text(float v) {
        char buffer[64];
        const bool whole = std::trunc(v) == v && std::fabs(v) < 1e15f;
        const auto [end, error] = whole ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(v))
                                        : std::to_chars(buffer, buffer + sizeof buffer, v);
        return error == std::errc() ? std::string(buffer, end) : std::string("0");
    }

    void bar(std::string label, std::int32_t percent, float ratio, std::string colour, std::string value = {}) {
        MarkupBlock block;
        block.kind = MarkupKind::bar;
        block.percent = percent;
        block.ratio = ratio;
        block.value = std::move(value);
        block.color = std::move(colour);
        block.label = std::move(label);
        add(std::move(block));
    }

    // An answer's chart is its title as a heading (trimmed, then its
    // references read, its tags as written), even a blank one, then one
    // bar per label as written, each filled in proportion to the largest
    // value (at least 1) and showing its own value.
    void chart(std::string_view title, std::string_view labels, std::string_view values) {
        MarkupBlock block;
        block.kind = MarkupKind::h;
        block.plain_text = field_text(title);
        add(std::move(block));
        std::vector<double> numbers;
        for (std::string_view piece : split_at(values)) {
            const std::string_view number = trim_white_space(piece);
            double v = 0;
            const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), v);
            numbers.push_back(error == std::errc() && end == number.data() + number.size() && std::isfinite(v) ? v
                                                                                                               : 0);
        }
        double scale = 1.0;
        for (double v : numbers) scale = std::max(scale, v);
        const std::vector<std::string_view> names = split_at(labels);
        for (size_t i = 0; i < names.size(); ++i) {
            const double v = i < numbers.size() ? numbers[i] : 0;
            bar(trimmed(names[i]), static_cast<std::int32_t>(std::clamp(std::lround(v / scale * 100), 0L, 100L)),
                static_cast<float>(v / scale), std::string(), chart_value_text(static_cast<float>(v)));
        }
    }

    static std::vector<std::string_view> split_at(std::string_view text) {
        std::vector<std::string_view> pieces;
        while (true) {
            const size_t comma = text.find(',');
            pieces.push_back(text.substr(0, comma));
            if (comma == std::string_view::npos) return pieces;
            text.remove_prefix(comma + 1);
        }
    }

    // The brand's software page, which the program itself stands for: the
    // file name, after the brand's whole address (scheme, an optional "www."
    // and host) or after nothing.
    static bool is_software_page(std::string_view target) {
        std::string t = ascii_lowercase_copy(target);
        std::string_view rest(t);
        for (std::string_view scheme : {"https://", "http://"})
            if (rest.starts_with(scheme)) {
                std::string_view site = rest.substr(scheme.size());
                if (site.starts_with("www.")) site.remove_prefix(4);
                if (!site.starts_with(brand_site_host())) return false;
                rest = site.substr(brand_site_host().size());
                break;
            }
        if (rest.starts_with('/')) rest.remove_prefix(1);
        if (!rest.starts_with("logiciel.html")) return false;
        rest.remove_prefix(13);
        return rest.empty() || rest == "/";
    }

    void link(std::string_view kind_text, std::string_view label_text, std::string_view target_text) {
        std::string label = field_text(label_text);
        // An answer's target is taken as written.
        const std::string target = assistant_reader() ? trimmed(target_text)
                                                      : decode_html_entities(trim_white_space(target_text));
        if (!assistant_reader()) {
            message_link(std::move(label), target);
            return;
        }
        const std::string kind = ascii_lowercase_copy(trim_white_space(kind_text));
        // "Apply all" only where the answer proposes form values; its button
        // then leads where its target says, like any other.
        const bool apply_all = kind == "applyall" || target == "#applyall";
        if (apply_all && !prefill_flag_) return;
        if (!apply_all && (kind == "maj" || is_software_page(target))) return;
        const std::string lower = ascii_lowercase_copy(target);
        // An answer that proposes form values shows no button to the
        // software's update pages.
        if (prefill_flag_ && lower.find("logiciel.html") != std::string::npos &&
            (target.find("majmanuel") != std::string::npos ||
             target.find("mettreajourunreferencement") != std::string::npos))
            return;
        // The assistant's button opens whatever it names: what the target
        // does is the chat action's to decide.
        action(action_button_label(target, std::move(label)), target);
    }

    // A message's link marker, whatever its kind: a web address (its scheme
    // as written) is a button, normalised when the link rules take it and
    // as written when they do not; anything else leaves its label as a
    // note.
    void message_link(std::string label, const std::string& target) {
        if (target.starts_with("http://") || target.starts_with("https://")) {
            action(std::move(label), normalize_message_link(target).value_or(target));
            return;
        }
        note(std::move(label), "info");
    }

    void action(std::string label, std::string url) {
        MarkupBlock block;
        block.kind = MarkupKind::action;
        block.label = std::move(label);
        block.url = std::move(url);
        add(std::move(block));
    }

    void note(std::string text, std::string_view kind_text) {
        if (text.empty()) return;
        const std::string kind = ascii_lowercase_copy(kind_text);
        MarkupBlock block;
        block.kind = MarkupKind::note;
        block.level = "info";
        if (kind == "ok" || kind == "success") block.level = "success";
        else if (kind == "error" || kind == "danger" || kind == "erreur") block.level = "danger";
        else if (kind == "warn" || kind == "warning" || kind == "attention") block.level = "warning";
        block.text = std::move(text);
        add(std::move(block));
    }

    // A proposed value: in an answer its references read, then the blanks
    // at either end gone; in a message every tag removed as well.
    void prefill(std::string_view field, std::string_view value_text, bool add_mode, std::int32_t count) {
        std::string value = assistant_reader() ? trimmed(decode_html_entities(value_text, EntityReading::strict))
                                               : strip_html_tags(value_text);
        if (value.empty() && !assistant_reader()) return;
        MarkupBlock block;
        block.kind = MarkupKind::prefill;
        block.key = trimmed(field);
        block.add = add_mode;
        const std::string& key = block.key;
        if (key == "url" || key == "sites_url") block.label = "URL du site";
        else if (key == "titre" || key == "sites_titre") block.label = "Titre SEO";
        else if (key == "keywords" || key == "sites_keywords") block.label = add_mode ? "Mots-clés à ajouter" : "Mots-clés";
        else if (key == "description" || key == "sites_description") block.label = "Description";
        else block.label = key;
        block.text = std::move(value);
        block.count = count;
        add(std::move(block));
    }

    MarkupProse prose_;
    bool prefill_flag_;
    MarkupMessage out_;
};

// Every address on the brand's site in a text: "https://", an optional
// "www.", the host, "/" and what follows up to any white space, "<" or a double
// quote, without the ".", ",", "!" and ")" that end its sentence.
std::vector<std::string> site_links_in(std::string_view text) {
    static const RE2 link("(https://(?:www\\.)?" + RE2::QuoteMeta(brand_site_host()) +
                          "/[^" PM_UNICODE_SPACE_CHARS "<\"]*)");
    std::vector<std::string> out;
    re2::StringPiece rest(text.data(), text.size());
    std::string found;
    while (RE2::FindAndConsume(&rest, link, &found)) {
        const size_t end = found.find_last_not_of(".,!)");
        out.push_back(found.substr(0, end == std::string::npos ? 0 : end + 1));
    }
    return out;
}

void erase_all(std::string& text, const std::string& part) {
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

// The text without the addresses (their sentences' stops stay), the colon
// that led to them and the blanks around.
std::string without_links(std::string text, const std::vector<std::string>& links) {
    for (const std::string& link : links) erase_all(text, link);
    std::string_view rest = trim_white_space(text);
    while (!rest.empty() && rest.back() == ':') rest.remove_suffix(1);
    return trimmed(rest);
}

}  // namespace

MarkupMessage with_site_link_buttons(MarkupMessage message) {
    std::vector<MarkupBlock> blocks;
    blocks.reserve(message.blocks.size());
    const std::string prefix = "https://www." + std::string(brand_site_host());
    for (MarkupBlock& block : message.blocks) {
        const bool prose = block.kind == MarkupKind::text || block.kind == MarkupKind::li;
        const std::vector<std::string> links = prose ? site_links_in(block.plain_text) : std::vector<std::string>{};
        if (links.empty()) {
            blocks.push_back(std::move(block));
            continue;
        }
        std::string rest = without_links(block.plain_text, links);
        if (!rest.empty()) {
            block.styled_text = plain_to_styled_text(rest);
            block.plain_text = std::move(rest);
            blocks.push_back(std::move(block));
        }
        for (const std::string& link : links) {
            std::string path = link;
            erase_all(path, prefix);
            MarkupBlock button;
            button.kind = MarkupKind::action;
            button.label = action_button_label(link, std::move(path));
            button.url = link;
            blocks.push_back(std::move(button));
        }
    }
    message.blocks = std::move(blocks);
    return message;
}

std::string markup_plain_text(const std::vector<MarkupBlock>& blocks, std::string_view separator) {
    std::string out;
    for (const MarkupBlock& b : blocks) {
        if (&b != &blocks.front()) out += "\n\n";
        switch (b.kind) {
            case MarkupKind::bar:
                out.append(b.label).append(separator);
                if (b.value.empty()) out.append(std::to_string(b.percent)).append(" %");
                else out.append(b.value);
                break;
            case MarkupKind::action: out.append(b.label).append(separator).append(b.url); break;
            case MarkupKind::prefill: out.append(b.label).append(separator).append(b.text); break;
            case MarkupKind::note: out += b.text; break;
            default: out += b.plain_text;
        }
    }
    return out;
}

std::string_view markup_kind_name(MarkupKind kind) {
    switch (kind) {
        case MarkupKind::text: return "text";
        case MarkupKind::h: return "h";
        case MarkupKind::li: return "li";
        case MarkupKind::code: return "code";
        case MarkupKind::row: return "row";
        case MarkupKind::bar: return "bar";
        case MarkupKind::action: return "action";
        case MarkupKind::note: return "note";
        case MarkupKind::prefill: return "prefill";
    }
    return "text";
}

std::string strip_html_tags(std::string_view text, EntityReading reading) {
    static const RE2 tag("<[^>]*>");
    std::string out(text);
    RE2::GlobalReplace(&out, tag, "");
    return trimmed(decode_html_entities(out, reading));
}

MarkupMessage parse_assistant_markup(std::string_view raw, MarkupProse prose) {
    static const RE2 hidden_markers(HIDDEN_MARKER_PATTERN);
    static const RE2 message_markers(MARKER_PATTERN);
    static const RE2 answer_markers(ANSWER_MARKER_PATTERN);
    const bool answer = prose == MarkupProse::html_sections;
    const RE2& markers = answer ? answer_markers : message_markers;
    std::string shown;
    std::string_view text = raw;
    if (!answer) {
        shown = raw;
        RE2::GlobalReplace(&shown, hidden_markers, "");
        text = shown;
    }
    MarkupParser parser(text, prose);
    re2::StringPiece groups[GROUP_COUNT];
    const int group_count = markers.NumberOfCapturingGroups() + 1;
    size_t at = 0;
    const re2::StringPiece whole(text.data(), text.size());
    while (at <= text.size() && markers.Match(whole, at, text.size(), RE2::UNANCHORED, groups, group_count)) {
        const size_t start = static_cast<size_t>(groups[WHOLE].data() - text.data());
        parser.text_segment(text.substr(at, start - at));
        parser.marker(groups);
        at = start + groups[WHOLE].size();
    }
    parser.text_segment(text.substr(std::min(at, text.size())));
    return parser.finish();
}

}  // namespace pm
