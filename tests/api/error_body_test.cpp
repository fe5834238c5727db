#include <gtest/gtest.h>

#include "api/records_error_body.h"
#include "record_forms.h"

namespace pm {
namespace {

TEST(ErrorBody, EveryKeyReadsIntoItsField) {
    expect_full_record<ApiErrorBody>(
        R"({"error":"conflict","message":"Site déjà présent","code":"duplicate_site",
            "errors":["url: déjà utilisée"],"duplicate_site_id":-4})",
        ApiErrorBody{"conflict", "Site déjà présent", "duplicate_site",
                     std::vector<std::string>{"url: déjà utilisée"}, -4});
}

TEST(ErrorBody, ReadsWhatItCanAndNeverFails) {
    struct Case {
        std::string body;
        ApiErrorBody expected;
    };
    const Case cases[] = {
        {R"({"code":"forbidden","message":"Accès refusé","trace":{"a":[1]}})",
         {.message = "Accès refusé", .code = "forbidden"}},
        {R"({"error":"not_found","code":null,"errors":null})", {.error = "not_found"}},
        {R"({"errors":[]})", {.errors = std::vector<std::string>{}}},
        {R"(["e","m"])", {.error = "e", .message = "m"}},
        // A byte-order mark or blanks before the record.
        {"\xEF\xBB\xBF{\"code\":\"forbidden\"}", {.code = "forbidden"}},
        {"\n  {\"code\":\"forbidden\"}", {.code = "forbidden"}},
        {"\xEF\xBB{\"code\":\"forbidden\"}", {}},  // a mark's beginning only
        {"\xEF\xBB\xBF\xEF\xBB\xBF{\"code\":\"forbidden\"}", {}},  // one mark, not two
        // Anything that is not such a record gives every member absent.
        {"", {}},
        {"   ", {}},
        {"<html><body>502 Bad Gateway</body></html>", {}},
        {R"({"code":"a","code":"b"})", {}},
        {R"({"code":404})", {}},
        {R"({"duplicate_site_id":2147483648})", {}},
        {R"({"errors":["a",1]})", {}},
        {R"({"message":"m"} trailing)", {}},
        {R"("just a text")", {}},
        {R"({"message":"cut)", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(read_api_error_body(c.body), c.expected) << c.body;
        EXPECT_EQ(read_api_error_body(chunked(c.body, 3)), c.expected) << c.body;
    }
    bool first = true;
    auto broken = [&]() -> JsonChunk {
        if (!first) return {{}, "Connection reset by peer"};
        first = false;
        return {R"({"code":"x")", {}};
    };
    EXPECT_EQ(read_api_error_body(JsonSource(broken)), ApiErrorBody{});
}

}  // namespace
}  // namespace pm
