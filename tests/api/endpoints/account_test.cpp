// The account and preferences requests: what each sends, the preferences
// body and the reading of GET /prefs.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "api/endpoints_account.h"
#include "api/exec/exec_support.h"
#include "request_rows.h"
#include "test_support.h"

namespace pm {
namespace {

using fakeapi::FakeApi;
using test::reply_read;

TEST(AccountEndpoints, SendTheirMethodTargetAndBody) {
    test::ScopedLang lang("fr");
    FakeApi server;
    server.otherwise([](const fakeapi::Request&) { return fakeapi::json(200, "{}"); });
    const BillingDetails empty_billing;
    BillingDetails billing{"Durand", "Léa", "Boulangerie", "123", "0601", "+33", "1 rue", "75001", "Paris", "FR"};
    test::expect_requests(
        server, test::context_for(server),
        {
            {"company number prompt", [](auto& c) { return reply_read(get_numero_pro_etat(c, "t")); }, "GET",
             "/account/numero?lang=fr", std::nullopt},
            {"e-mail change",
             [](auto& c) { return reply_read(change_account_email(c, "t", {"pw \"1\"", "b@c.fr", "b@c.fr"})); },
             "POST", "/account/email",
             R"({"current_password":"pw \"1\"","new_email":"b@c.fr","new_email_confirm":"b@c.fr"})"},
            {"password change",
             [](auto& c) { return reply_read(change_account_password(c, "t", {"old", "new", ""})); }, "POST",
             "/account/password", R"({"current_password":"old","new_password":"new","new_password_confirm":""})"},
            {"billing, every field",
             [&](auto& c) { return reply_read(save_billing_details(c, "t", billing)); }, "POST", "/account/billing",
             R"({"clients_adresse":"1 rue","clients_code_postal":"75001","clients_nom":"Durand","clients_pays":"FR",)"
             R"("clients_prenom":"Léa","clients_siren":"123","clients_societe":"Boulangerie",)"
             R"("clients_telephone":"0601","clients_telephone_ind":"+33","clients_ville":"Paris"})"},
            {"billing, empty texts still sent",
             [&](auto& c) { return reply_read(save_billing_details(c, "t", empty_billing)); }, "POST",
             "/account/billing",
             R"({"clients_adresse":"","clients_code_postal":"","clients_nom":"","clients_pays":"","clients_prenom":"",)"
             R"("clients_siren":"","clients_societe":"","clients_telephone":"","clients_telephone_ind":"","clients_ville":""})"},
            {"preferences read", [](auto& c) { return reply_read(fetch_sync_prefs(c, "t")); }, "GET", "/prefs",
             std::nullopt},
            {"preferences write", [](auto& c) { return reply_read(push_sync_prefs(c, SyncPrefs{.dark = true}, "t")); },
             "PUT", "/prefs",
             R"({"compact":null,"dark":true,"notifications":null,"sidebar_collapsed":null,"sound_muted":null,"sound_volume":null})"},
        });
}

TEST(AccountEndpoints, ThePromptAsksInTheCurrentLanguage) {
    test::ScopedLang lang("ja");
    FakeApi server;
    server.on("GET", "/account/numero", fakeapi::json(200, R"({"ok":true,"required":true,"title":"T"})"));
    const ApiResult<NumeroProEtat> prompt = get_numero_pro_etat(test::context_for(server), "t");
    ASSERT_TRUE(prompt);
    EXPECT_TRUE(prompt->required);
    EXPECT_EQ(server.last_request().target, "/account/numero?lang=ja");
}

TEST(AccountEndpoints, PreferencesBody) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* name;
        SyncPrefs prefs;
        const char* body;
    } cases[] = {
        {"nothing set", {},
         R"({"compact":null,"dark":null,"notifications":null,"sidebar_collapsed":null,"sound_muted":null,"sound_volume":null})"},
        {"every field",
         {.dark = false, .compact = true, .sidebar_collapsed = false, .sound_muted = true, .sound_volume = 0.5f,
          .notifications = true, .lang = "de", .la_hidden = std::vector<std::string>{"b.fr", "a.fr"}},
         R"({"compact":true,"dark":false,"la_hidden":["b.fr","a.fr"],"lang":"de","notifications":true,)"
         R"("sidebar_collapsed":false,"sound_muted":true,"sound_volume":0.5})"},
        {"an empty hidden list is sent", {.la_hidden = std::vector<std::string>{}},
         R"({"compact":null,"dark":null,"la_hidden":[],"notifications":null,"sidebar_collapsed":null,"sound_muted":null,"sound_volume":null})"},
        {"0.35 widened", {.sound_volume = 0.35f},
         R"({"compact":null,"dark":null,"notifications":null,"sidebar_collapsed":null,"sound_muted":null,"sound_volume":0.3499999940395355})"},
        {"0.7 widened", {.sound_volume = 0.7f},
         R"({"compact":null,"dark":null,"notifications":null,"sidebar_collapsed":null,"sound_muted":null,"sound_volume":0.699999988079071})"},
        {"1 as a number with a fraction", {.sound_volume = 1.0f},
         R"({"compact":null,"dark":null,"notifications":null,"sidebar_collapsed":null,"sound_muted":null,"sound_volume":1.0})"},
        {"infinite volume", {.sound_volume = inf},
         R"({"compact":null,"dark":null,"notifications":null,"sidebar_collapsed":null,"sound_muted":null,"sound_volume":null})"},
        {"NaN volume", {.sound_volume = std::nanf("")},
         R"({"compact":null,"dark":null,"notifications":null,"sidebar_collapsed":null,"sound_muted":null,"sound_volume":null})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sync_prefs_body(c.prefs).dump(), c.body);
    }
}

TEST(AccountEndpoints, ReadingTheServicePreferences) {
    const struct {
        const char* reply;
        std::optional<PrefsResp> expected;  // nothing: a Decode error
    } cases[] = {
        {"{}", PrefsResp{}},
        {R"({"x":1,"found":true})", PrefsResp{.found = true}},
        {R"({"found":true,"prefs":{"dark":true,"sound_volume":0.25,"lang":null,"zz":[1]}})",
         PrefsResp{.found = true, .prefs = SyncPrefs{.dark = true, .sound_volume = 0.25f}}},
        {R"([true,[null,true]])", PrefsResp{.found = true, .prefs = SyncPrefs{.compact = true}}},
        {R"({"found":null})", std::nullopt},
        {R"({"found":true,"found":true})", std::nullopt},
        {R"({"found":true,"prefs":null})", PrefsResp{.found = true}},
        {R"({"prefs":null})", PrefsResp{}},
        {R"([true,null])", PrefsResp{.found = true}},
        {R"({"found":1})", std::nullopt},
        {R"([true,{},3])", std::nullopt},
        {R"("found")", std::nullopt},
        {R"({"found":true} x)", std::nullopt},
    };
    FakeApi server;
    const ApiContext ctx = test::context_for(server);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        server.on("GET", "/prefs", fakeapi::json(200, c.reply));
        const ApiResult<PrefsResp> read = fetch_sync_prefs(ctx, "t");
        if (c.expected) {
            ASSERT_TRUE(read) << describe_api_error(read.error());
            EXPECT_EQ(*read, *c.expected);
        } else {
            ASSERT_FALSE(read);
            EXPECT_TRUE(std::holds_alternative<ApiDecodeError>(read.error())) << describe_api_error(read.error());
        }
    }
}

}  // namespace
}  // namespace pm
