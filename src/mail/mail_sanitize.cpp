#include "mail/mail_sanitize.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include "richtext/richtext_helpers.h"
#include "richtext/richtext_links.h"
#include "text/text.h"
#include "text/unicode.h"
#include "tools/mail_attributes.h"

namespace pm {
namespace {

constexpr std::string_view KEPT_ELEMENTS[] = {
    "a",      "abbr",   "address", "article", "aside",  "b",      "bdi",    "bdo",   "big",  "blockquote",
    "body",   "br",     "caption", "center",  "cite",   "code",   "col",    "colgroup", "dd", "del",
    "dfn",    "div",    "dl",      "dt",      "em",     "figcaption", "figure", "font", "footer", "h1",
    "h2",     "h3",     "h4",      "h5",      "h6",     "head",   "header", "hr",    "html", "i",
    "img",    "ins",    "kbd",     "li",      "main",   "mark",   "nav",    "ol",    "p",    "pre",
    "q",      "s",      "samp",    "section", "small",  "span",   "strike", "strong", "sub", "sup",
    "table",  "tbody",  "td",      "tfoot",   "th",     "thead",  "time",   "tr",    "tt",   "u",
    "ul",     "wbr"};

// Elements whose content goes with them: a browser reads it otherwise than
// as ordinary markup (raw text, foreign markup, frames, a list's options, an
// inert template), where the tag reader would read it as markup. The other
// elements not kept (players, embedded objects, forms) lose their tags only:
// what they hold is ordinary markup, read as the rest of the e-mail.
constexpr std::string_view DROPPED_WITH_CONTENT[] = {
    "frameset", "iframe", "math", "noembed", "noframes", "noscript", "plaintext", "script", "select", "svg",
    "template", "textarea", "title", "xmp"};

// Foreign markup that a browser leaves at the first ordinary element when it
// is never closed: what follows is then the rest of the e-mail.
constexpr std::string_view FOREIGN_ELEMENTS[] = {"math", "svg"};

constexpr std::string_view KEPT_ATTRIBUTES[] = {
    "align", "alt",   "bgcolor", "border", "cellpadding", "cellspacing", "class",   "color", "colspan",
    "dir",   "face",  "height",  "hspace", "lang",        "nowrap",      "rowspan", "size",  "span",
    "start", "title", "type",    "valign", "vspace",      "width"};

template <std::size_t N>
bool listed(const std::string_view (&list)[N], std::string_view name) {
    return std::find(std::begin(list), std::end(list), name) != std::end(list);
}

bool is_kept_element(std::string_view name) { return listed(KEPT_ELEMENTS, name); }

bool is_ascii_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }
bool is_html_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
// What may stand between two attributes: a browser starts a new attribute
// after any of these.
bool is_attribute_separator(char c) { return is_html_space(c) || c == '/' || c == '"' || c == '\''; }

struct TagAttribute {
    std::string name;  // ASCII lower case
    std::optional<std::string> value;  // as written, references not decoded
};

struct Tag {
    std::string name;     // ASCII lower case
    std::string written;  // the name in the case the e-mail wrote it
    bool closing = false;
    std::vector<TagAttribute> attributes;
};

// Reads the tag whose "<" is at `pos` as a browser would: a ">" inside a
// quoted value does not end it. Returns the index after its ">", or npos
// when the text ends first.
std::size_t read_tag(std::string_view text, std::size_t pos, Tag& tag) {
    const std::size_t n = text.size();
    std::size_t i = pos + 1;
    if (i < n && text[i] == '/') {
        tag.closing = true;
        ++i;
    }
    while (i < n && !is_html_space(text[i]) && text[i] != '/' && text[i] != '>') tag.written += text[i++];
    tag.name = ascii_lowercase_copy(tag.written);
    for (;;) {
        while (i < n && is_attribute_separator(text[i])) ++i;
        if (i >= n) return std::string_view::npos;
        if (text[i] == '>') return i + 1;
        TagAttribute attribute;
        const std::size_t name_start = i;
        if (text[i] == '=') ++i;  // a name may start with "="
        while (i < n && !is_attribute_separator(text[i]) && text[i] != '>' && text[i] != '=') ++i;
        attribute.name = ascii_lowercase_copy(text.substr(name_start, i - name_start));
        while (i < n && is_html_space(text[i])) ++i;
        if (i < n && text[i] == '=') {
            ++i;
            while (i < n && is_html_space(text[i])) ++i;
            if (i < n && (text[i] == '"' || text[i] == '\'')) {
                const std::size_t close = text.find(text[i], i + 1);
                if (close == std::string_view::npos) return std::string_view::npos;
                attribute.value = std::string(text.substr(i + 1, close - i - 1));
                i = close + 1;
            } else {
                const std::size_t start = i;
                while (i < n && !is_html_space(text[i]) && text[i] != '>') ++i;
                attribute.value = std::string(text.substr(start, i - start));
            }
        }
        tag.attributes.push_back(std::move(attribute));
    }
}

// An address as a browser reads it: references decoded, tabs and line
// feeds dropped, control characters and blanks trimmed.
std::string address_value(std::string_view written) {
    std::string decoded = decode_html_entities(written);
    std::string value;
    for (char c : decoded)
        if (c != '\t' && c != '\n' && c != '\r') value += c;
    const auto is_trimmed = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
    const auto first = std::find_if_not(value.begin(), value.end(), is_trimmed);
    const auto last = std::find_if_not(value.rbegin(), value.rend(), is_trimmed).base();
    return first < last ? std::string(first, last) : std::string();
}

// The scheme of an address in lower case, empty when it has none.
std::string address_scheme(std::string_view address) {
    if (address.empty() || !is_ascii_alpha(address[0])) return {};
    for (std::size_t i = 1; i < address.size(); ++i) {
        const char c = address[i];
        if (c == ':') return ascii_lowercase_copy(address.substr(0, i));
        if (!is_ascii_alpha(c) && !is_ascii_digit(c) && c != '+' && c != '-' && c != '.') return {};
    }
    return {};
}

std::string link_value(std::string_view written) {
    const std::string v = address_value(written);
    const std::string scheme = address_scheme(v);
    if (!scheme.empty() && scheme != "http" && scheme != "https" && scheme != "mailto") return "#";
    const std::optional<std::string> link = normalize_message_link(v);
    if (!link) return "#";
    const std::string kept_scheme = address_scheme(*link);
    return kept_scheme == "http" || kept_scheme == "https" || kept_scheme == "mailto" ? *link : "#";
}

bool is_placeholder_value(std::string_view value) {
    if (value == "about:invalid") return true;
    if (!value.starts_with("pmimg:") || value.size() == 6) return false;
    return std::all_of(value.begin() + 6, value.end(), is_ascii_digit);
}

bool is_font_placeholder(std::string_view text) {
    if (!text.starts_with("<!--pmfont:")) return false;
    std::size_t i = 11;
    while (i < text.size() && is_ascii_digit(text[i])) ++i;
    return i > 11 && text.substr(i).starts_with("-->");
}

// The placeholder of a picture to inline, collected once.
std::string picture_placeholder(SanitizedMail& mail, const std::string& address) {
    // Once the list is full no further picture is inlined, not even one
    // already collected.
    if (mail.image_urls.size() >= MAIL_IMAGE_LIMIT) return "about:invalid";
    auto it = std::find(mail.image_urls.begin(), mail.image_urls.end(), address);
    if (it == mail.image_urls.end()) it = mail.image_urls.insert(it, address);
    return "pmimg:" + std::to_string(it - mail.image_urls.begin());
}

// The quoted value of a picture source, nothing when the attribute goes.
std::optional<std::string> image_value(std::string_view written, SanitizedMail& mail, bool rewritten) {
    if (rewritten && is_placeholder_value(written)) return std::string(written);
    const std::string v = address_value(written);
    const std::string scheme = address_scheme(v);
    // A picture the e-mail carries itself is checked and counted as a
    // downloaded one is: collected like one, never written as it came.
    if (scheme == "data") {
        if (!starts_with_no_case(v, "data:image/")) return std::nullopt;
        return picture_placeholder(mail, v);
    }
    if (v.empty() || (!scheme.empty() && scheme != "http" && scheme != "https")) return std::nullopt;
    std::string address = absolute_mail_url(v);
    if (is_tracking_link(address)) return std::nullopt;
    const std::string absolute_scheme = address_scheme(address);
    if (absolute_scheme != "http" && absolute_scheme != "https") return std::nullopt;
    // Pictures are only fetched over https.
    address = "https" + address.substr(absolute_scheme.size());
    return picture_placeholder(mail, address);
}

void write_attribute(std::string& out, std::string_view name, std::string_view escaped_value) {
    out += ' ';
    out += name;
    out += "=\"";
    out += escaped_value;
    out += '"';
}

// The number that leads `digits`, nothing when none does or it is too large.
std::optional<std::size_t> leading_number(std::string_view digits) {
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end == digits.data()) return std::nullopt;
    return value;
}

// The picture number of a placeholder value, nothing for another value.
std::optional<std::size_t> picture_placeholder_index(std::string_view value) {
    if (!value.starts_with("pmimg:") || !is_placeholder_value(value)) return std::nullopt;
    return leading_number(value.substr(6));
}

// The tag written back with its allowed attributes, its picture
// placeholders recorded as they would stand at `at` in the page; nothing
// for an image that lost its source.
std::string rebuilt_tag(const Tag& tag, SanitizedMail& mail, bool rewritten, std::size_t at) {
    std::string out = "<" + tag.written;
    std::vector<MailPlaceholder> found;
    for (const TagAttribute& attribute : tag.attributes) {
        const std::string_view name = attribute.name;
        if (name == "href" || name == "xlink:href") {
            write_attribute(out, "href", escape_attribute(link_value(attribute.value.value_or(""))));
        } else if (name == "src" || name == "background") {
            const std::optional<std::string> value = image_value(attribute.value.value_or(""), mail, rewritten);
            if (!value) {
                if (tag.name == "img") return {};
                continue;
            }
            if (const std::optional<std::size_t> index = picture_placeholder_index(*value))
                found.push_back({MailPlaceholder::Kind::picture, at + out.size() + name.size() + 2, value->size() + 2,
                                 *index});
            write_attribute(out, name, *value);
        } else if (name == "style") {
            const std::string css = sanitize_mail_css(decode_html_entities(attribute.value.value_or("")));
            if (!css.empty()) write_attribute(out, name, escape_attribute(css));
        } else if (listed(KEPT_ATTRIBUTES, name)) {
            if (attribute.value) write_attribute(out, name, escape_attribute(decode_html_entities(*attribute.value)));
            else out += " " + attribute.name;
        }
    }
    mail.placeholders.insert(mail.placeholders.end(), found.begin(), found.end());
    return out + ">";
}

// The index after the ">" of the first "</name" at or after `from`, npos
// when there is none.
std::size_t after_closing_tag(std::string_view lower, std::size_t from, std::string_view name) {
    const std::size_t close = lower.find("</" + std::string(name), from);
    if (close == std::string_view::npos) return close;
    const std::size_t end = lower.find('>', close);
    return end == std::string_view::npos ? end : end + 1;
}

// One pass over the text. `rewritten` is set for a text this pass wrote
// before, whose placeholders stay. The placeholders of the text written
// replace those recorded by the pass before.
std::string sanitize_pass(std::string_view text, SanitizedMail& mail, bool rewritten) {
    mail.placeholders.clear();
    const auto font_placeholder = [&mail](std::string& out, std::string_view comment, std::size_t index) {
        mail.placeholders.push_back({MailPlaceholder::Kind::font_sheet, out.size(), comment.size(), index});
        out.append(comment);
    };
    const std::string lower = ascii_lowercase_copy(text);
    const std::size_t n = text.size();
    std::string out;
    out.reserve(n);
    std::size_t i = 0;
    while (i < n) {
        const std::size_t lt = text.find('<', i);
        out.append(text.substr(i, lt == std::string_view::npos ? n - i : lt - i));
        if (lt == std::string_view::npos) break;
        const char next = lt + 1 < n ? text[lt + 1] : '\0';
        const char after = lt + 2 < n ? text[lt + 2] : '\0';
        if (text.substr(lt).starts_with("<!--")) {
            const std::size_t end = text.find("-->", lt + 4);
            if (rewritten && is_font_placeholder(text.substr(lt)))
                if (const std::optional<std::size_t> index = leading_number(text.substr(lt + 11)))
                    font_placeholder(out, text.substr(lt, end + 3 - lt), *index);
            i = end == std::string_view::npos ? n : end + 3;
        } else if (next == '!' || next == '?' || (next == '/' && !is_ascii_alpha(after))) {
            const std::size_t end = text.find('>', lt);
            i = end == std::string_view::npos ? n : end + 1;
        } else if (is_ascii_alpha(next) || next == '/') {
            Tag tag;
            const std::size_t end = read_tag(text, lt, tag);
            if (end == std::string_view::npos) break;
            i = end;
            if (tag.closing) {
                if (is_kept_element(tag.name) || tag.name == "style") out += "</" + tag.written + ">";
            } else if (listed(DROPPED_WITH_CONTENT, tag.name)) {
                i = after_closing_tag(lower, end, tag.name);
                if (i == std::string_view::npos) i = listed(FOREIGN_ELEMENTS, tag.name) ? end : n;
            } else if (tag.name == "style") {
                const std::size_t close = lower.find("</style", end);
                const std::size_t stop = close == std::string_view::npos ? n : close;
                const std::string_view closing_name = close == std::string_view::npos ? "style" : text.substr(close + 2, 5);
                out += "<" + tag.written + ">" + sanitize_mail_css(text.substr(end, stop - end)) + "</";
                out += closing_name;
                out += '>';
                i = after_closing_tag(lower, end, "style");
                if (i == std::string_view::npos) i = n;
            } else if (tag.name == "link") {
                for (const TagAttribute& attribute : tag.attributes) {
                    if (attribute.name != "href") continue;
                    const std::string href = address_value(attribute.value.value_or(""));
                    if (href.size() >= MAIL_FONT_SHEET_PREFIX.size() && href.starts_with(MAIL_FONT_SHEET_PREFIX) &&
                        mail.font_css_urls.size() < MAIL_FONT_SHEET_LIMIT) {
                        font_placeholder(out, "<!--pmfont:" + std::to_string(mail.font_css_urls.size()) + "-->",
                                         mail.font_css_urls.size());
                        mail.font_css_urls.push_back(href);
                    }
                    break;
                }
            } else if (is_kept_element(tag.name)) {
                out += rebuilt_tag(tag, mail, rewritten, out.size());
            }
        } else {
            out += "&lt;";
            i = lt + 1;
        }
    }
    return out;
}

constexpr std::string_view kCssTokens[] = {"url(", "@import", "<!--"};
enum CssToken { css_url, css_import, css_comment };

// The token that the end of `out` and the text from `i` form together once
// something between them is taken out, with the length of its part in
// `out`; none when they form nothing.
std::optional<std::pair<CssToken, std::size_t>> token_at_junction(const std::string& out, std::string_view lower,
                                                                  std::size_t i) {
    for (int t = 0; t < 3; ++t) {
        const std::string_view token = kCssTokens[t];
        for (std::size_t k = 1; k < token.size() && k <= out.size(); ++k)
            if (ascii_lowercase_copy(std::string_view(out).substr(out.size() - k)) == token.substr(0, k) &&
                lower.substr(i).starts_with(token.substr(k)))
                return std::pair{static_cast<CssToken>(t), k};
    }
    return std::nullopt;
}

// The text with url() as none, @import rules taken out and "<!--" as a
// blank. What is taken out may join the text around it into a new token;
// that one is taken out in turn, where the two parts meet. Each token's next
// place is searched only once the text has passed it, so the whole text is
// read a bounded number of times.
std::string clean_css(std::string_view css) {
    const std::string lower = ascii_lowercase_copy(css);
    constexpr std::size_t npos = std::string::npos;
    std::string out;
    out.reserve(css.size());
    std::size_t i = 0;
    std::size_t next_at[3] = {lower.find(kCssTokens[0]), lower.find(kCssTokens[1]), lower.find(kCssTokens[2])};
    while (i < css.size()) {
        for (int t = 0; t < 3; ++t)
            if (next_at[t] != npos && next_at[t] < i) next_at[t] = lower.find(kCssTokens[t], i);
        const std::size_t at = std::min({next_at[0], next_at[1], next_at[2]});
        out.append(css.substr(i, at == npos ? npos : at - i));
        if (at == npos) break;
        CssToken token = at == next_at[css_url] ? css_url : at == next_at[css_import] ? css_import : css_comment;
        std::size_t token_end = at + kCssTokens[token].size();
        for (;;) {
            if (token == css_comment) {
                out += ' ';
                i = token_end;
                break;
            }
            if (token == css_url) {
                // The address may be quoted, with ")" inside the quotes.
                std::size_t j = token_end;
                while (j < css.size() && is_html_space(css[j])) ++j;
                if (j < css.size() && (css[j] == '"' || css[j] == '\'')) {
                    const std::size_t quote = css.find(css[j], j + 1);
                    j = quote == npos ? css.size() : quote + 1;
                }
                const std::size_t close = css.find(')', j);
                out += "none";
                i = close == npos ? css.size() : close + 1;
                break;
            }
            const std::size_t semicolon = css.find(';', token_end);
            i = semicolon == npos ? css.size() : semicolon + 1;
            const std::optional<std::pair<CssToken, std::size_t>> joined = token_at_junction(out, lower, i);
            if (!joined) break;
            out.resize(out.size() - joined->second);
            token = joined->first;
            token_end = i + kCssTokens[token].size() - joined->second;
        }
    }
    return out;
}

template <typename Pass>
std::string until_unchanged(std::string text, Pass pass) {
    for (;;) {
        std::string next = pass(text);
        if (next == text) return text;
        text = std::move(next);
    }
}

}  // namespace

std::string sanitize_mail_css(std::string_view css) {
    const std::string lower = ascii_lowercase_copy(css);
    if (lower.find('\\') != std::string::npos || lower.find("image-set(") != std::string::npos ||
        lower.find("expression(") != std::string::npos)
        return {};
    return clean_css(css);
}

SanitizedMail sanitize_mail_html(std::string_view html) {
    SanitizedMail mail;
    // The page is handed to the web view as a C string.
    const std::string first = sanitize_pass(without_nul(html), mail, false);
    // A later pass must find nothing more to take away; one that does means
    // the pieces around something removed formed something new.
    mail.html = until_unchanged(first, [&mail](const std::string& text) { return sanitize_pass(text, mail, true); });
    return mail;
}

}  // namespace pm
