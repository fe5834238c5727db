// The untyped call: the reply body read as one JSON value of any type.
// Replies and records are written with designated initializers, naming only
// the members that matter.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/demo_hook.h"
#include "api/executors.h"
#include "exec_support.h"
#include "fake_api.h"

namespace pm {
namespace {

using fakeapi::FakeApi;
using nlohmann::json;

TEST(CallApiJson, ReturnsTheReplyOfAnyJsonType) {
    struct Case {
        std::string body;
        std::optional<json> value;  // nothing: a decode failure
        std::string text = {};
    };
    const std::string deep_127 = std::string(127, '[') + std::string(127, ']');
    const std::string deep_128 = std::string(128, '[') + std::string(128, ']');
    const std::vector<Case> cases = {
        {R"("bonjour")", json("bonjour")},
        {" 42 \n", json(42)},
        {"null", json(nullptr)},
        {R"({"b":1,"a":[true,{"d":null,"c":2.5}]})", json::parse(R"({"a":[true,{"c":2.5,"d":null}],"b":1})")},
        {R"({"k":1,"k":2})", json{{"k", 2}}},
        {deep_127, json::parse(deep_127)},
        {deep_128, std::nullopt, "Failed to read JSON: recursion limit exceeded at line 1 column 128"},
        {R"({"a":1}{"b":2})", std::nullopt, "Failed to read JSON: trailing characters at line 1 column 8"},
        {"", std::nullopt, "Failed to read JSON: EOF while parsing a value at line 1 column 0"},
        {R"({"a":[1,2)", std::nullopt, "Failed to read JSON: EOF while parsing a list at line 1 column 9"},
    };
    FakeApi server;
    const ApiContext ctx = test::context_for(server);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body.substr(0, 40));
        server.on("GET", "/chatbot", fakeapi::json(200, c.body));
        ApiResult<json> r = call_api_json(ctx, "GET", "/chatbot", "t");
        if (c.value) {
            ASSERT_TRUE(r) << describe_api_error(r.error());
            EXPECT_EQ(*r, *c.value);
            EXPECT_EQ(r->dump(), c.value->dump());
        } else {
            ASSERT_FALSE(r);
            EXPECT_EQ(r.error(), ApiError(ApiDecodeError{c.text}));
        }
    }
}

TEST(CallApiJson, InDiscoveryModeReturnsTheAnswerAndLogsNothing) {
    set_demo_answerer([](auto, std::string_view path, auto&) {
        return DemoAnswer(json{{"online", path == "/presence"}});
    });
    FakeApi server;
    const ApiContext ctx = test::demo_context_for(server);
    test::LogTail log;
    ApiResult<json> r = call_api_json(ctx, "GET", "/presence", "t");
    set_demo_answerer({});
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, (json{{"online", true}}));
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(server.request_count(), 0u);
}

}  // namespace
}  // namespace pm
