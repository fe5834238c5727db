// The discovery mode seen from the API client: with the flag set, requests
// are answered by the demo account through the one request path, and the
// service sees nothing and the log says nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "api/executors.h"
#include "api/records_login.h"
#include "demo/demo_fixture.h"
#include "fake_api.h"
#include "app/logger.h"
#include "test_support.h"

namespace pm::test {
namespace {

using namespace std::chrono_literals;

// Today's log file of the running program, or empty.
std::string todays_log(const std::string& folder) {
    std::ifstream in(folder + "/pm-desktop-" + utc_date_and_time().date + ".log", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct MeReply {
    UserProfile user;
};

}  // namespace
}  // namespace pm::test

template <>
struct pm::RecordDecl<pm::test::MeReply> {
    static constexpr std::string_view name = "MeReply";
    static constexpr std::tuple fields{Field{"user", &pm::test::MeReply::user, Presence::required}};
};

namespace pm::test {
namespace {

class Transport : public DemoFixture {
protected:
    // The program logs into a private configuration folder from the first
    // test of the suite on.
    static void SetUpTestSuite() {
        config_ = new TempDir;
        ScopedEnv env("XDG_CONFIG_HOME", config_->path());
        start_logging();
        log_folder_ = *log_folder();
    }
    static void TearDownTestSuite() {
        delete config_;
        config_ = nullptr;
    }
    static std::string todays_log() { return test::todays_log(log_folder_); }
    static inline TempDir* config_ = nullptr;
    static inline std::string log_folder_;

    fakeapi::FakeApi server;
    ApiContext context = new_api_client(server.base_url());

    void SetUp() override {
        server.on("GET", "/me", fakeapi::json(200, R"({"ok":true,"user":{"email":"someone@service.example"}})"));
        context.demo = true;
        set_demo_answerer([this](std::string_view method, std::string_view path, const nlohmann::json& body) {
            return demo_respond(state, method, path, body);
        });
    }
    void TearDown() override { set_demo_answerer({}); }
};

TEST_F(Transport, WithTheFlagSetNoRequestIsSentAndNoLineLogged) {
    const std::string log_before = todays_log();

    ApiResult<MeReply> me = api_request<MeReply>(context, "GET", "/me?lang=fr", "token-value");
    ASSERT_TRUE(me.ok());
    EXPECT_EQ(me->user.prenom, "Elvane");
    EXPECT_EQ(me->user.sites_count, 5);

    ApiResult<nlohmann::json> saved = call_api_json(context, "POST", "/account/billing", "token-value",
                                                    nlohmann::json{{"clients_nom", "Roux"}, {"clients_prenom", "Léa"}});
    ASSERT_TRUE(saved.ok());
    ASSERT_TRUE(state.billing_override.has_value());
    EXPECT_EQ((*state.billing_override)["nom"], "Roux");

    ApiResult<nlohmann::json> refused = call_api_json(context, "POST", "/account/email", "token-value", nlohmann::json::object());
    ASSERT_FALSE(refused.ok());
    const ApiHttpError* http = http_error(refused.error());
    ASSERT_NE(http, nullptr);
    EXPECT_EQ(http->status, 422);
    EXPECT_EQ(http->code, "validation_error");

    EXPECT_EQ(server.request_count(), 0u);
    EXPECT_EQ(todays_log(), log_before);
    EXPECT_EQ(waits, (std::vector<std::chrono::nanoseconds>{260ms, 260ms, 260ms}));

    // The same request without the flag reaches the service and its log line.
    context.demo = false;
    ASSERT_TRUE(api_request<MeReply>(context, "GET", "/me", "token-value").ok());
    EXPECT_EQ(server.request_count(), 1u);
    EXPECT_NE(todays_log(), log_before);
}

TEST_F(Transport, AnUnknownEndpointComesBackAsTheCallsHttpError) {
    ApiResult<nlohmann::json> reply = call_api_json(context, "GET", "/history?page=2", "token-value");
    ASSERT_FALSE(reply.ok());
    const ApiHttpError* http = http_error(reply.error());
    ASSERT_NE(http, nullptr);
    EXPECT_EQ(http->status, 404);
    EXPECT_EQ(http->message, "Unknown endpoint: /history");
    EXPECT_EQ(server.request_count(), 0u);
}

TEST(InstalledAnswerer, AnswersFromTheProcessDemoAccount) {
    install_demo_answerer();
    const DemoAnswer answer = demo_answer("GET", "/tools/step", nullptr);
    set_demo_answerer({});
    ASSERT_TRUE(std::holds_alternative<nlohmann::json>(answer));
    EXPECT_EQ(std::get<nlohmann::json>(answer), (nlohmann::json{{"ok", true}, {"web_only", true}}));
}

}  // namespace
}  // namespace pm::test
