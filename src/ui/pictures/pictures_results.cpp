#include "ui/pictures/pictures_results.h"

#include <QImageReader>

#include <mutex>

#include "api/workers.h"
#include "api/workers_pictures.h"
#include "ui/pictures/picture_decoder.h"
#include "ui/sites/majauto_results.h"
#include "ui/sites/site_form_results.h"
#include "ui/window/post.h"
#include "ui/window/ui_state.h"

namespace pm {
namespace {

// What one decoded image may take, in MiB: the largest picture let through
// (40 million pixels at 4 bytes each) and no more.
constexpr int kDecoderMemoryMiB = 160;

std::vector<ImageHandle>& viewer_pictures() {
    static auto* pictures = new std::vector<ImageHandle>;
    return *pictures;
}

// The batch routine on the worker's thread, one capture agent for it all;
// `posted` runs on the UI thread with the address of each picture obtained.
template <class Posted>
void load_batch(const WeakWindow& weak, const std::vector<std::string>& claimed, const Posted& posted,
                PicturePageBudget* page = nullptr) {
    load_pictures_task(
        claimed, capture_fetcher(new_capture_agent()),
        [&](const std::string& address) {
            post_ui_update(weak, [posted, address](AppWindow& live) { posted(live, address); });
        },
        page);
}

// The batch workers: the same routine, each posting to its screen.
void load_site_screenshots_task(const WeakWindow& weak, const std::vector<std::string>& claimed) {
    load_batch(weak, claimed, [](AppWindow& live, const std::string& address) { show_site_screenshot(live, address); });
}

// The formatted view holds the pictures of one page, as the original does.
void load_mail_pictures_task(const WeakWindow& weak, const std::vector<std::string>& claimed,
                             const std::vector<std::string>& all) {
    PicturePageBudget page;
    load_batch(weak, claimed, [all](AppWindow& live, const std::string&) { show_mail_pictures(live, all); }, &page);
}

// The conversation is redrawn once, when the whole batch is done, whatever
// came of each picture.
void load_support_pictures_task(const WeakWindow& weak, const std::vector<std::string>& claimed,
                                void (*shown)(AppWindow&)) {
    load_pictures_task(claimed, capture_fetcher(new_capture_agent()), [](const std::string&) {});
    post_ui_update(weak, [shown](AppWindow& live) { shown(live); });
}

// `task` on a worker of its own for the claimed addresses, when there are some.
template <class Task>
void start_batch(AppWindow& window, std::vector<std::string> claimed, Task task) {
    if (claimed.empty()) return;
    install_picture_decoder();
    start_worker([weak = WeakWindow(&window), claimed = std::move(claimed), task = std::move(task)]() {
        task(weak, claimed);
    });
}

}  // namespace

void install_picture_decoder() {
    static std::once_flag once;
    std::call_once(once, [] {
        QImageReader::setAllocationLimit(kDecoderMemoryMiB);
        set_picture_decoder(&decode_with_qt);
    });
}

void end_picture_decoding() { set_picture_decoder(nullptr); }

QImage ui_image(const ImageHandle& picture) {
    if (!picture || !picture->pixels) return {};
    // The image reads the stored pixels in place; the handle it keeps holds
    // them alive as long as the image lives.
    auto* keep = new ImageHandle(picture);
    return QImage(
        picture->pixels->data(), static_cast<int>(picture->width), static_cast<int>(picture->height),
        static_cast<qsizetype>(picture->width) * 4, QImage::Format_RGBA8888,
        [](void* handle) { delete static_cast<ImageHandle*>(handle); }, keep);
}

void request_pictures(AppWindow& window, const std::vector<std::string>& addresses) {
    start_batch(window, claim_pictures(addresses), &load_site_screenshots_task);
}

void request_support_pictures(AppWindow& window, const std::vector<std::string>& addresses,
                              void (*shown)(AppWindow&)) {
    start_batch(window, claim_pictures(addresses),
                [shown](const WeakWindow& weak, const std::vector<std::string>& claimed) {
                    load_support_pictures_task(weak, claimed, shown);
                });
}

void refresh_site_screenshot(AppWindow& window, const std::string& address, bool short_wait, bool ask_first) {
    if (address.empty() || find_cached_image(address)) return;
    if (ask_first) request_pictures(window, {address});
    if (find_cached_image(address) || !begin_screenshot_refresh(address)) return;
    install_picture_decoder();
    const std::chrono::seconds budget(short_wait ? 120 : 360);
    start_worker([weak = WeakWindow(&window), address, budget]() {
        const auto alive = [&] { return post_ui_update(weak, &probe_event_loop); };
        const bool made = refresh_site_screenshot_task(address, budget, capture_fetcher(new_capture_agent()), alive);
        post_ui_update(weak, [address, made](AppWindow& live) {
            if (made) show_site_screenshot(live, address);
            else settle_job_screenshot(live.ui(), address);
        });
    });
}

void request_mail_pictures(AppWindow& window, const std::vector<std::string>& addresses) {
    show_mail_pictures(window, addresses);
    start_batch(window, claim_pictures(addresses),
                [addresses](const WeakWindow& weak, const std::vector<std::string>& claimed) {
                    load_mail_pictures_task(weak, claimed, addresses);
                });
}

void watch_arriving_pictures(AppWindow& window, QMetaObject::Connection& watch,
                             std::function<void(AppWindow&)> shown) {
    QObject::disconnect(watch);
    UiState* state = &window.ui();
    watch = QObject::connect(state, &UiState::pictures_revision_changed, state,
                             [weak = WeakWindow(&window), shown = std::move(shown)] {
                                 if (AppWindow* w = weak.data()) shown(*w);
                             });
}

void show_site_screenshot(AppWindow& window, const std::string& address) {
    UiState& ui = window.ui();
    ui.set_pictures_revision(ui.pictures_revision() + 1);
    show_arrived_majauto_screenshot(ui, address);
    show_arrived_update_screenshot(ui, address);
    show_arrived_site_card_screenshots(ui, address);
    settle_job_screenshot(ui, address);
}

void settle_job_screenshot(UiState& ui, const std::string& address) {
    if (address.empty() || ui.job_screenshot().toStdString() != address) return;
    ui.set_job_screenshot_ready(static_cast<bool>(find_cached_image(address)));
    ui.set_job_screenshot_loading(false);
}

void show_mail_pictures(AppWindow& window, const std::vector<std::string>& addresses) {
    std::vector<ImageHandle>& shown = viewer_pictures();
    shown.clear();
    QStringList held;
    for (const std::string& address : addresses) {
        if (ImageHandle picture = find_cached_image(address)) {
            shown.push_back(std::move(picture));
            held.append(QString::fromStdString(address));
        }
    }
    window.ui().set_mail_view_images(held);
}

void probe_event_loop(AppWindow&) {}

const std::vector<ImageHandle>& mail_viewer_pictures() { return viewer_pictures(); }

}  // namespace pm
