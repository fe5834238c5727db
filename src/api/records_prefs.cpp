#include "api/records_prefs.h"

namespace pm {

PM_DEFINE_RECORD_READERS(SyncPrefs, sync_prefs)

}  // namespace pm
