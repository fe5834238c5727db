// The picture workers: site screenshots, the pictures inside an e-mail or
// the support messages (one batch each), and the screenshot of a site just
// worked on, polled until the service has made it. No token, no API
// context: the capture agent, the disk cache and the memory store.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "files/images.h"

namespace pm {

// Loads each address in order (the ones a starter claimed), stores every
// outcome and calls `on_picture` with the address of each picture obtained;
// nothing is reported for a failed one. With `page`, the pictures of one
// page: each counts in its totals as it is read, before it is decoded, and
// one that does not fit is neither decoded nor stored (another page may
// claim it again).
void load_pictures_task(const std::vector<std::string>& addresses, const CaptureFetch& fetch,
                        const std::function<void(const std::string&)>& on_picture,
                        PicturePageBudget* page = nullptr);

// The clock and sleep of a screenshot refresh.
struct RefreshClock {
    std::function<MonotonicTime()> now;
    std::function<void(std::chrono::milliseconds)> sleep;
    std::function<std::int64_t()> unix_seconds;
};
RefreshClock system_refresh_clock();

// Tries until a picture comes or `budget` is spent: an address the
// discovery answerer holds a picture for gives it 12 s in; an "https://" one is
// downloaded at once and then 8 s after each failed attempt, with
// "v=<unix seconds>" added so no cache on the way answers with the old
// picture (the bytes cached under the address itself). Between attempts
// `event_loop_alive` is asked; false ends the refresh. The address leaves
// the running refreshes; a picture replaces the stored one. True when a
// picture was stored.
bool refresh_site_screenshot_task(const std::string& address, std::chrono::seconds budget, const CaptureFetch& fetch,
                                  const std::function<bool()>& event_loop_alive,
                                  const RefreshClock& clock = system_refresh_clock());

}  // namespace pm
