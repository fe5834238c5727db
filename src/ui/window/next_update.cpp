#include "ui/window/next_update.h"

namespace pm {

NextUpdate::NextUpdate(QQuickItem* parent) : QQuickItem(parent) {}

void NextUpdate::request() { polish(); }

void NextUpdate::updatePolish() { emit reached(); }

}  // namespace pm
