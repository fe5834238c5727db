#include "ui/window/next_update.h"

#include <utility>

namespace pm {

NextUpdate::NextUpdate(QQuickItem* parent) : QQuickItem(parent) {}

void NextUpdate::request() {
    polish();
    if (pending_) return;
    pending_ = true;
    QMetaObject::invokeMethod(this, &NextUpdate::reach, Qt::QueuedConnection);
}

void NextUpdate::reach() {
    if (!std::exchange(pending_, false)) return;
    emit reached();
}

void NextUpdate::updatePolish() { reach(); }

}  // namespace pm
