// The bare form of a site address, as the hidden-site lists of the
// visitor-statistics onboarding keep it, locally and on the service.
#pragma once

#include <string>
#include <string_view>

namespace pm {

// The text after the first "://" (all of it when there is none), without
// one leading lower-case "www.".
std::string_view without_scheme_and_www(std::string_view address);

// The address without white space around it, without what comes up to
// "://", a leading "www." and trailing "/"; case kept.
std::string strip_site_url(std::string_view address);

// The address without every leading "https://", then every leading
// "http://", then every leading "www." (each repeated one too); case kept.
std::string_view without_web_prefixes(std::string_view address);

// The host a job's screen shows for its site: without_web_prefixes, then
// without every trailing "/" (empty for an empty address).
std::string job_site_host(std::string_view address);

// The comparison key of a site for the hidden list: trimmed, lower-cased,
// then stripped once as strip_site_url does ("a://b://c" gives "b://c").
std::string onboarding_site_key(std::string_view address);

}  // namespace pm
