#include "api/http_curl.h"

#include "app/program_module.h"

namespace pm {

const Result<const HttpModule*, std::string>& curl_calls() {
    static const Result<const HttpModule*, std::string> calls = [] {
        Result<const HttpModule*, std::string> table =
            program_module_table<HttpModule>(HTTP_MODULE_FILE, HTTP_MODULE_ENTRY, HTTP_MODULE_VERSION);
        if (table && (*table)->global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            return Result<const HttpModule*, std::string>(std::string("libcurl : initialisation impossible"));
        return table;
    }();
    return calls;
}

}  // namespace pm
