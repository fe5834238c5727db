// The assistant, support, SEO audit and history requests.
#include <gtest/gtest.h>

#include "api/endpoints_chat.h"
#include "api/exec/exec_support.h"
#include "request_rows.h"

namespace pm {
namespace {

using test::reply_read;

TEST(ChatEndpoints, SendTheirMethodTargetAndBody) {
    fakeapi::FakeApi server;
    server.otherwise([](const fakeapi::Request&) { return fakeapi::json(200, "{}"); });
    const Entry entry{.ts = "2025-03-01 10:00", .kind = "ping", .site = "a.fr", .result = "ok", .detail = "3 URL",
                      .account = "me@a.fr", .pending = true};
    test::expect_requests(
        server, test::context_for(server),
        {
            {"message", [](auto& c) { return reply_read(send_chat_message(c, "t", "c1", "Bonjour", "/sites")); },
             "POST", "/chatbot", R"({"message":"Bonjour","page_url":"/sites","session_id":"c1"})"},
            {"correction", [](auto& c) { return reply_read(edit_chat_message(c, "t", "c1", 12)); }, "POST",
             "/chatbot/edit", R"({"mid":12,"sid":"c1"})"},
            {"correction, negative id", [](auto& c) { return reply_read(edit_chat_message(c, "t", "c1", -1)); }, "POST",
             "/chatbot/edit", R"({"mid":-1,"sid":"c1"})"},
            {"rating, empty conversation id",
             [](auto& c) { return reply_read(send_chat_feedback(c, "t", {"", 5, -1})); }, "POST", "/chatbot/feedback",
             R"({"mid":5,"score":-1,"sid":""})"},
            {"support, empty text", [](auto& c) { return reply_read(post_support_message(c, "t", "")); }, "POST",
             "/support", R"({"message":""})"},
            {"audit without query", [](auto& c) { return reply_read(fetch_seo_audit(c, "t", "")); }, "GET",
             "/seostats", std::nullopt},
            {"audit query kept as it is",
             [](auto& c) { return reply_read(fetch_seo_audit(c, "t", "url=https%3A%2F%2Fa.fr&audit_url=x%20y")); },
             "GET", "/seostats?url=https%3A%2F%2Fa.fr&audit_url=x%20y", std::nullopt},
            {"history entry without account nor pending mark",
             [&](auto& c) { return reply_read(post_history_entry(c, "t", entry)); }, "POST", "/history",
             R"({"detail":"3 URL","kind":"ping","result":"ok","site":"a.fr","ts":"2025-03-01 10:00"})"},
        });
}

}  // namespace
}  // namespace pm
