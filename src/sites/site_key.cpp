#include "sites/site_key.h"

#include "text/unicode.h"

namespace pm {

std::string_view without_scheme_and_www(std::string_view address) {
    if (const std::size_t at = address.find("://"); at != std::string_view::npos) address.remove_prefix(at + 3);
    if (address.starts_with("www.")) address.remove_prefix(4);
    return address;
}

std::string strip_site_url(std::string_view address) {
    std::string_view s = without_scheme_and_www(trim_white_space(address));
    while (s.ends_with('/')) s.remove_suffix(1);
    return std::string(s);
}

std::string_view without_web_prefixes(std::string_view address) {
    for (const std::string_view prefix : {"https://", "http://", "www."})
        while (address.starts_with(prefix)) address.remove_prefix(prefix.size());
    return address;
}

std::string job_site_host(std::string_view address) {
    std::string_view s = without_web_prefixes(address);
    while (s.ends_with('/')) s.remove_suffix(1);
    return std::string(s);
}

std::string onboarding_site_key(std::string_view address) {
    const std::string lowered = to_lower_full(address);
    std::string_view s = lowered;
    // Stripped again while anything goes, each part once per round and no
    // text searched twice for a "://" it lacks.
    bool scheme_left = s.find("://") != std::string_view::npos;
    for (std::size_t before = std::string_view::npos; s.size() != before;) {
        before = s.size();
        s = trim_white_space(s);
        if (scheme_left) {
            const std::size_t at = s.find("://");
            scheme_left = at != std::string_view::npos;
            if (scheme_left) s.remove_prefix(at + 3);
        }
        while (s.starts_with("www.")) s.remove_prefix(4);
        while (s.ends_with('/')) s.remove_suffix(1);
    }
    return std::string(s);
}

}  // namespace pm
