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
    return strip_site_url(to_lower_full(trim_white_space(address)));
}

}  // namespace pm
