// The preferences kept in step with the service (GET and PUT /prefs, key
// `prefs`): every field may be absent or null and then reads as none.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "api/records_schema.h"

namespace pm {

struct SyncPrefs {
    std::optional<bool> dark;
    std::optional<bool> compact;
    std::optional<bool> sidebar_collapsed;
    std::optional<bool> sound_muted;
    std::optional<float> sound_volume;  // 0 to 1, not limited by the reader
    std::optional<bool> notifications;
    std::optional<std::string> lang;
    // Sites hidden in the visitor statistics, as bare addresses; an empty
    // list differs from none.
    std::optional<std::vector<std::string>> la_hidden;
    bool operator==(const SyncPrefs&) const = default;
};

template <>
struct RecordDecl<SyncPrefs> {
    static constexpr std::string_view name = "SyncPrefs";
    static constexpr std::tuple fields{
        Field{"dark", &SyncPrefs::dark},
        Field{"compact", &SyncPrefs::compact},
        Field{"sidebar_collapsed", &SyncPrefs::sidebar_collapsed},
        Field{"sound_muted", &SyncPrefs::sound_muted},
        Field{"sound_volume", &SyncPrefs::sound_volume},
        Field{"notifications", &SyncPrefs::notifications},
        Field{"lang", &SyncPrefs::lang},
        Field{"la_hidden", &SyncPrefs::la_hidden},
    };
};

PM_RECORD_READERS(SyncPrefs, sync_prefs);
PM_FIELD_MATCHER(SyncPrefs, sync_prefs)

}  // namespace pm
