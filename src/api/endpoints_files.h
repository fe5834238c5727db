// Files fetched from the service rather than JSON records: a GET whose reply
// body is kept as bytes, read whole up to a size cap. A body over the cap is
// a failure, never a cut-off file passed on as good.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "api/api_error.h"
#include "api/context.h"
#include "api/http.h"

namespace pm {

// A reply body read to its end, or why not.
struct CappedBody {
    enum class End { complete, too_large, broken };
    End end = End::complete;
    std::string bytes;    // the whole body when complete, else empty
    std::string failure;  // the transfer's text when broken
};

// Reads the body of `reply`; stops as soon as it would exceed `cap` bytes.
CappedBody read_capped_body(HttpReply& reply, std::size_t cap);

// The largest file the service's downloads may send: 40 MiB.
inline constexpr std::size_t MAX_DOWNLOAD_BYTES = std::size_t{40} << 20;

// A file reply with a status below 400.
struct FileReply {
    int status = 0;
    bool has_content_type = false;
    std::string content_type;  // the Content-Type value as received
    std::string bytes;
};

// GET of `path` under the API base with "Accept" `accept` and, with a
// token, "Authorization" "Bearer <token>" and "X-PM-Token" (no language
// header, no body). A good
// reply is logged at INFO ("GET /invoices/7/pdf -> 200 (12 ms)", the path
// up to its "?"), failures are not logged. Network: no reply, or a body that
// broke off; Http: a status of 400 or more, from the error body; Decode: a
// body over MAX_DOWNLOAD_BYTES. In discovery mode the file is the discovery
// answerer's (status 200, no type), and nothing goes out.
// The token headers go only with a token, or always with `token_always`
// (then an empty token sends "Bearer " and an empty X-PM-Token).
ApiResult<FileReply> fetch_file(const ApiContext& context, std::string_view path, std::string_view accept,
                                std::string_view access_token, bool token_always = false);

// The bytes of fetch_file, its token headers sent even with an empty token.
ApiResult<std::string> api_download_file(const ApiContext& context, std::string_view path, std::string_view accept,
                                         std::string_view access_token);

}  // namespace pm
