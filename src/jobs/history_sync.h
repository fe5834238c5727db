// What the job-history synchronisation changes in the local history once
// the service has answered.
#pragma once

#include <string_view>
#include <vector>

#include "api/records_history.h"

namespace pm {

// The account's pending entries that the service accepted (same ts, kind,
// site and result; the detail is not compared) are pending no more. The
// account is compared trimmed. True when an entry changed.
bool mark_accepted_entries(std::vector<Entry>& entries, std::string_view account, const std::vector<Entry>& accepted);

}  // namespace pm
