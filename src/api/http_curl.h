// libcurl as the program reaches it: the module pivomark-http.so beside the
// program, loaded with the first request of the process (by the HTTP
// client or the self-update's download), so that the start pays for none
// of it.
#pragma once

#include <string>

#include "app/result.h"
#include "modules/http_module.h"

namespace pm {

// The module's libcurl calls, libcurl set up once for the whole process;
// the reason when the module cannot be loaded, the same for the rest of
// the process.
const Result<const HttpModule*, std::string>& curl_calls();

}  // namespace pm
