#include "mail/mail_prepare.h"

#include <re2/re2.h>

#include <vector>

#include "mail/mail_page.h"
#include "mail/mail_sanitize.h"
#include "text/text.h"
#include "text/unicode.h"
#include "tools/mail_attributes.h"

namespace pm {
namespace {

std::optional<std::string_view> picture_type(std::string_view bytes) {
    using namespace std::string_view_literals;
    if (bytes.starts_with("\x89PNG"sv)) return "image/png";
    if (bytes.starts_with("\xFF\xD8"sv)) return "image/jpeg";
    if (bytes.starts_with("GIF8"sv)) return "image/gif";
    if (bytes.size() >= 13 && bytes.starts_with("RIFF"sv) && bytes.substr(8, 4) == "WEBP"sv) return "image/webp";
    if (bytes.starts_with("\x00\x00\x01\x00"sv)) return "image/x-icon";
    if (ascii_lowercase_copy(bytes.substr(0, 400)).find("<svg") != std::string::npos) return "image/svg+xml";
    return std::nullopt;
}

// A block (group 1) with the subset name the service writes in a comment
// before it (group 2).
const RE2& font_face_pattern() {
    static const RE2 pattern(R"re((?s)((?:/\*\s*([\w-]+)\s*\*/\s*)?@font-face\s*\{[^}]*\}))re");
    return pattern;
}

// A url() (group 1) and its address (group 2).
const RE2& css_url_pattern() {
    static const RE2 pattern(R"re((?i)(url\(\s*([^)]*?)\s*\)))re");
    return pattern;
}

bool is_font_file_address(std::string_view address) {
    const std::string prefix = "https://" + std::string(MAIL_FONT_FILE_HOST) + "/";
    return address.size() > prefix.size() && address.starts_with(prefix) &&
           address.find_first_of(" \t\r\n\"'()\\") == std::string_view::npos;
}

std::string inline_block_urls(std::string_view block, const MailFetch& fetch, std::size_t& budget) {
    std::string out;
    re2::StringPiece rest(block.data(), block.size());
    re2::StringPiece whole;
    re2::StringPiece address;
    while (RE2::PartialMatch(rest, css_url_pattern(), &whole, &address)) {
        out.append(rest.data(), static_cast<std::size_t>(whole.data() - rest.data()));
        std::optional<std::string> font;
        const std::string_view target(address.data(), address.size());
        if (is_font_file_address(target) && budget > 0) {
            --budget;
            font = fetch(target, false, std::string(MAIL_FONT_USER_AGENT));
        }
        out += font ? "url(data:font/woff2;base64," + base64_encode(*font) + ")" : std::string("url(about:invalid)");
        rest.remove_prefix(static_cast<std::size_t>(whole.data() + whole.size() - rest.data()));
    }
    out.append(rest.data(), rest.size());
    return out;
}

}  // namespace

std::optional<std::string> picture_data_address(std::string_view bytes) {
    const std::optional<std::string_view> type = picture_type(bytes);
    if (!type) return std::nullopt;
    return "data:" + std::string(*type) + ";base64," + base64_encode(bytes);
}

std::string inline_mail_fonts(std::string_view css, const MailFetch& fetch, std::size_t& budget) {
    if (!is_valid_utf8(css)) return {};
    std::string out;
    re2::StringPiece rest(css.data(), css.size());
    re2::StringPiece block;
    re2::StringPiece subset;
    while (RE2::FindAndConsume(&rest, font_face_pattern(), &block, &subset)) {
        const std::string_view name(subset.data(), subset.size());
        if (subset.data() != nullptr && name != "latin" && name != "latin-ext") continue;
        std::string_view face(block.data(), block.size());
        face.remove_prefix(face.find("@font-face"));
        out += inline_block_urls(face, fetch, budget);
        out += '\n';
    }
    return out;
}

std::string prepare_mail_page(std::string_view html, const MailFetch& fetch) {
    const SanitizedMail mail = sanitize_mail_html(html);
    std::vector<std::optional<std::string>> pictures;
    pictures.reserve(mail.image_urls.size());
    for (const std::string& address : mail.image_urls) {
        const std::optional<std::string> bytes = fetch(address, false, std::nullopt);
        pictures.push_back(bytes ? picture_data_address(*bytes) : std::nullopt);
    }
    std::vector<std::string> sheets;
    std::size_t budget = MAIL_FONT_FETCH_BUDGET;
    for (const std::string& address : mail.font_css_urls) {
        const std::optional<std::string> css = fetch(address, true, std::string(MAIL_FONT_USER_AGENT));
        sheets.push_back(css ? inline_mail_fonts(*css, fetch, budget) : std::string());
    }
    return original_mail_page(mail, pictures, sheets);
}

}  // namespace pm
