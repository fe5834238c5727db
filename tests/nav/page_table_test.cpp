// The page opener's table: each page id's action, ids matched exactly.
#include <gtest/gtest.h>

#include "nav/page_table.h"

using namespace pm;

TEST(PageTable, ActionOfEachPageId) {
    struct Case {
        const char* page;
        PageAction action;
    };
    const Case cases[] = {
        {"update", PageAction::update_form},
        {"dashboard", PageAction::refresh_dashboard},
        {"sites", PageAction::refresh_sites},
        {"add", PageAction::new_site},
        {"progress", PageAction::process_state},
        {"ping", PageAction::ping_tool},
        {"sitemap", PageAction::sitemap_tool},
        {"history", PageAction::job_history},
        {"account", PageAction::account_details},
        {"invoices", PageAction::invoices},
        {"support", PageAction::support},
        {"emails", PageAction::mail_list},
        {"majauto", PageAction::majauto},
        {"admin", PageAction::admin},
        {"analytics", PageAction::analytics},
        {"seostats", PageAction::seo_audit},
        {"faq", PageAction::help_centre},
        {"changelog", PageAction::release_notes},
        {"prefs", PageAction::autostart_state},
        {"expert", PageAction::none},
        {"config", PageAction::none},
        {"", PageAction::none},
        {"Sites", PageAction::none},
        {"sites ", PageAction::none},
    };
    for (const Case& c : cases) EXPECT_EQ(page_action(c.page), c.action) << '"' << c.page << '"';
}
