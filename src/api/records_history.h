// Job history: the service's copy (GET /history) and the entries of the
// local history file historique.json (a JSON array of Entry).
#pragma once

#include <string>
#include <vector>

#include "api/records_schema.h"

namespace pm {

struct HistoryItem {
    std::string ts;  // "%Y-%m-%d %H:%M" in its first 16 characters
    std::string kind;
    std::string site;
    std::string result;
    std::string detail;
    bool operator==(const HistoryItem&) const = default;
};

struct HistoryResp {
    bool stored = false;  // the service keeps a history for the account
    std::vector<HistoryItem> items;
    bool operator==(const HistoryResp&) const = default;
};

// One entry of the local job history.
struct Entry {
    std::string ts;
    std::string kind;
    std::string site;
    std::string result;
    std::string detail;
    std::string account;  // the signed-in user's e-mail address
    bool pending = true;  // not yet sent to the service; an entry without the key is pending
    bool operator==(const Entry&) const = default;
};

template <>
struct RecordDecl<HistoryItem> {
    static constexpr std::string_view name = "HistoryItem";
    static constexpr std::tuple fields{
        Field{"ts", &HistoryItem::ts},
        Field{"kind", &HistoryItem::kind},
        Field{"site", &HistoryItem::site},
        Field{"result", &HistoryItem::result},
        Field{"detail", &HistoryItem::detail},
    };
};

template <>
struct RecordDecl<HistoryResp> {
    static constexpr std::string_view name = "HistoryResp";
    static constexpr std::tuple fields{
        Field{"stored", &HistoryResp::stored},
        Field{"items", &HistoryResp::items},
    };
};

template <>
struct RecordDecl<Entry> {
    static constexpr std::string_view name = "Entry";
    static constexpr std::tuple fields{
        Field{"ts", &Entry::ts},
        Field{"kind", &Entry::kind},
        Field{"site", &Entry::site},
        Field{"result", &Entry::result},
        Field{"detail", &Entry::detail},
        Field{"account", &Entry::account},
        Field{"pending", &Entry::pending},
    };
};

PM_LIST_READERS(HistoryItem, history_item);
PM_FIELD_MATCHER(HistoryItem, history_item)

}  // namespace pm
