#include "api/records_dashboard.h"

namespace pm {

PM_DEFINE_LIST_READERS(ActivityDto, activity_dto)
PM_DEFINE_LIST_READERS(AlertDto, alert_dto)
PM_DEFINE_RECORD_READERS(DashboardData, dashboard_data)

}  // namespace pm
