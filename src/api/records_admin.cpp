#include "api/records_admin.h"

namespace pm {

PM_DEFINE_LIST_READERS(AdminLiveUser, admin_live_user)
PM_DEFINE_LIST_READERS(AdminLiveRun, admin_live_run)

ReadResult<std::optional<AdminPlatforms>> read_admin_platforms_json(JsonReader& reader) {
    return read_json<std::optional<AdminPlatforms>>(reader);
}

ReadResult<std::optional<AdminPlatforms>> read_admin_platforms_value(const nlohmann::json& value) {
    return read_json_value<std::optional<AdminPlatforms>>(value);
}

PM_DEFINE_RECORD_READERS(AdminLiveGroup, admin_live_group)
PM_DEFINE_RECORD_READERS(AdminLiveRunning, admin_live_running)
PM_DEFINE_LIST_READERS(GdLigne, gd_ligne)
PM_DEFINE_RECORD_READERS(GdStats, gd_stats)
PM_DEFINE_LIST_READERS(GdPoint, gd_point)
PM_DEFINE_LIST_READERS(GdPanne, gd_panne)
PM_DEFINE_LIST_READERS(GdSite, gd_site)
PM_DEFINE_LIST_READERS(GdReac, gd_reac)

}  // namespace pm
