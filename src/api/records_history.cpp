#include "api/records_history.h"

namespace pm {

PM_DEFINE_LIST_READERS(HistoryItem, history_item)

}  // namespace pm
