#include "api/records_sites.h"

namespace pm {

PM_DEFINE_RECORD_READERS(SiteItem, site_item)
PM_DEFINE_LIST_READERS(SiteItem, site_item)

}  // namespace pm
