// The handlers of the tools area: the job follow-up's buttons, the sites
// pages' search fields and tabs, the ping tool and the sitemap tool.
#pragma once

#include <QVariantMap>
#include <cstdint>
#include <string>
#include <vector>

#include "api/records_sites.h"
#include "api/records_tools.h"
#include "ui/window/ui_rows.h"
#include "text/format.h"
#include "ui/window/app_window.h"
#include "app/handler_context.h"

namespace pm {

// Installs the tools handlers on the window's callbacks, replacing the
// handlers they had.
void install_tools_handlers(AppWindow& window, const HandlerContext& ctx);

// The sites of the last site-list reply, in the service's order (UI thread).
std::vector<SiteItem>& cached_sites();

// Fetches the site list again. Unless `force` is set, a list fetched less
// than 20 s ago (or at a time the clock no longer places) is only filtered
// again. The loading flag is raised only while no list is kept, so the kept
// cards stay until the reply; a failure is kept in `sites_error` for the
// page's banner.
void refresh_sites_list(AppWindow& window, const HandlerContext& ctx, bool force);

// The age under which an unforced refresh keeps the fetched list.
inline constexpr std::int64_t SITES_REFETCH_AFTER_MS = 20'000;

// Forgets the kept site list and what the sites page shows of it (on a
// change of account).
void reset_sites_list(AppWindow& window);

// The domain a site card shows: the site's domain, else its address.
const std::string& card_domain(const SiteItem& site);

// The row a site card shows of a site: its texts passed through translate,
// its dates, status and counts, and whether the picture store holds its
// screenshot; `now` dates the next possible update.
QVariantMap site_card(const SiteItem& site, Instant now);

// Rebuilds `visible_sites` from the cached sites for the current page, its
// search text and its tab; "now" is read once for the whole pass. For the
// sites page, the screenshots of the rows that the store does not hold are
// asked for, and the rows are built again as pictures arrive.
void apply_sites_filter(AppWindow& window);
// The same for `page` ("update" or another page) before it is shown, so
// that the page is made from its own list.
void apply_sites_filter(AppWindow& window, const std::string& page);

// Parses `ping_urls` into the valid and rejected line counts.
void update_ping_url_counts(AppWindow& window);

// The ping form's submission: the checks, then POST /tools/ping in a worker.
void start_ping(AppWindow& window, const HandlerContext& ctx);

// The tool states, read when their pages open and after their jobs end.
void refresh_ping_tool(AppWindow& window, const HandlerContext& ctx);
void refresh_sitemap_tool(AppWindow& window, const HandlerContext& ctx);

// The picture of a sitemap site's row: the service's thumbnail, or the
// site's own screenshot when the thumbnail is blank or has no file name.
std::string sitemap_site_thumb(const UiState& ui, const SitemapSiteDto& site);

// One site of the sitemap page's list, from the service's record: its
// title, its address whole and short (no scheme, no leading "www."), the
// short form cut before its path as the domain, its last sitemap and picture.
SitemapSiteRow sitemap_site_row(const UiState& ui, const SitemapSiteDto& site);

// The generation of a site's sitemap, once at a time.
void start_sitemap(AppWindow& window, const HandlerContext& ctx, int site_id);

}  // namespace pm
