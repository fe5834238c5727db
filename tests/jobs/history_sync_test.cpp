// The local job history after the service accepted some pending entries.
#include <gtest/gtest.h>

#include "jobs/history_sync.h"

namespace pm {
namespace {

Entry entry(const char* ts, const char* kind, const char* site, const char* result, const char* account,
            bool pending = true, const char* detail = "") {
    return Entry{ts, kind, site, result, detail, account, pending};
}

TEST(HistorySync, AcceptedEntriesArePendingNoMore) {
    const std::vector<Entry> accepted = {
        entry("2025-03-10 10:42", "new", "https://a.fr", "ok", "lea@exemple.fr", true, "autre détail"),
    };
    const struct {
        const char* name;
        Entry local;
        const char* account;
        bool pending_after;
    } cases[] = {
        {"same job, other detail", entry("2025-03-10 10:42", "new", "https://a.fr", "ok", "lea@exemple.fr"),
         " lea@exemple.fr ", false},
        {"another minute", entry("2025-03-10 10:43", "new", "https://a.fr", "ok", "lea@exemple.fr"),
         "lea@exemple.fr", true},
        {"another result", entry("2025-03-10 10:42", "new", "https://a.fr", "arrete", "lea@exemple.fr"),
         "lea@exemple.fr", true},
        {"the site written otherwise", entry("2025-03-10 10:42", "new", "a.fr", "ok", "lea@exemple.fr"),
         "lea@exemple.fr", true},
        {"another account's entry", entry("2025-03-10 10:42", "new", "https://a.fr", "ok", "zoe@exemple.fr"),
         "lea@exemple.fr", true},
    };
    for (const auto& c : cases) {
        std::vector<Entry> entries = {c.local};
        const bool changed = mark_accepted_entries(entries, c.account, accepted);
        EXPECT_EQ(entries[0].pending, c.pending_after) << c.name;
        EXPECT_EQ(changed, !c.pending_after) << c.name;
    }
}

}  // namespace
}  // namespace pm
