// The discovery-mode answerer's entry: its waits, its routing and error
// replies, the foreign sample domains of paths and bodies, and a demo
// account that outlives sign-out and never touches the disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "api/executors.h"
#include "demo/demo_fixture.h"
#include "test_support.h"
#include "demo/demo_sites.h"
#include "text/text.h"
#include "text/translate.h"

namespace pm::test {
namespace {

using namespace std::chrono_literals;
using Router = DemoFixture;

TEST_F(Router, WaitsTwentyMillisecondsForProcessPathsAndTwoHundredSixtyOtherwise) {
    const struct {
        const char* method;
        const char* path;
        std::chrono::nanoseconds wait;
    } cases[] = {
        {"GET", "/process?advance=1", 20ms},
        {"POST", "/process/pause", 20ms},
        {"POST", "/process/cancel", 20ms},
        {"GET", "/processes", 20ms},
        {"GET", "/me", 260ms},
        {"GET", "/sites/101", 260ms},
        {"POST", "/auth/login", 260ms},
        {"GET", "/me/process", 260ms},
    };
    for (const auto& c : cases) {
        waits.clear();
        ask(c.method, c.path);
        EXPECT_EQ(waits, std::vector<std::chrono::nanoseconds>{c.wait}) << c.method << " " << c.path;
    }
}

TEST(RouterLock, TheWaitComesBeforeTheLockSoShortCallsOverlap) {
    std::vector<bool> lock_was_free;
    DemoState* seen = nullptr;
    DemoState state{DemoClock{[] { return DEMO_NOW; },
                              [&](std::chrono::nanoseconds) {
                                  const bool free = seen->lock.try_lock();
                                  if (free) seen->lock.unlock();
                                  lock_was_free.push_back(free);
                              }}};
    seen = &state;
    demo_respond(state, "GET", "/me", nullptr);
    EXPECT_EQ(lock_was_free, std::vector<bool>{true});
}

TEST_F(Router, UnroutedRequestsAreUnknownEndpointsNamingTheRouteWithoutItsQuery) {
    const struct {
        const char* method;
        const char* path;
        const char* route;
    } cases[] = {
        {"GET", "/me/", "/me/"},                      // a trailing slash is another path
        {"POST", "/me", "/me"},                       // a route serves only its method
        {"GET", "/ME", "/ME"},                        // case-sensitive
        {"GET", "/history?kind=all", "/history"},     // answered by the service, not here
        {"GET", "/prix?lang=en", "/prix"},            // the invoice download asks the service itself
        {"POST", "/auth/login", "/auth/login"},
        {"POST", "/auth/refresh", "/auth/refresh"},
        {"GET", "/prefs", "/prefs"},
        {"GET", "/presence", "/presence"},
        {"GET", "/analytics/gardien", "/analytics/gardien"},  // the service's site guardian
        {"POST", "/analytics/gardien", "/analytics/gardien"},
        {"DELETE", "/analytics/gardien", "/analytics/gardien"},
        {"GET", "/analytics/alertes", "/analytics/alertes"},  // and its e-mail alerts
        {"PUT", "/analytics/alertes", "/analytics/alertes"},
        {"GET", "/analytics/carte?jours=30", "/analytics/carte"},  // the live map
        {"POST", "/admin/impersonate", "/admin/impersonate"},
        {"GET", "/processes", "/processes"},
        {"PUT", "/sites/101", "/sites/101"},          // a known site, an unsupported method
        {"GET", "/sites/101/maj", "/sites/101/maj"},  // a known site, an unsupported sub-path
        {"GET", "", ""},
    };
    for (const auto& c : cases) {
        const ApiHttpError e = refused(c.method, c.path);
        EXPECT_EQ(e.status, 404) << c.path;
        EXPECT_EQ(e.code, "not_found") << c.path;
        EXPECT_EQ(e.message, std::string("Unknown endpoint: ") + c.route) << c.method << " " << c.path;
        EXPECT_TRUE(e.errors.empty());
        EXPECT_EQ(e.duplicate_site_id, 0);
    }
}

TEST_F(Router, AnUnknownSiteIsNotFoundWhateverTheMethodOrSubPath) {
    for (const char* path : {"/sites/999", "/sites/", "/sites/abc", "/sites/101abc", "/sites/2147483648",
                             "/sites/999/maj", "/sites/-101"}) {
        for (const char* method : {"GET", "PUT", "POST", "DELETE"}) {
            const ApiHttpError e = refused(method, path);
            EXPECT_EQ(e.status, 404) << method << " " << path;
            EXPECT_EQ(e.code, "not_found");
            EXPECT_EQ(e.message, "Site not found.") << method << " " << path;
        }
    }
}

TEST_F(Router, ASiteIdMayCarryASign) {
    EXPECT_EQ(ok("GET", "/sites/+101")["site"]["id"], 101);
    EXPECT_EQ(ok("GET", "/sites/0101")["site"]["id"], 101);
}

TEST_F(Router, QueryParametersOnlyMatterWhereARouteReadsThem) {
    EXPECT_EQ(ok("GET", "/me?x=1"), ok("GET", "/me"));
    // The query ends at a second "?".
    EXPECT_EQ(ok("GET", "/emails?q=conseil?q=alerte")["total"], 0);
    EXPECT_EQ(ok("GET", "/emails?q=alerte?q=conseil")["total"], 1);
}

TEST_F(Router, ForeignSampleDomainsInPathAndBodyAreTakenAsTheFrenchOnes) {
    // The English law-firm domain in a search finds the French subject.
    const nlohmann::json found = ok("GET", "/emails?q=" + std::string(DEMO_DOMAINS[2][1]));
    EXPECT_EQ(found["total"], 1);

    ok("POST", "/account/billing",
       {{"clients_nom", "Tervac"},
        {"clients_prenom", "Elvane"},
        {"clients_adresse", "chez " + std::string(DEMO_DOMAINS[0][6])}});
    EXPECT_EQ(ok("GET", "/account")["account"]["adresse"], "chez " + std::string(DEMO_DOMAINS[0][0]));
}

// In a language with sample domains of its own, every reply names each
// sample site by that language's address, so the sites list, the audit, the
// e-mails, the support messages and the assistant show one address per
// site; the messages that name a site still read in that language.
TEST_F(Router, RepliesNameTheSampleSitesByTheLanguagesAddresses) {
    const std::string bakery = "?url=" + demo_site_address(DemoTrade::bakery, "fr");
    const struct {
        const char* method;
        std::string path;
        nlohmann::json body;
        DemoTrade named;
    } replies[] = {
        {"GET", "/sites", nullptr, DemoTrade::garage},
        {"GET", "/sites/103", nullptr, DemoTrade::law_firm},
        {"GET", "/me/dashboard", nullptr, DemoTrade::bakery},
        {"GET", "/emails", nullptr, DemoTrade::law_firm},
        {"GET", "/support", nullptr, DemoTrade::yoga},
        {"GET", "/seostats" + bakery, nullptr, DemoTrade::bakery},
        {"POST", "/chatbot", {{"message", "Optimise mon titre"}, {"page_url", ""}}, DemoTrade::bakery},
    };
    for (std::string_view lang : {"de", "he", "ja"}) {
        ScopedLang scoped{std::string(lang)};
        for (const auto& r : replies) {
            const std::string text = ok(r.method, r.path, r.body).dump();
            for (const auto& domains : DEMO_DOMAINS)
                EXPECT_EQ(text.find(domains[0]), std::string::npos) << lang << " " << r.path << ": " << domains[0];
            EXPECT_NE(text.find(demo_site_domain(r.named, lang)), std::string::npos) << lang << " " << r.path;
        }
        const nlohmann::json sites = ok("GET", "/sites")["sites"];
        for (const nlohmann::json& site : sites) {
            const auto trade = static_cast<DemoTrade>(site["id"].get<int>() - 101);
            EXPECT_EQ(site["url"], demo_site_address(trade, lang)) << lang;
            EXPECT_EQ(site["domain"], demo_site_domain(trade, lang)) << lang;
        }
        // The user's sample lines, shown as written, come in the language.
        const nlohmann::json support = ok("GET", "/support");
        for (std::size_t i = 0; i < state.support_messages.size(); ++i) {
            const std::string said = support["messages"][i]["text"].get<std::string>();
            if (!state.support_messages[i].from_support)
                EXPECT_EQ(said, demo_domain_for_lang(lang, translate_for_language(state.support_messages[i].text, lang)))
                    << lang << ": " << said;
        }
    }
}

TEST_F(Router, ABodyThatIsNotAnObjectReadsAsMissingKeys) {
    for (const nlohmann::json& body : {nlohmann::json::array({1, 2}), nlohmann::json("text"), nlohmann::json(7)}) {
        const ApiHttpError e = refused("POST", "/account/billing", body);
        EXPECT_EQ(e.status, 422);
        EXPECT_EQ(e.errors, (std::vector<std::string>{"Merci d’indiquer votre nom.", "Merci d’indiquer votre prénom."}));
    }
}

TEST_F(Router, SignOutChangesNothing) {
    ok("POST", "/account/billing", {{"clients_nom", "Vidal"}, {"clients_prenom", "Inès"}});
    ok("GET", "/support");
    const nlohmann::json before = ok("GET", "/account");
    EXPECT_EQ(ok("POST", "/auth/logout"), (nlohmann::json{{"ok", true}}));
    EXPECT_EQ(ok("GET", "/account"), before);
    EXPECT_EQ(ok("GET", "/support")["messages"].size(), 6u);
}

TEST(ProcessDemoState, IsOneAccountForTheWholeRun) {
    DemoState& first = process_demo_state();
    DemoState& again = process_demo_state();
    EXPECT_EQ(&first, &again);
}

// Everything the discovery mode answers, in one run, against a private home.
TEST(DemoWithoutDisk, ARunOfRequestsWritesNoFile) {
    TempDir home;
    ScopedEnv env_home("HOME", home.path());
    ScopedEnv env_config("XDG_CONFIG_HOME", home.path() + "/config");
    ScopedEnv env_data("XDG_DATA_HOME", home.path() + "/data");
    ScopedEnv env_cache("XDG_CACHE_HOME", home.path() + "/cache");
    DemoState state{DemoClock{[] { return DEMO_NOW; }, [](std::chrono::nanoseconds) {}}};
    for (const char* path : {"/me", "/me/dashboard", "/account", "/sites", "/sites/101", "/engines", "/emails",
                             "/emails/1", "/invoices", "/majauto", "/support", "/chatbot", "/tools/ping",
                             "/tools/sitemap", "/tools/step", "/analytics/status", "/admin/status"})
        demo_respond(state, "GET", path, nullptr);
    demo_respond(state, "POST", "/account/billing", {{"clients_nom", "A"}, {"clients_prenom", "B"}});
    demo_respond(state, "POST", "/auth/logout", nullptr);
    EXPECT_TRUE(std::filesystem::is_empty(home.path()));
}

}  // namespace
}  // namespace pm::test
