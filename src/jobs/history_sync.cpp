#include "jobs/history_sync.h"

#include <algorithm>

#include "text/unicode.h"

namespace pm {

bool mark_accepted_entries(std::vector<Entry>& entries, std::string_view account, const std::vector<Entry>& accepted) {
    const std::string_view key = trim_white_space(account);
    bool changed = false;
    for (Entry& e : entries) {
        if (!e.pending || e.account != key) continue;
        const bool taken = std::any_of(accepted.begin(), accepted.end(), [&](const Entry& a) {
            return a.ts == e.ts && a.kind == e.kind && a.site == e.site && a.result == e.result;
        });
        if (taken) e.pending = false, changed = true;
    }
    return changed;
}

}  // namespace pm
