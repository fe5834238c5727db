#include "api/records_majauto.h"

namespace pm {

PM_DEFINE_LIST_READERS(MajAutoSiteDto, majauto_site_dto)

}  // namespace pm
