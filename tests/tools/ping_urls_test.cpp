#include "tools/ping_urls.h"

#include <gtest/gtest.h>

namespace pm {
namespace {

TEST(PingUrls, LineRules) {
    struct Case {
        const char* line;
        bool valid;
    } cases[] = {
        {"https://boulangerie.fr", true},
        {"http://boulangerie.fr/pain?x=1#haut", true},
        {"https://user:pw@boulangerie.fr:8443/a", true},
        {"https://a@b@boulangerie.fr/", true},  // the host follows the last "@"
        {"https://intranet", true},              // one label is a host
        {"HTTPS://boulangerie.fr", false},
        {"https://", false},
        {"http://", false},
        {"https://:80/", false},
        {"ftp://boulangerie.fr", false},
        {"boulangerie.fr", false},
        {"https://boulan gerie.fr", false},
        {"https://boulangerie.fr/a\u00A0b", false},  // no-break space inside
        {"https://boulangerie.fr/\"x\"", false},
        {"https://boulangerie.fr/<b>", false},
        {"<loc>https://boulangerie.fr/</loc>", false},
        {"https://.boulangerie.fr", false},
        {"https://boulangerie.fr.", false},
        {"https://café.fr", false},
        {"https://[::1]/", false},
        {"https://bou_langerie.fr", false},
    };
    for (const Case& c : cases) {
        const PingUrlCheck check = parse_ping_urls(c.line);
        EXPECT_EQ(check.valid.size(), c.valid ? 1u : 0u) << c.line;
        EXPECT_EQ(check.invalid.size(), c.valid ? 0u : 1u) << c.line;
    }
}

TEST(PingUrls, LinesSplitAtCrAndLfAndNumberedWithoutEmptyOnes) {
    const PingUrlCheck check = parse_ping_urls("un\r\n\r\n  deux \n\u3000\nhttps://a.fr\rtrois");
    EXPECT_EQ(check.valid, std::vector<std::string>{"https://a.fr"});
    const std::vector<InvalidPingLine> invalid = {{1, "un"}, {2, "deux"}, {4, "trois"}};
    EXPECT_EQ(check.invalid, invalid);

    const PingUrlCheck blank = parse_ping_urls(" \n\r\n\t ");
    EXPECT_TRUE(blank.valid.empty());
    EXPECT_TRUE(blank.invalid.empty());
}

TEST(PingSubmit, MessagesInOrder) {
    const std::string syntax =
        "Syntaxe incorrecte détectée : les URLs doivent commencer par http:// ou https://. Lignes invalides : ";
    const std::string none_valid = "Aucune URL valide trouvée. Veuillez corriger la syntaxe (retirez les balises XML).";
    const std::string empty = "Vous devez saisir au moins une URL à pinger.";
    const std::string engine = "Vous devez sélectionner au moins un moteur de recherche.";
    struct Case {
        const char* text;
        bool engine_selected;
        std::vector<std::string> errors;
    } cases[] = {
        {"https://a.fr", true, {}},
        {"", true, {empty}},
        {"  \n", false, {empty, engine}},
        {"https://a.fr", false, {engine}},
        {"x\ny", true, {syntax + "Ligne 1 : x · Ligne 2 : y", none_valid}},
        {"https://a.fr\nx", true, {syntax + "Ligne 2 : x"}},
        {"1\n2\n3\n4\n5\n6\n7", true,
         {syntax + "Ligne 1 : 1 · Ligne 2 : 2 · Ligne 3 : 3 · Ligne 4 : 4 · Ligne 5 : 5 … et 2 autres erreurs.",
          none_valid}},
        {"1\n2\n3\n4\n5", true, {syntax + "Ligne 1 : 1 · Ligne 2 : 2 · Ligne 3 : 3 · Ligne 4 : 4 · Ligne 5 : 5", none_valid}},
        {"https://a.fr\nhttps://b.fr\nx", true, {syntax + "Ligne 3 : x"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ping_submit_errors(parse_ping_urls(c.text), c.engine_selected), c.errors) << c.text;
}

TEST(PingSiteShortcut, AddsTheAddressUnlessAnyLineHoldsIt) {
    struct Case {
        const char* text;
        const char* address;
        std::optional<std::string> result;
    } cases[] = {
        {"", "https://a.fr", "https://a.fr"},
        {"https://b.fr", " https://a.fr ", "https://b.fr\nhttps://a.fr"},
        {"https://b.fr\n", "https://a.fr", "https://b.fr\nhttps://a.fr"},
        {"https://b.fr\r\n", "https://a.fr", "https://b.fr\nhttps://a.fr"},
        {"https://b.fr\n\n  \n", "https://a.fr", "https://b.fr\nhttps://a.fr"},  // blank lines at the end go
        {" \n\t\n", "https://a.fr", "https://a.fr"},                              // only white space: the address alone
        {"x\nHTTPS://A.FR", "https://a.fr", std::nullopt},                         // in other letter case
        {"https://a.fr", "HTTPS://A.fr", std::nullopt},
        {"x\n  https://a.fr \ny", "https://a.fr", std::nullopt},  // among other lines, spaces around it
        {"https://b.fr\r https://a.fr", "https://a.fr", std::nullopt},
        {"https://a.fr/page", "https://a.fr", "https://a.fr/page\nhttps://a.fr"},
        {"https://b.fr", "  ", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(with_ping_line(c.text, c.address), c.result) << c.text;
}

TEST(PingEngines, FirstLoadSelectsEveryListedEngineOthersUnavailable) {
    std::vector<std::string> known, selected;
    const std::vector<std::string> fresh = {"google", "bing"};
    selected = selection_after_load(known, selected, fresh);
    known = fresh;
    const std::vector<PingEngineChoice> rows = ping_engine_choices(known, selected);
    const std::vector<PingEngineChoice> expected = {{"google", true, true},
                                                    {"bing", true, true},
                                                    {"yahoo", false, false},
                                                    {"yandex", false, false},
                                                    {"baidu", false, false}};
    EXPECT_EQ(rows, expected);

    toggle_ping_engine_key(known, selected, "yahoo");  // not offered: nothing
    EXPECT_EQ(selected, fresh);
    toggle_ping_engine_key(known, selected, "google");
    EXPECT_EQ(selected, std::vector<std::string>{"bing"});
    toggle_ping_engine_key(known, selected, "google");
    EXPECT_EQ(selected, (std::vector<std::string>{"bing", "google"}));  // added at the end
}

TEST(PingEngines, LaterLoadsKeepTheUsersChoiceStillListed) {
    const std::vector<std::string> known = {"google", "bing", "yahoo"};
    EXPECT_EQ(selection_after_load(known, {"yahoo", "google"}, {"google", "yahoo", "baidu"}),
              (std::vector<std::string>{"yahoo", "google"}));
    EXPECT_EQ(selection_after_load(known, {"bing"}, {"google"}), std::vector<std::string>{});
}

TEST(PingPolling, NeverFasterThan300Ms) {
    EXPECT_EQ(poll_interval_ms(0), 300);
    EXPECT_EQ(poll_interval_ms(-5), 300);
    EXPECT_EQ(poll_interval_ms(299), 300);
    EXPECT_EQ(poll_interval_ms(1200), 1200);
    // However long the service's step, the polling waits for it.
    EXPECT_EQ(poll_interval_ms(7'200'000), 7'200'000);
    EXPECT_EQ(poll_interval_ms(2'147'483'647), 2'147'483'647);
    EXPECT_EQ(poll_interval_ms(1LL << 40), 2'147'483'647) << "the timer's own limit";
}

TEST(ToolStartBlocker, TextOnlyWhileAJobRuns) {
    EXPECT_EQ(tool_start_blocker(true),
              "Un traitement est en cours. Attendez la fin du processus avant d'en lancer un nouveau.");
    EXPECT_EQ(tool_start_blocker(false), "");
}

}  // namespace
}  // namespace pm
