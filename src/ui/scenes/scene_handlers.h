// The discovery mode's scene player: drives the window into a prepared
// state of one screen, for pictures taken by an outside tool.
#pragma once

#include <string>
#include <vector>

#include "ui/window/app_window.h"
#include "demo/demo_scene_plan.h"
#include "app/handler_context.h"

namespace pm {

// No callback of the window starts a scene: scenes come from the command
// line only.
// Plays one scene on the UI thread: its first steps at once, the others on
// single-shot timers that do nothing once the window is gone.
void play_demo_scene(AppWindow& window, const HandlerContext& ctx, const std::string& scene);

// Carries out the steps of a plan, as play_demo_scene does.
void run_scene_steps(AppWindow& window, const HandlerContext& ctx, const std::vector<SceneStep>& steps);

// Carries out one action now. False when the window has nothing to do it
// with (a callback or property it does not have); the step is then logged
// and skipped.
bool run_scene_action(AppWindow& window, const HandlerContext& ctx, const SceneAction& action);

}  // namespace pm
