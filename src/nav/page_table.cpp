#include "nav/page_table.h"

namespace pm {
namespace {

struct PageRow {
    std::string_view page;
    PageAction action;
};

constexpr PageRow PAGE_ROWS[] = {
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
};

}  // namespace

PageAction page_action(std::string_view page) {
    for (const PageRow& row : PAGE_ROWS)
        if (row.page == page) return row.action;
    return PageAction::none;
}

}  // namespace pm
