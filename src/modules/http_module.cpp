// The libcurl calls the program makes, handed out as one table.
#include "modules/http_module.h"

namespace pm {
namespace {

constexpr HttpModule kModule{
    HTTP_MODULE_VERSION,
    &curl_global_init,
    &curl_easy_strerror,
    &curl_easy_init,
    &curl_easy_setopt,
    &curl_easy_perform,
    &curl_easy_getinfo,
    &curl_easy_cleanup,
    &curl_slist_append,
    &curl_slist_free_all,
    &curl_share_init,
    &curl_share_setopt,
    &curl_share_cleanup,
    &curl_multi_init,
    &curl_multi_add_handle,
    &curl_multi_remove_handle,
    &curl_multi_perform,
    &curl_multi_info_read,
    &curl_multi_poll,
    &curl_multi_strerror,
    &curl_multi_cleanup,
    &curl_url,
    &curl_url_cleanup,
    &curl_url_set,
    &curl_url_get,
    &curl_free,
};

}  // namespace
}  // namespace pm

extern "C" __attribute__((visibility("default"))) const pm::HttpModule* pivomark_http_module() { return &pm::kModule; }
