// The discovery mode's sample sites under the UI language's domains.
#pragma once

#include <string>
#include <string_view>

namespace pm {

// While on (the discovery mode), `translate` also writes the French sample
// sites' domains as those of the UI language's sample sites; a real site
// at one of those addresses keeps its domain. Off at start; safe from any
// thread.
void set_sample_domains_translated(bool on);

// A site's own words (its title, its description) and the labels the
// service writes of it (its last sitemap) as the screens show
// them: as the service sent them, never through the catalogue, except while
// the discovery mode runs, where the sites are the French samples and read
// in the UI language (each time, so that a language switch rewrites them).
std::string site_own_words(std::string_view text);

}  // namespace pm
