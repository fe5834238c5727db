// The automatic-update service's view of the account (GET /majauto).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "api/records_schema.h"

namespace pm {

struct MajAutoSiteDto {
    std::int32_t id = 0;
    std::string url;
    std::string title;
    std::string last_maj;  // display texts
    std::string next_maj;
    bool active = false;
    std::string auto_until;
    std::string thumb;
    bool operator==(const MajAutoSiteDto&) const = default;
};

struct MajAutoInfo {
    std::vector<MajAutoSiteDto> sites;
    std::int32_t total_actifs = 0;
    std::int32_t total_inactifs = 0;
    bool operator==(const MajAutoInfo&) const = default;
};

template <>
struct RecordDecl<MajAutoSiteDto> {
    static constexpr std::string_view name = "MajAutoSiteDto";
    static constexpr std::tuple fields{
        Field{"id", &MajAutoSiteDto::id},
        Field{"url", &MajAutoSiteDto::url},
        Field{"title", &MajAutoSiteDto::title},
        Field{"last_maj", &MajAutoSiteDto::last_maj},
        Field{"next_maj", &MajAutoSiteDto::next_maj},
        Field{"active", &MajAutoSiteDto::active},
        Field{"auto_until", &MajAutoSiteDto::auto_until},
        Field{"thumb", &MajAutoSiteDto::thumb},
    };
};

template <>
struct RecordDecl<MajAutoInfo> {
    static constexpr std::string_view name = "MajAutoInfo";
    static constexpr std::tuple fields{
        Field{"sites", &MajAutoInfo::sites},
        Field{"total_actifs", &MajAutoInfo::total_actifs},
        Field{"total_inactifs", &MajAutoInfo::total_inactifs},
    };
};

PM_LIST_READERS(MajAutoSiteDto, majauto_site_dto);
PM_FIELD_MATCHER(MajAutoSiteDto, majauto_site_dto)
PM_FIELD_MATCHER(MajAutoInfo, majauto_info)

}  // namespace pm
