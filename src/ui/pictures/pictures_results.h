// The UI side of the picture loads: the decoder built on Qt's image
// readers, the starters that hand the pictures not yet stored to one batch
// worker, the screenshot refresh after a job, and the completions that put
// the pictures obtained on screen.
#pragma once

#include <QImage>
#include <QObject>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "ui/window/app_window.h"
#include "files/images.h"

namespace pm {

// Installs the decoder of decode_capture_image (once; later calls do
// nothing). Only PNG, JPEG, GIF and WebP are read, each by its own reader;
// pictures of more than 40 million pixels, and PNG files whose chunks
// announce more than they hold, are refused unread; the readers may take
// 160 MiB for one picture.
void install_picture_decoder();
// No picture is decoded from now on: returns once the decodes under way
// have ended. Called before the application object goes, whose image code
// a worker's decode runs.
void end_picture_decoding();

// A UI image over the stored pixels, sharing them; a null image for none.
QImage ui_image(const ImageHandle& picture);

// The site screenshots a screen needs: the addresses claimed
// (claim_pictures) go to one worker, which posts each picture it obtains to
// show_site_screenshot.
void request_pictures(AppWindow& window, const std::vector<std::string>& addresses);

// The pictures of the support messages, claimed the same way; after the
// last one, obtained or not, the worker posts `shown` once (the conversation
// rebuilt).
void request_support_pictures(AppWindow& window, const std::vector<std::string>& addresses,
                              void (*shown)(AppWindow&));

// After a job on a site: nothing when its screenshot is stored; otherwise
// it is asked for and, when no refresh of it runs yet, refreshed until the
// service has made it (a budget of 360 s, or 120 s for the short wait).
// `ask_first` is false for a new site's first job in discovery mode.
void refresh_site_screenshot(AppWindow& window, const std::string& address, bool short_wait, bool ask_first = true);

// The pictures inside an e-mail shown in the viewer, in the e-mail's order:
// the stored ones shown at once, the others loaded within one page's
// picture totals (the original view's).
void request_mail_pictures(AppWindow& window, const std::vector<std::string>& addresses);

// Completions, on the UI thread. A picture that arrives advances
// pictures_revision, so that every screen showing it reads the store again.
void show_site_screenshot(AppWindow& window, const std::string& address);
// The job screen's screenshot, when it is that address: held or not, and
// no longer being fetched.
void settle_job_screenshot(UiState& ui, const std::string& address);

// Calls `shown(window)` each time a picture arrives, while the window
// lives; `watch` holds the connection, replaced at each call (a screen's
// handlers installed again watch once).
void watch_arriving_pictures(AppWindow& window, QMetaObject::Connection& watch,
                             std::function<void(AppWindow&)> shown);
void show_mail_pictures(AppWindow& window, const std::vector<std::string>& addresses);
void probe_event_loop(AppWindow& window);

// The e-mail viewer's pictures (UI thread), in the e-mail's order.
const std::vector<ImageHandle>& mail_viewer_pictures();

}  // namespace pm
