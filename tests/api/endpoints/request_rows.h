// A table of requests: each row makes one call against the stand-in service
// and names the method, target and body it must have sent.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "api/api_error.h"
#include "api/context.h"
#include "fake_api.h"

namespace pm::test {

struct RequestRow {
    const char* name;
    // Makes the call; false when its reply was not read.
    std::function<bool(const ApiContext&)> call;
    const char* method;
    std::string target;
    std::optional<std::string> body;  // as sent; nothing for a request without body
};

template <class T>
bool reply_read(const ApiResult<T>& r) {
    if (!r) ADD_FAILURE() << describe_api_error(r.error());
    return r.ok();
}

// Runs every row against `server` (which must answer them all) and checks
// what each sent, the token headers included.
inline void expect_requests(const fakeapi::FakeApi& server, const ApiContext& context,
                            const std::vector<RequestRow>& rows) {
    for (const RequestRow& row : rows) {
        SCOPED_TRACE(row.name);
        const std::size_t before = server.request_count();
        EXPECT_TRUE(row.call(context));
        ASSERT_EQ(server.request_count(), before + 1);
        const fakeapi::Request r = server.last_request();
        EXPECT_EQ(r.method, row.method);
        EXPECT_EQ(r.target, row.target);
        EXPECT_EQ(r.body, row.body.value_or(""));
        EXPECT_EQ(r.header("Content-Type"), row.body ? std::optional<std::string>("application/json") : std::nullopt);
        EXPECT_EQ(r.header("X-PM-Token"), std::optional<std::string>("t"));
    }
}

}  // namespace pm::test
