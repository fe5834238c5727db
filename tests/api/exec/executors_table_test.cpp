// Every typed request sends exactly its method, target and body, and reads
// its reply record.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "api/executors_account.h"
#include "api/executors_acks.h"
#include "api/executors_analytics.h"
#include "api/executors_sites.h"
#include "exec_support.h"
#include "fake_api.h"
#include "test_support.h"
#include "text/text.h"

namespace pm {
namespace {

using fakeapi::FakeApi;
using nlohmann::json;

struct Row {
    const char* name;
    // Makes the call and tells whether the reply was read.
    std::function<bool(const ApiContext&)> call;
    const char* method;
    const char* target;
    std::optional<std::string> body;  // as sent; nothing for a request without body
    bool with_token = true;
};

template <class T>
bool read(const ApiResult<T>& r) {
    if (!r) ADD_FAILURE() << describe_api_error(r.error());
    return r.ok();
}

// A new site's form as the new-referencing wizard hands it over.
json new_site_body() {
    return json{{"url", "https://boulangerie.example"},
                {"title", "Boulangerie"},
                {"description", "Pain au levain"},
                {"keywords", split_keywords("alpha, beta;gamma\n\n delta")},
                {"engines", json::array({"google"})}};
}

TEST(Executors, SendTheirMethodTargetAndBody) {
    AnalyticsQuery query;
    query.site = "mon site";
    query.limit = 50;
    query.sort_col = "date";
    const std::vector<Row> rows = {
        {"sign-in",
         [](auto& c) {
             return read(request_login(c, "/auth/login", "",
                                       json{{"email", "a@b.fr"}, {"password", "p"}, {"device_id", "pc"}}));
         },
         "POST", "/auth/login", R"({"device_id":"pc","email":"a@b.fr","password":"p"})", false},
        {"renewal", [](auto& c) { return read(request_login(c, "/auth/refresh", "", json{{"refresh_token", "r"}})); },
         "POST", "/auth/refresh", R"({"refresh_token":"r"})", false},
        {"impersonation",
         [](auto& c) { return read(request_login(c, "/admin/impersonate", "t", json{{"email", "client@b.fr"}})); },
         "POST", "/admin/impersonate", R"({"email":"client@b.fr"})"},
        {"profile", [](auto& c) { return read(fetch_me(c, "t")); }, "GET", "/me", std::nullopt},
        {"account", [](auto& c) { return read(fetch_account(c, "t")); }, "GET", "/account?lang=fr&region=FR",
         std::nullopt},
        {"company number prompt",
         [](auto& c) { return read(fetch_numero_pro_etat(c, "/account/numero?lang=fr", "t")); }, "GET",
         "/account/numero?lang=fr", std::nullopt},
        {"company number", [](auto& c) { return read(save_numero_pro(c, "t", "123 456 789")); }, "POST",
         "/account/numero?lang=fr", R"({"numero":"123 456 789"})"},
        {"sites", [](auto& c) { return read(fetch_sites(c, "t")); }, "GET", "/sites", std::nullopt},
        {"site", [](auto& c) { return read(fetch_site_detail(c, "/sites/42", "t")); }, "GET", "/sites/42",
         std::nullopt},
        {"new site", [](auto& c) { return read(request_referencing_start(c, "/sites", "t", new_site_body())); },
         "POST", "/sites",
         R"({"description":"Pain au levain","engines":["google"],"keywords":"alpha, beta, gamma, delta",)"
         R"("title":"Boulangerie","url":"https://boulangerie.example"})"},
        {"site update",
         [](auto& c) {
             return read(request_referencing_start(
                 c, "/sites/42/maj", "t",
                 json{{"title", "T"}, {"description", ""}, {"keywords", "a, b"}, {"engines", {"google", "bing"}}}));
         },
         "POST", "/sites/42/maj", R"({"description":"","engines":["google","bing"],"keywords":"a, b","title":"T"})"},
        {"process check", [](auto& c) { return read(fetch_process(c, "t", false)); }, "GET", "/process?advance=0",
         std::nullopt},
        {"process step", [](auto& c) { return read(fetch_process(c, "t", true)); }, "GET", "/process?advance=1",
         std::nullopt},
        {"pause", [](auto& c) { return read(request_ok(c, "POST", "/process/pause", "t", json{{"paused", true}})); },
         "POST", "/process/pause", R"({"paused":true})"},
        {"cancel",
         [](auto& c) { return read(request_ok(c, "POST", "/process/cancel", "t", json::object())); }, "POST",
         "/process/cancel", "{}"},
        {"site removal", [](auto& c) { return read(request_ok(c, "DELETE", "/sites/42", "t")); }, "DELETE",
         "/sites/42", std::nullopt},
        {"engines", [](auto& c) { return read(fetch_engines(c, "t")); }, "GET", "/engines", std::nullopt},
        {"ping tool", [](auto& c) { return read(fetch_ping_info(c, "t")); }, "GET", "/tools/ping", std::nullopt},
        {"ping start",
         [](auto& c) {
             return read(request_tool_start(c, "/tools/ping", "t",
                                            json{{"urls", "https://a.fr/\nhttps://a.fr/b"}, {"engines", {"google"}}}));
         },
         "POST", "/tools/ping", R"({"engines":["google"],"urls":"https://a.fr/\nhttps://a.fr/b"})"},
        {"sitemap start",
         [](auto& c) { return read(request_tool_start(c, "/tools/sitemap", "t", json{{"site_id", 12}})); }, "POST",
         "/tools/sitemap", R"({"site_id":12})"},
        {"tool step", [](auto& c) { return read(request_tool_step(c, "t")); }, "GET", "/tools/step", std::nullopt},
        {"forgotten password",
         [](auto& c) { return read(request_message(c, "/auth/password/forgot", "", json{{"email", "a@b.fr"}})); },
         "POST", "/auth/password/forgot", R"({"email":"a@b.fr"})", false},
        {"automatic update off",
         [](auto& c) { return read(request_titled_message(c, "/majauto/cancel", "t", json{{"url", "https://a.fr"}})); },
         "POST", "/majauto/cancel", R"({"url":"https://a.fr"})"},
        {"web link", [](auto& c) { return read(request_web_link(c, "t", json{{"action", "billing"}})); }, "POST",
         "/web/link", R"({"action":"billing"})"},
        {"presence", [](auto& c) { return read(call_api_json(c, "GET", "/presence", "t")); }, "GET", "/presence",
         std::nullopt},
        {"sign-out",
         [](auto& c) { return read(call_api_json(c, "POST", "/auth/logout", "t", json{{"refresh_token", "r"}})); },
         "POST", "/auth/logout", R"({"refresh_token":"r"})"},
        {"statistics", [query](auto& c) { return read(fetch_analytics_info(c, "t", query)); }, "GET",
         "/analytics?site=mon%20site&page=1&limit=50&sort_col=date&sort_dir=desc", std::nullopt},
        {"statistics status", [](auto& c) { return read(fetch_analytics_status(c, "t")); }, "GET",
         "/analytics/status", std::nullopt},
        {"alert settings", [](auto& c) { return read(request_analytics_alerts(c, "GET", "t")); }, "GET",
         "/analytics/alertes", std::nullopt},
        {"alert switch", [](auto& c) { return read(request_analytics_alerts(c, "PUT", "t", json{{"k1", false}})); },
         "PUT", "/analytics/alertes", R"({"k1":false})"},
        {"guardian", [](auto& c) { return read(request_gardien(c, "GET", "t")); }, "GET", "/analytics/gardien",
         std::nullopt},
        {"guardian re-activation",
         [](auto& c) { return read(request_gardien(c, "POST", "t", json{{"reactiver", "boulangerie.example"}})); },
         "POST", "/analytics/gardien", R"({"reactiver":"boulangerie.example"})"},
        {"automatic updates", [](auto& c) { return read(fetch_majauto_info(c, "t")); }, "GET", "/majauto",
         std::nullopt},
        {"support", [](auto& c) { return read(request_support_messages(c, "GET", "t")); }, "GET", "/support",
         std::nullopt},
        {"support message",
         [](auto& c) { return read(request_support_messages(c, "POST", "t", json{{"message", ""}})); }, "POST",
         "/support", R"({"message":""})"},
        {"admin status", [](auto& c) { return read(fetch_admin_status(c, "t")); }, "GET", "/admin/status",
         std::nullopt},
        {"admin live view", [](auto& c) { return read(fetch_admin_live(c, "t")); }, "GET", "/admin/live",
         std::nullopt},
        {"dashboard", [](auto& c) { return read(fetch_dashboard(c, "t")); }, "GET", "/me/dashboard", std::nullopt},
        {"history", [](auto& c) { return read(fetch_history(c, "t")); }, "GET", "/history", std::nullopt},
    };

    test::ScopedLang lang("fr");
    test::ScopedEnv lc_all("LC_ALL", std::nullopt), lc_messages("LC_MESSAGES", std::nullopt),
        lang_env("LANG", "fr_FR.UTF-8");
    FakeApi server;
    // A reply every record above reads: the required keys of the sign-in
    // and profile replies, nothing else.
    server.otherwise([](const fakeapi::Request& r) {
        if (r.path == "/me/dashboard") return fakeapi::json(200, R"({"dashboard":{}})");
        return fakeapi::json(200, R"({"tokens":{"access_token":"a"},"user":{}})");
    });
    const ApiContext ctx = test::context_for(server);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(row.call(ctx));
        const fakeapi::Request r = server.last_request();
        EXPECT_EQ(r.method, row.method);
        EXPECT_EQ(r.target, row.target);
        EXPECT_EQ(r.body, row.body.value_or(""));
        EXPECT_EQ(r.header("Content-Type"), row.body ? std::optional<std::string>("application/json") : std::nullopt);
        EXPECT_EQ(r.header("X-PM-Token"), row.with_token ? std::optional<std::string>("t") : std::nullopt);
        EXPECT_EQ(r.header("Authorization"), row.with_token ? std::optional<std::string>("Bearer t") : std::nullopt);
    }
}

TEST(Executors, TheAccountRequestCarriesTheLocaleRegion) {
    struct Case {
        std::optional<std::string> lc_all, lc_messages, lang;
        const char* target;
    };
    const std::vector<Case> cases = {
        {std::nullopt, std::nullopt, "fr_FR.UTF-8", "/account?lang=it&region=FR"},
        {"C.UTF-8", std::nullopt, "de_DE.UTF-8", "/account?lang=it&region=DE"},
        {"it_IT", std::nullopt, "en_GB", "/account?lang=it&region=IT"},
        {std::nullopt, "pt-BR", "en_us", "/account?lang=it&region=BR"},
        {std::nullopt, std::nullopt, "sr_RS@latin", "/account?lang=it&region=RS"},
        {std::nullopt, std::nullopt, "zh_Hant_TW", "/account?lang=it&region=TW"},
        {std::nullopt, std::nullopt, "es_419", "/account?lang=it&region="},
        // A value that is not UTF-8 is passed over: an overlong form, a
        // UTF-16 surrogate, a byte that never starts a character.
        {"\xC0\x80_FR", std::nullopt, "de_DE.UTF-8", "/account?lang=it&region=DE"},
        {std::nullopt, "\xED\xA0\x80_FR", "de_DE", "/account?lang=it&region=DE"},
        {"\xF5\x80\x80\x80_FR", std::nullopt, std::nullopt, "/account?lang=it&region="},
        {std::nullopt, std::nullopt, std::nullopt, "/account?lang=it&region="},
    };
    test::ScopedLang lang("it");
    FakeApi server;
    server.on("GET", "/account", fakeapi::json(200, "{}"));
    const ApiContext ctx = test::context_for(server);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        test::ScopedEnv a("LC_ALL", c.lc_all), b("LC_MESSAGES", c.lc_messages), d("LANG", c.lang);
        ASSERT_TRUE(fetch_account(ctx, "t"));
        EXPECT_EQ(server.last_request().target, c.target);
    }
}

}  // namespace
}  // namespace pm
