// The search palette's two handlers: the search run on every edit of the
// query, and the opening of a chosen result.
#pragma once

#include <QString>

#include "app/handler_context.h"

namespace pm {

class AppWindow;

// Replaces the palette's results with the best matches for `query`, texts
// in the UI language; the highlight goes back to the first row when it no
// longer names one.
void run_palette_search(AppWindow& window, const HandlerContext& ctx, const QString& query);

// Closes the palette, then opens what `target` names: "page:<id>" a page,
// "site:<text>" the sites page searching that text over all sites,
// "faq:<i>:<j>" the help centre on that entry; anything else only closes.
void open_search_result(AppWindow& window, const HandlerContext& ctx, const QString& target);

}  // namespace pm
