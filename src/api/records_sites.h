// A website of the account as the service describes it (GET /sites, GET /sites/<id>).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "api/records_schema.h"

namespace pm {

struct SiteItem {
    std::int32_t id = 0;
    std::string url;
    std::string updated_at;  // RFC 3339 date-time of the last referencing update
    std::string title;
    std::string description;
    std::string updated_label;
    std::string created_label;
    std::string updated_ago;
    std::string status_label;
    std::string status;  // "auto" or "manuel", as sent
    bool maj_auto = false;
    bool maj_auto_active = false;
    std::optional<std::string> maj_auto_until_label;
    std::string screenshot_url;
    std::string domain;
    bool is_new = false;
    bool can_delete = false;
    std::optional<std::int32_t> keywords_count;
    std::vector<std::string> engines;  // engine keys
    std::int32_t nbr_maj = 0;
    std::string keywords_csv;  // one text, separators included
    bool operator==(const SiteItem&) const = default;
};

template <>
struct RecordDecl<SiteItem> {
    static constexpr std::string_view name = "SiteItem";
    static constexpr std::tuple fields{
        Field{"id", &SiteItem::id},
        Field{"url", &SiteItem::url},
        Field{"updated_at", &SiteItem::updated_at},
        Field{"title", &SiteItem::title},
        Field{"description", &SiteItem::description},
        Field{"updated_label", &SiteItem::updated_label},
        Field{"created_label", &SiteItem::created_label},
        Field{"updated_ago", &SiteItem::updated_ago},
        Field{"status_label", &SiteItem::status_label},
        Field{"status", &SiteItem::status},
        Field{"maj_auto", &SiteItem::maj_auto},
        Field{"maj_auto_active", &SiteItem::maj_auto_active},
        Field{"maj_auto_until_label", &SiteItem::maj_auto_until_label},
        Field{"screenshot_url", &SiteItem::screenshot_url},
        Field{"domain", &SiteItem::domain},
        Field{"is_new", &SiteItem::is_new},
        Field{"can_delete", &SiteItem::can_delete},
        Field{"keywords_count", &SiteItem::keywords_count},
        Field{"engines", &SiteItem::engines},
        Field{"nbr_maj", &SiteItem::nbr_maj},
        Field{"keywords_csv", &SiteItem::keywords_csv},
    };
};

PM_RECORD_READERS(SiteItem, site_item);
PM_LIST_READERS(SiteItem, site_item);
PM_FIELD_MATCHER(SiteItem, site_item)

}  // namespace pm
