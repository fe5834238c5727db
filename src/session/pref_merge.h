// The preferences that follow the account from one machine to another: the
// subset sent to the service, and the merge of the service's set into the
// local preferences (the service's values win, hidden-site lists united).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "api/records_prefs.h"
#include "app/prefs.h"

namespace pm {

// The account key of the hidden-site lists: the e-mail trimmed and lower-cased.
std::string prefs_account_key(std::string_view email);

// The complete subset of the local preferences for an account.
SyncPrefs build_sync_prefs(const Prefs& prefs, const std::string& account);

// How far the service's list may grow an account's hidden-site list: an
// entry longer than a site address gets is passed over, and once the list
// holds MAX_MERGED_HIDDEN_SITES no entry is added. Far more than anyone
// hides, and the file stays far below what its reader takes.
inline constexpr std::size_t MAX_MERGED_HIDDEN_SITES = 1000;
inline constexpr std::size_t MAX_HIDDEN_SITE_BYTES = 512;

// Merges what the service sent into the local preferences. True when the
// account's united hidden list holds as many entries as the service sent
// (nothing needs to go back for it).
bool merge_server_prefs(Prefs& prefs, const SyncPrefs& server, const std::string& account);

}  // namespace pm
