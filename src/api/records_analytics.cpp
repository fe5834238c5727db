#include "api/records_analytics.h"

namespace pm {

PM_DEFINE_LIST_READERS(AnalyticsStatusSite, analytics_status_site)
PM_DEFINE_LIST_READERS(LaAlerte, la_alerte)

}  // namespace pm
