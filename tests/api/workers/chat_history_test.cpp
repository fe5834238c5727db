// The chat send's one retry on the current conversation, and the history
// sync: one POST per pending entry, then the read, never across accounts.
#include <gtest/gtest.h>

#include <atomic>

#include "api/workers_chat.h"
#include "jobs/local_history.h"
#include "session/session_support.h"
#include "ui/jobs/history_results.h"
#include "ui/session/session_results.h"
#include "ui/window/ui_state.h"
#include "ui/window/ui_thread_state.h"

namespace pm {
namespace {

using fakeapi::FakeApi;

std::uint64_t epoch_of(const HandlerContext& ctx) { return session_epoch(*ctx.session); }

std::vector<fakeapi::Request> requests_to(const FakeApi& server, const std::string& path) {
    std::vector<fakeapi::Request> out;
    for (const fakeapi::Request& r : server.requests())
        if (r.path == path) out.push_back(r);
    return out;
}

TEST(ChatSend, RefusedConversationIsRetriedOnceOnTheCurrentOne) {
    const struct {
        const char* name;
        std::string conversation;
        std::vector<int> statuses;  // the service's answers to POST /chatbot, in turn
        bool renewal;               // the first answer is 401 and the tokens are renewed
        std::vector<std::string> sent_ids;
        int final_status;  // 0: success
        bool restarted;    // the outcome says the current conversation answered
    } cases[] = {
        {"refused conversation", "c1", {403, 200}, false, {"c1", ""}, 0, true},
        {"no conversation id: no retry", "", {403}, false, {""}, 403, false},
        {"refused again: no third send", "c1", {403, 403}, false, {"c1", ""}, 403, true},
        {"refused after a renewal", "c1", {401, 403, 200}, true, {"c1", "c1", ""}, 0, true},
        {"another failure: no retry", "c1", {500}, false, {"c1"}, 500, false},
        {"answered at once", "c1", {200}, false, {"c1"}, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeApi server;
        auto answers = std::make_shared<std::atomic<std::size_t>>(0);
        const std::vector<int> statuses = c.statuses;
        server.on("POST", "/chatbot", [answers, statuses](const fakeapi::Request&) {
            const int status = statuses.at(std::min(answers->fetch_add(1), statuses.size() - 1));
            return fakeapi::json(status, status < 400 ? R"({"response":"ok"})" : R"({"code":"x"})");
        });
        server.on("POST", "/auth/refresh", fakeapi::json(200, test::login_reply("t2", "r2")));
        const HandlerContext ctx = test::context_for_server(server, "t1", "r1");
        test::LogWatch log;
        const ChatSendOutcome outcome = send_chat_message_task(ctx, epoch_of(ctx), c.conversation, "Bonjour", "/");
        const ApiResult<nlohmann::json>& answer = outcome.reply;
        EXPECT_EQ(outcome.restarted, c.restarted);

        std::vector<std::string> sent;
        for (const fakeapi::Request& r : requests_to(server, "/chatbot"))
            sent.push_back(nlohmann::json::parse(r.body).at("session_id").get<std::string>());
        EXPECT_EQ(sent, c.sent_ids);
        EXPECT_EQ(requests_to(server, "/auth/refresh").size(), c.renewal ? 1u : 0u);
        const std::size_t warnings = log.lines_starting("WARN chatbot: conversation refusée").size();
        EXPECT_EQ(warnings, c.sent_ids.size() - (c.renewal ? 2 : 1));
        if (c.final_status == 0) {
            EXPECT_TRUE(answer);
        } else {
            ASSERT_FALSE(answer);
            ASSERT_TRUE(http_error(answer.error()));
            EXPECT_EQ(http_error(answer.error())->status, c.final_status);
        }
    }
}

Entry entry(const char* ts) { return Entry{.ts = ts, .kind = "ping", .site = "a.fr", .result = "ok", .account = "me"}; }

TEST(HistorySync, OnePostPerEntryThenTheRead) {
    const struct {
        const char* name;
        std::vector<Entry> pending;
        std::string refused_ts;  // the entry the service answers 500
        std::vector<std::string> accepted;
    } cases[] = {
        {"nothing pending", {}, "", {}},
        {"three entries, the second refused", {entry("1"), entry("2"), entry("3")}, "2", {"1", "3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeApi server;
        const std::string refused = c.refused_ts;
        server.on("POST", "/history", [refused](const fakeapi::Request& r) {
            const bool refuse = nlohmann::json::parse(r.body).at("ts") == refused;
            return fakeapi::json(refuse ? 500 : 200, "{}");
        });
        server.on("GET", "/history", fakeapi::json(200, R"({"stored":true})"));
        const HandlerContext ctx = test::context_for_server(server, "t", "r");
        const HistorySyncOutcome out = sync_job_history_task(ctx, epoch_of(ctx), "me", c.pending);

        std::vector<std::string> accepted;
        for (const Entry& e : out.accepted) accepted.push_back(e.ts);
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(out.account, "me");
        EXPECT_EQ(requests_to(server, "/history").size(), c.pending.size() + 1);
        EXPECT_EQ(server.last_request().method, "GET");
        ASSERT_TRUE(out.history);
        EXPECT_TRUE(out.history->stored);
    }
}

TEST(HistorySync, SendsNothingWithoutASession) {
    FakeApi server;
    const HandlerContext ctx = test::context_for_server(server);
    const HistorySyncOutcome out = sync_job_history_task(ctx, epoch_of(ctx), "me", {entry("1"), entry("2")});
    EXPECT_EQ(server.request_count(), 0u);
    EXPECT_TRUE(out.accepted.empty());
    ASSERT_FALSE(out.history);
    EXPECT_TRUE(std::holds_alternative<ApiSessionError>(out.history.error()));
}

TEST(HistorySync, StopsWhenTheSessionChangesAccount) {
    FakeApi server;
    HandlerContext ctx = test::context_for_server(server, "t", "r");
    const std::uint64_t epoch = epoch_of(ctx);
    // While the first entry travels the user signs out and another account
    // signs in: that request stops, its entry stays to send again, and no
    // other entry goes out.
    server.on("POST", "/history", [session = ctx.session](const fakeapi::Request&) {
        auto lock = lock_session(*session);
        begin_session(session->value, StoredSession{"other", "other-r", "autre@b.fr", "", ""});
        return fakeapi::json(200, "{}");
    });
    const HistorySyncOutcome out = sync_job_history_task(ctx, epoch, "me", {entry("1"), entry("2"), entry("3")});
    EXPECT_EQ(server.request_count(), 1u);
    EXPECT_TRUE(out.accepted.empty());
    ASSERT_FALSE(out.history);
    EXPECT_TRUE(std::holds_alternative<ApiSessionError>(out.history.error()));
}

// A sync whose reply comes after the window moved to another account still
// clears the entries the service took, merges nothing and leaves the shown
// list alone.
class HistorySyncWindow : public test::ServerWindowFixture {
protected:
    HistorySyncWindow() : test::ServerWindowFixture("t", "r") {}
    void TearDown() override { save_local_history({}); }
};

TEST_F(HistorySyncWindow, AReplyAfterAnAccountChangeOnlyClearsTheSentEntries) {
    ui().set_user_email("lea@exemple.fr");
    save_local_history({{"2026-03-12 10:00", "new", "fleuriste.fr", "ok", "", "lea@exemple.fr", true}});
    ui_thread_state().history = {};
    ui().history_rows_list().replace({});
    show_session_epoch(ctx, session_epoch(*ctx.session));
    server.on("POST", "/history", fakeapi::json(200, "{}"));
    server.on("GET", "/history", [ctx = ctx](const fakeapi::Request&) {
        {
            auto lock = lock_session(*ctx.session);
            begin_session(ctx.session->value, StoredSession{"a2", "r2", "paul@exemple.fr", "Paul", ""});
        }
        show_session_epoch(ctx, session_epoch(*ctx.session));
        return fakeapi::json(200, R"({"stored":true,"items":[{"ts":"2026-03-13 09:00","kind":"ping",)"
                                  R"("site":"autre.fr","result":"ok","detail":""}]})");
    });
    sync_job_history(*window, ctx);
    ASSERT_TRUE(test::run_events_until([] {
        const std::vector<Entry> file = read_local_history();
        return file.size() == 1 && !file[0].pending;
    }));
    test::drain_events();
    EXPECT_EQ(read_local_history().size(), 1u) << "nothing merged";
    EXPECT_EQ(ui().history_rows_list().rows().size(), 0u) << "the shown list is not rebuilt";
}

}  // namespace
}  // namespace pm
