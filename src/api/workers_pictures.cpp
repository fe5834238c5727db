#include "api/workers_pictures.h"

#include <thread>

#include "api/demo_hook.h"
#include "text/text.h"

namespace pm {

void load_pictures_task(const std::vector<std::string>& addresses, const CaptureFetch& fetch,
                        const std::function<void(const std::string&)>& on_picture, PicturePageBudget* page) {
    for (const std::string& address : addresses) {
        bool left_out = false;
        PictureAdmit admit;
        if (page)
            admit = [page, &left_out](std::string_view bytes) {
                // Bytes no reader takes cost the page nothing: they are not decoded.
                const std::optional<std::uint64_t> pixels = decoded_picture_pixels(bytes);
                left_out = pixels && !page->take(bytes.size(), *pixels);
                return !left_out;
            };
        std::optional<CachedImage> picture = load_cached_image(fetch, address, admit);
        if (left_out) {
            release_picture(address);
            continue;
        }
        const bool obtained = picture.has_value();
        store_picture_outcome(address, std::move(picture));
        if (obtained) on_picture(address);
    }
}

RefreshClock system_refresh_clock() {
    return {[] { return std::chrono::steady_clock::now(); },
            [](std::chrono::milliseconds d) { std::this_thread::sleep_for(d); },
            [] {
                return static_cast<std::int64_t>(std::chrono::duration_cast<std::chrono::seconds>(
                                                      std::chrono::system_clock::now().time_since_epoch())
                                                      .count());
            }};
}

bool refresh_site_screenshot_task(const std::string& address, std::chrono::seconds budget, const CaptureFetch& fetch,
                                  const std::function<bool()>& event_loop_alive, const RefreshClock& clock) {
    using std::chrono::milliseconds;
    const MonotonicTime start = clock.now();
    std::optional<CachedImage> picture;
    while (clock.now() - start < budget) {
        if (ApiResult<std::string> demo = demo_file(address)) {
            clock.sleep(milliseconds(12'000));
            picture = decode_capture_image(*demo);
        } else if (address.starts_with("https://")) {
            if (std::optional<std::string> bytes = fetch(with_version_parameter(address, clock.unix_seconds()))) {
                picture = decode_capture_image(*bytes);
                if (picture) save_image_to_cache(address, *bytes);
            }
        }
        if (picture || !event_loop_alive()) break;
        clock.sleep(milliseconds(8'000));
    }
    end_screenshot_refresh(address);
    if (!picture) return false;
    store_refreshed_picture(address, std::move(*picture));
    return true;
}

}  // namespace pm
