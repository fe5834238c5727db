#include "richtext/richtext_links.h"

#include "text/brand.h"
#include "text/text.h"
#include "text/unicode.h"

namespace pm {

namespace {

// The lower-cased address up to its first "?" or "#".
std::string path_part(std::string_view address) {
    std::string lower = ascii_lowercase_copy(address);
    const size_t end = lower.find_first_of("?#");
    if (end != std::string::npos) lower.resize(end);
    return lower;
}

bool is_open_tracker(std::string_view path) {
    return path.find("track_email.php") != std::string_view::npos || path.ends_with("/s.php");
}

bool starts_with_http(std::string_view text) {
    const std::string lower = ascii_lowercase_copy(text.substr(0, 8));
    return lower.starts_with("http://") || lower.starts_with("https://");
}

std::optional<std::string> redirect_target(std::string_view address) {
    const size_t mark = address.find('?');
    std::string query(mark == std::string_view::npos ? std::string_view() : address.substr(mark + 1));
    replace_all(query, "&amp;", "&");
    std::string_view rest(query);
    while (true) {
        const size_t amp = rest.find('&');
        const std::string_view parameter = rest.substr(0, amp);
        const size_t eq = parameter.find('=');
        if (eq != std::string_view::npos) {
            const std::string_view name = parameter.substr(0, eq);
            if (name == "r" || name == "u") {
                std::string value(parameter.substr(eq + 1));
                replace_all(value, "%3D", "=");
                replace_all(value, "%3d", "=");
                for (char& c : value) {
                    if (c == '-') c = '+';
                    else if (c == '_') c = '/';
                }
                std::optional<std::string> decoded = base64_decode(value);
                if (!decoded || !is_valid_utf8(*decoded) || !starts_with_http(*decoded)) return std::nullopt;
                return decoded;
            }
        }
        if (amp == std::string_view::npos) return std::nullopt;
        rest.remove_prefix(amp + 1);
    }
}

}  // namespace

std::optional<std::string> unwrap_tracking_link(std::string_view address) {
    const std::string path = path_part(address);
    if (is_open_tracker(path)) return std::nullopt;
    if (path.ends_with("/go.php") || path == "go.php") return redirect_target(address);
    return std::string(address);
}

bool is_tracking_link(std::string_view address) {
    const std::string path = path_part(address);
    return is_open_tracker(path) || path == "s.php" || path.ends_with("/go.php");
}

std::optional<std::string> normalize_message_link(std::string_view address) {
    std::optional<std::string> unwrapped = unwrap_tracking_link(trim_white_space(address));
    if (!unwrapped || unwrapped->empty()) return std::nullopt;
    const std::string& u = *unwrapped;
    const std::string lower = ascii_lowercase_copy(u);
    std::string link;
    if (lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:")) {
        link = u;
    } else if (lower.starts_with("data:") || lower.starts_with("vbscript:") || lower.starts_with("javascript:") ||
               u.starts_with('#')) {
        return std::nullopt;
    } else if (u.starts_with("//")) {
        link = "https://" + u.substr(2);
    } else {
        const size_t first = u.find_first_not_of('/');
        link = std::string(PIVOMARK_SITE) + "/" + (first == std::string::npos ? std::string() : u.substr(first));
    }
    replace_all(link, {{" ", "%20"}, {"(", "%28"}, {")", "%29"}, {"<", "%3C"}, {">", "%3E"}});
    return link;
}

}  // namespace pm
