#include "scene_handlers.h"

#include "wiring.h"

namespace pm {

void install_scene_handlers(AppWindow&, const HandlerContext&) {}

}  // namespace pm
