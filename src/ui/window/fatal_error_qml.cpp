#include "ui/window/fatal_error_qml.h"

#include "app/crash_hook.h"

namespace pm {

void FatalError::end(const QString& what) const { fatal_error(what.toStdString()); }

}  // namespace pm
