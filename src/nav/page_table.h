// What opening a page starts, by page id: the one table of the page opener.
#pragma once

#include <string_view>

namespace pm {

enum class PageAction {
    none,  // only the page id is set ("expert", "config", unknown ids)
    update_form,
    refresh_dashboard,
    refresh_sites,
    new_site,
    process_state,
    ping_tool,
    sitemap_tool,
    job_history,
    account_details,
    invoices,
    support,
    mail_list,
    majauto,
    admin,
    analytics,
    seo_audit,
    help_centre,
    release_notes,
    autostart_state,
};

// The action of a page id, compared byte for byte.
PageAction page_action(std::string_view page);

}  // namespace pm
