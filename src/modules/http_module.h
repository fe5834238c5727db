// libcurl, the HTTP client under the API and the self-update, built as the
// shared module pivomark-http.so: the table below hands out the libcurl
// calls the program makes, so that the program itself links neither
// libcurl nor what libcurl brings (HTTP/2, SSH, LDAP, Kerberos, ...). The
// program loads it with its first request; any thread may call it.
#pragma once

#include <curl/curl.h>

namespace pm {

inline constexpr const char* HTTP_MODULE_FILE = "pivomark-http.so";
inline constexpr const char* HTTP_MODULE_ENTRY = "pivomark_http_module";
// Raised whenever the table below changes.
inline constexpr int HTTP_MODULE_VERSION = 2;

// The libcurl functions of the same names. The two option setters take,
// after the option, a value of the type libcurl documents for it (long,
// curl_off_t, a pointer or a callback), as curl_easy_setopt does; the
// information getter a pointer to the type documented for the item.
struct HttpModule {
    int version;
    CURLcode (*global_init)(long flags);
    const char* (*easy_strerror)(CURLcode code);
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL* easy, CURLoption option, ...);
    CURLcode (*easy_perform)(CURL* easy);
    CURLcode (*easy_getinfo)(CURL* easy, CURLINFO info, ...);
    void (*easy_cleanup)(CURL* easy);
    curl_slist* (*slist_append)(curl_slist* list, const char* line);
    void (*slist_free_all)(curl_slist* list);
    CURLSH* (*share_init)();
    CURLSHcode (*share_setopt)(CURLSH* share, CURLSHoption option, ...);
    CURLSHcode (*share_cleanup)(CURLSH* share);
    CURLM* (*multi_init)();
    CURLMcode (*multi_add_handle)(CURLM* multi, CURL* easy);
    CURLMcode (*multi_remove_handle)(CURLM* multi, CURL* easy);
    CURLMcode (*multi_perform)(CURLM* multi, int* running);
    CURLMsg* (*multi_info_read)(CURLM* multi, int* queued);
    CURLMcode (*multi_poll)(CURLM* multi, curl_waitfd extra[], unsigned extra_count, int timeout_ms, int* ready);
    const char* (*multi_strerror)(CURLMcode code);
    CURLMcode (*multi_cleanup)(CURLM* multi);
    CURLU* (*url)();
    void (*url_cleanup)(CURLU* url);
    CURLUcode (*url_set)(CURLU* url, CURLUPart part, const char* text, unsigned flags);
    CURLUcode (*url_get)(CURLU* url, CURLUPart part, char** text, unsigned flags);
    void (*free)(void* text);
};

}  // namespace pm
