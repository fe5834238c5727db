// Deep-link words, pages, single-instance messages and the page kept for
// after the sign-in.
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "app/deeplink.h"

namespace pm {
namespace {

TEST(DeepLink, LinkToWordAndPage) {
    struct Case {
        const char* link;
        std::optional<std::string> word;
        std::optional<std::string> page;
    } cases[] = {
        {"pivomark://open", "menu", "dashboard"},
        {"pivomark://open/", "menu", "dashboard"},
        {"pivomark://", "menu", "dashboard"},
        {"pivomark://open/ping?x=1", "ping", "ping"},
        {"pivomark://open/sites/42?x=1", "sites42", std::nullopt},
        {"pivomark://ping/extra", "ping", "ping"},
        {"pivomark://sites/42?tab=1#top", "sites", "sites"},
        {"pivomark:///emails", "emails", "emails"},
        {"pivomark://open/vos-factures", "vosfactures", "invoices"},
        {"pivomark://open/mettre-a-jour-un-referencement_intro", "mettreajourunreferencement_intro", "update"},
        {"pivomark://pingurl#frag", "pingurl", "ping"},
        {"  pivomark://historique \n", "historique", "history"},
        {"pivomark://open/caf\xC3\xA9", "caf", std::nullopt},
        {"pivomark://?only=query", "menu", "dashboard"},
        {"pivomark://Sites", "Sites", std::nullopt},
        {"pivomark://inconnu", "inconnu", std::nullopt},
        {"pivomark:ping", std::nullopt, std::nullopt},
        {"https://pivomark.fr/ping", std::nullopt, std::nullopt},
        {"PIVOMARK://ping", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(deep_link_word(c.link), c.word) << c.link;
        EXPECT_EQ(deep_link_page(c.link), c.page) << c.link;
    }
}

TEST(DeepLink, EveryPageIdStandsForItself) {
    const char* pages[] = {"dashboard", "sites",  "add",     "update",   "majauto", "ping",
                           "sitemap",   "analytics", "seostats", "emails", "history", "account",
                           "invoices",  "support", "faq",     "prefs",    "changelog"};
    for (const char* p : pages) EXPECT_EQ(page_for_link_word(p), std::optional<std::string_view>(p)) << p;
    EXPECT_EQ(page_for_link_word(""), std::nullopt);
    EXPECT_EQ(page_for_link_word("ping "), std::nullopt);
}

TEST(DeepLink, MessageNeedsTheTagAndAKnownWord) {
    struct Case {
        std::string bytes;
        std::optional<std::string_view> page;
    } cases[] = {
        {"PM1 ping\n", "ping"},
        {"  PM1   history  \r\n", "history"},
        {"PM1 menu", "dashboard"},
        {"PM1 pingurl\n", "ping"},
        {"PM1ping\n", std::nullopt},
        {"ping\n", std::nullopt},
        {"pm1 ping\n", std::nullopt},
        {"PM1 \n", std::nullopt},
        {"PM1 inconnu\n", std::nullopt},
        {"PM1 pi\xFFng\n", std::nullopt},
        {std::string("PM1 ping\0", 9), std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(deep_link_message_page(c.bytes), c.page) << c.bytes;
    EXPECT_EQ(deep_link_message("ping"), "PM1 ping\n");
    EXPECT_EQ(deep_link_message_page(deep_link_message("invoices")), "invoices");
}

TEST(DeepLink, PendingPageIsReplacedAndTakenOnce) {
    take_page_after_login();
    EXPECT_EQ(take_page_after_login(), std::nullopt);
    set_page_after_login("ping");
    set_page_after_login("history");
    EXPECT_EQ(take_page_after_login(), "history");
    EXPECT_EQ(take_page_after_login(), std::nullopt);
}

}  // namespace
}  // namespace pm
