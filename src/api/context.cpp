#include "api/context.h"

#include <algorithm>

#include "api/http.h"
#include "text/brand.h"
#include "text/i18n.h"
#include "app/logger.h"
#include "app/paths.h"
#include "text/unicode.h"

namespace pm {
namespace {

std::string ascii_lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    return out;
}

bool is_port(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// True when `authority` (no user part) names a loopback host, with or
// without a port.
bool is_loopback_authority(std::string_view authority) {
    std::string host = ascii_lower(authority);
    if (host.rfind("[::1]", 0) == 0) {
        std::string_view rest = std::string_view(host).substr(5);
        return rest.empty() || (rest.front() == ':' && is_port(rest.substr(1)));
    }
    size_t colon = host.find(':');
    std::string_view name = std::string_view(host).substr(0, colon);
    if (colon != std::string::npos && !is_port(std::string_view(host).substr(colon + 1))) return false;
    return name == "127.0.0.1" || name == "localhost";
}

// The first acceptable base among the brand's and the built-in one.
std::string brand_api_base() {
    std::string api = brand_for_lang(current_lang()).api;
    if (api.empty()) return std::string(BUILTIN_API_BASE);
    if (is_allowed_api_base(api)) return api;
    log_line("WARN", "adresse de l'API de brand.json refusée (https, ou http vers 127.0.0.1, localhost ou [::1] seulement) : adresse intégrée utilisée");
    return std::string(BUILTIN_API_BASE);
}

}  // namespace

ApiContext new_api_client(std::string_view base_url) {
    while (!base_url.empty() && base_url.back() == '/') base_url.remove_suffix(1);
    auto agent = std::make_shared<HttpAgent>();
    agent->user_agent = std::string(API_USER_AGENT);
    agent->share = new_http_share();
    ApiContext ctx;
    ctx.base_url = std::string(base_url);
    ctx.user_agent = agent->user_agent;
    ctx.agent = std::move(agent);
    return ctx;
}

bool is_allowed_api_base(std::string_view base) {
    size_t sep = base.find("://");
    if (sep == std::string_view::npos) return false;
    std::string scheme = ascii_lower(base.substr(0, sep));
    std::string_view rest = base.substr(sep + 3);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.empty()) return false;
    for (char c : base)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
    if (scheme == "https") return true;
    // A user part ("http://localhost@host") would hide the real host.
    return scheme == "http" && authority.find('@') == std::string_view::npos && is_loopback_authority(authority);
}

std::string startup_api_base() {
    auto env = env_var("PM_API_BASE");
    if (env && is_valid_utf8(*env)) {
        if (is_allowed_api_base(*env)) return *env;
        log_line("WARN", "PM_API_BASE refusée (https, ou http vers 127.0.0.1, localhost ou [::1] seulement) : adresse de l'API de la marque utilisée");
    }
    return brand_api_base();
}

std::string percent_encode(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace pm
