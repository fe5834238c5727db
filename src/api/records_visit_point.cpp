#include "api/records_visit_point.h"

namespace pm {

PM_DEFINE_LIST_READERS(VisitPoint, visit_point)

}  // namespace pm
