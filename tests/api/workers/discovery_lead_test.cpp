// The discovery mode's e-mail prompt: what is sent and how each answer ends.
#include <gtest/gtest.h>

#include "api/workers_lead.h"
#include "fake_api.h"
#include "log_watch.h"

namespace pm {
namespace {

using Outcome = DiscoveryLeadOutcome;

TEST(DiscoveryLead, SendsTheTrimmedAddressWithItsFourFixedKeys) {
    fakeapi::FakeApi server;
    server.on("POST", "/lead_decouverte.php", fakeapi::empty(204));
    test::LogWatch log;
    EXPECT_EQ(send_discovery_lead_task("  lea@exemple.fr \n", discovery_lead_url(server.base_url() + "/")),
              Outcome::sent);
    const fakeapi::Request r = server.last_request();
    EXPECT_EQ(r.body,
              R"({"consentement":true,"email":"lea@exemple.fr","os":"linux","source":"decouverte_rerezez","version":"14.0.6"})");
    EXPECT_EQ(r.header("Accept"), "application/json");
    EXPECT_EQ(r.header("Content-Type"), "application/json");
    EXPECT_FALSE(r.header("X-PM-Lang"));
    EXPECT_FALSE(r.header("X-PM-Token"));
    EXPECT_EQ(log.lines_starting("INFO découverte: adresse mail envoyée").size(), 1u);
}

TEST(DiscoveryLead, EachAnswerEndsItsOwnWay) {
    const struct {
        const char* name;
        fakeapi::Reply reply;
        Outcome outcome;
        const char* log_line;
    } cases[] = {
        {"consent missing", fakeapi::json(422, R"({"code":"consentement_requis"})"), Outcome::consent_required,
         "WARN découverte: envoi refusé (HTTP 422 consentement_requis)"},
        // What comes before the object does not hide its code.
        {"consent missing after a line feed", fakeapi::json(422, "\n{\"code\":\"consentement_requis\"}"),
         Outcome::consent_required, "WARN découverte: envoi refusé (HTTP 422 consentement_requis)"},
        {"consent missing after blanks", fakeapi::json(422, " \t\r\n{\"code\":\"consentement_requis\"}"),
         Outcome::consent_required, "WARN découverte: envoi refusé (HTTP 422 consentement_requis)"},
        {"consent missing after a byte-order mark",
         fakeapi::json(422, "\xEF\xBB\xBF\n{\"code\":\"consentement_requis\"}"), Outcome::consent_required,
         "WARN découverte: envoi refusé (HTTP 422 consentement_requis)"},
        {"address refused", fakeapi::json(422, R"({"code":"invalid_email"})"), Outcome::invalid_address,
         "WARN découverte: envoi refusé (HTTP 422 invalid_email)"},
        {"422 as HTML", fakeapi::html(422, "<p>non</p>"), Outcome::invalid_address,
         "WARN découverte: envoi refusé (HTTP 422 )"},
        {"code that is no text", fakeapi::json(422, R"({"code":5})"), Outcome::invalid_address,
         "WARN découverte: envoi refusé (HTTP 422 )"},
        {"too many", fakeapi::json(429, "{}"), Outcome::too_many_attempts, "WARN découverte: envoi refusé (HTTP 429 )"},
        {"server error", fakeapi::json(500, "{}"), Outcome::not_sent, "WARN découverte: envoi refusé (HTTP 500 )"},
        {"not found", fakeapi::html(404, ""), Outcome::not_sent, "WARN découverte: envoi refusé (HTTP 404 )"},
        // An answer outside 2xx took nothing, even without an error status.
        {"redirect without an address", fakeapi::empty(302), Outcome::not_sent,
         "WARN découverte: envoi refusé (HTTP 302 )"},
        {"not modified", fakeapi::empty(304), Outcome::not_sent, "WARN découverte: envoi refusé (HTTP 304 )"},
        {"sent with a body", fakeapi::json(200, R"({"ok":false})"), Outcome::sent,
         "INFO découverte: adresse mail envoyée"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fakeapi::FakeApi server;
        server.on("POST", "/lead_decouverte.php", c.reply);
        test::LogWatch log;
        EXPECT_EQ(send_discovery_lead_task("lea@exemple.fr", discovery_lead_url(server.base_url())), c.outcome);
        EXPECT_EQ(log.lines(), std::vector<std::string>{c.log_line});
    }
}

TEST(DiscoveryLead, NothingIsSentForABadAddressAndARefusedConnectionIsNotSent) {
    fakeapi::FakeApi server;
    EXPECT_EQ(send_discovery_lead_task("pas une adresse", discovery_lead_url(server.base_url())),
              Outcome::invalid_address);
    EXPECT_EQ(server.request_count(), 0u);
    test::LogWatch log;
    const std::string closed = "http://127.0.0.1:" + std::to_string(fakeapi::closed_port());
    EXPECT_EQ(send_discovery_lead_task("lea@exemple.fr", discovery_lead_url(closed)), Outcome::not_sent);
    EXPECT_EQ(log.lines_starting("WARN découverte: envoi impossible (").size(), 1u);
}

TEST(DiscoveryLead, ErrorTexts) {
    const struct {
        Outcome outcome;
        bool no_thanks;
        const char* text;
    } cases[] = {
        {Outcome::invalid_address, true, "Cette adresse mail ne semble pas valide."},
        {Outcome::consent_required, true, "Cochez la case pour recevoir les offres."},
        {Outcome::too_many_attempts, false,
         "Trop d'essais pour le moment. Réessayez dans quelques minutes, ou cliquez sur « Plus tard »."},
        {Outcome::too_many_attempts, true,
         "Trop d'essais pour le moment. Réessayez dans quelques minutes, ou cliquez sur « Non merci »."},
        {Outcome::not_sent, false, "Envoi impossible pour le moment. Réessayez, ou cliquez sur « Plus tard »."},
        {Outcome::not_sent, true, "Envoi impossible pour le moment. Réessayez, ou cliquez sur « Non merci »."},
    };
    for (const auto& c : cases) EXPECT_EQ(discovery_lead_error_text(c.outcome, c.no_thanks), c.text);
}

}  // namespace
}  // namespace pm
