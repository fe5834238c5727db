// The discovery mode's answerer: every API request made while the
// discovery flag is set is answered here, from the demo account, with the
// JSON the service would send or the HTTP failure it would cause, after the
// service's usual latency. Nothing leaves the process.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "api/demo_hook.h"
#include "demo/demo_state.h"

namespace pm {

// Answers one request (method "GET", "POST", "DELETE", ...; the path under
// the API base with its query; the body, null when there is none) from
// `state`, on the caller's thread: waits 20 ms for the paths that begin with
// "/process" and 260 ms for the others, then builds the reply under the
// state's lock. Fails only with HTTP errors.
DemoAnswer demo_respond(DemoState& state, std::string_view method, std::string_view path, const nlohmann::json& body);

// Makes the file replies (demo_file_reply) and demo_respond over the
// process's demo state the API's discovery-mode answerer.
void install_demo_answerer();

}  // namespace pm
