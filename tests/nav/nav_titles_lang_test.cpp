// The history's titles in another UI language.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "nav/nav_history.h"
#include "test_support.h"
#include "text/ui_messages.h"

using namespace pm;

TEST(NavTitles, EnglishTitles) {
    test::ScopedLang english{"en"};
    const std::vector<std::pair<std::string, std::string>> titles = {
        {"dashboard", "Dashboard"},          {"sites", "Your Sites"},
        {"add", "Add a new site"},           {"update", "Update a submission"},
        {"majauto", "Auto-Updates"},         {"progress", "Progress Tracking"},
        {"ping", "PING URL"},                {"sitemap", "Sitemap Generator"},
        {"seostats", "Page analysis"},       {"emails", "My E-mails"},
        {"history", "Job History"},          {"account", "My Current Plan"},
        {"invoices", "Your Invoices"},       {"support", "Technical Support"},
        {"faq", "Frequently Asked Questions"}, {"prefs", "Preferences"},
        {"changelog", "What's New"},         {"expert", "Dedicated SEO Expert"},
        {"admin", "Admin mode"},             {"inconnue", "Previous page"},
    };
    for (const auto& [page, title] : titles) EXPECT_EQ(nav_entry_title({page, page}), title) << page;
    EXPECT_EQ(nav_entry_title({"admin/c", "admin", {{"adm-fiche", "c-17"}}}), "c-17 › Customer record");
}

// The dashboard's title (heading, back and forward tooltips) and its menu
// entry are two French texts that differ only by a capital: each language
// names the page the same way in both.
TEST(NavTitles, TheDashboardReadsAsItsMenuEntry) {
    const UiMessages messages = load_ui_messages();
    const auto& menu = messages.at("Tableau de bord");
    for (size_t k = 1; k < UI_MESSAGE_LANGS.size(); ++k) {
        test::ScopedLang lang{std::string(UI_MESSAGE_LANGS[k])};
        EXPECT_EQ(nav_entry_title({"dashboard", "dashboard"}), menu[k]) << UI_MESSAGE_LANGS[k];
    }
}
