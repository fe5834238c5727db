// The page-change benchmark's probe: with PM_PAGE_PROBE set in discovery
// mode, once the dashboard is filled, the window visits every page twice
// and prints, per visit, the time from the page change to the first frame
// of the new page and the longest block of the UI thread in the second
// after that frame, then quits. PM_PAGE_PROBE=sites,analytics visits
// only the pages named. Each line also gives the memory the program held
// before the change and at most during the watch (KiB), which only
// PM_PROBE_ROWS=N measures: every list then holds N rows (probe_rows.h),
// each visit starts from the settings page and is watched until the page
// is at rest.
#pragma once

#include "ui/window/app_window.h"

namespace pm {

// Starts the probe when PM_PAGE_PROBE is set; nothing otherwise.
void watch_page_changes(AppWindow& window);

}  // namespace pm
