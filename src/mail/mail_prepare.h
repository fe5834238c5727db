// Turning an e-mail's HTML into the self-contained page of its original
// view: sanitised, its pictures and web fonts downloaded and inlined as
// data addresses, so that the web view showing it never goes to the network.
// Runs on a worker thread; everything here is pure but for the fetch given.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "files/images.h"

namespace pm {

// Font downloads per e-mail, shared by all its style sheets.
inline constexpr std::size_t MAIL_FONT_FETCH_BUDGET = 24;
// The host the web-font service's style sheets take their font files from.
inline constexpr std::string_view MAIL_FONT_FILE_HOST = "fonts.gstatic.com";
// A desktop browser's, so that the web-font service answers with WOFF2 fonts.
inline constexpr std::string_view MAIL_FONT_USER_AGENT =
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/130.0 Safari/537.36";

// The bytes behind an https address, or nothing; "text/" replies only with
// accept_text; the User-Agent replaced when one is given. In the program:
// fetch_cached_bytes.
using MailFetch = std::function<std::optional<std::string>(std::string_view address, bool accept_text,
                                                           const std::optional<std::string>& user_agent)>;

// A data address for picture bytes whose first bytes say PNG, JPEG, GIF,
// WebP or icon; nothing otherwise (an SVG document included), nor for a
// picture whose declared size the program's own decoder would refuse
// (readable_picture_format, readable_icon).
std::optional<std::string> picture_data_address(std::string_view bytes);

// The @font-face blocks of a web-font style sheet for Latin text (blocks
// marked for another subset dropped), each font file of the font host
// inlined while `budget` lasts (every try uses one); any other url()
// becomes about:invalid. A sheet that is not UTF-8 gives "".
std::string inline_mail_fonts(std::string_view css, const MailFetch& fetch, std::size_t& budget);

// Downloads run at once while a page is prepared, and the time the whole
// preparation may take: what has not arrived by then is left out, and the
// view opens with the rest.
inline constexpr std::size_t MAIL_PARALLEL_FETCHES = 6;
inline constexpr std::chrono::seconds MAIL_PREPARE_TIME_LIMIT{30};

// The page for the web view: sanitised, its pictures, then its style sheets
// fetched MAIL_PARALLEL_FETCHES at a time, then each sheet's fonts, all
// within `time_limit`, and inlined; the security policy first. A picture
// the e-mail holds as a base64 data address is decoded instead of fetched
// (one in another form is left out), then sniffed, bounded and counted in
// the page's totals as a downloaded one is. The pictures count in those
// totals (MAIL_PICTURES_TOTAL_BYTES, MAIL_PICTURES_TOTAL_PIXELS) as they
// arrive; once one is spent, no other picture is downloaded. A fetch still
// running at the limit finishes on its own thread unseen, so `fetch` must
// stay usable after the call returns.
std::string prepare_mail_page(std::string_view html, const MailFetch& fetch,
                              std::chrono::steady_clock::duration time_limit = MAIL_PREPARE_TIME_LIMIT);

}  // namespace pm
