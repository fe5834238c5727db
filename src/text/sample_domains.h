// The discovery mode's sample sites under the UI language's domains.
#pragma once

namespace pm {

// While on (the discovery mode), `translate` also writes the French sample
// sites' domains as those of the UI language's sample sites; a real site
// at one of those addresses keeps its domain. Off at start; safe from any
// thread.
void set_sample_domains_translated(bool on);

}  // namespace pm
