// The job history discovery mode shows: seven finished jobs on the sample
// sites, dated back from now.
#pragma once

#include <string_view>
#include <vector>

#include "api/records_history.h"
#include "text/format.h"

namespace pm {

// Newest first, as the history page lists them, on the sample sites'
// addresses as the sites page shows them in `lang`.
std::vector<Entry> demo_history_entries(Instant now, std::string_view lang);

}  // namespace pm
