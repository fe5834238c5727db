// Pictures shown on the screens that do not come from the API: site
// screenshots, pictures inside e-mails and support messages. They are
// downloaded with an agent of their own, kept as downloaded in a disk cache
// (the user's cache folder, shared by every run) and kept decoded, at most
// 720 pixels wide, in a process-wide memory store that the UI thread reads.
//
// Locks: the memory store has four structures, each behind its own mutex.
// Code that needs several takes them in the order cache, failures, in
// flight; the workers take each one alone, for one map operation.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/context.h"

namespace pm {

// A decoded picture: RGBA, 8 bits a channel, rows top to bottom. The pixels
// are shared, never copied, between the store and the UI images made of them.
struct CachedImage {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::shared_ptr<const std::vector<std::uint8_t>> pixels;
};
using ImageHandle = std::shared_ptr<const CachedImage>;

struct PictureSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool operator==(const PictureSize&) const = default;
};

// The size a picture of that size is shown at: unchanged up to 720 pixels
// wide, else shrunk into 720 by (height x 720 / width) with its aspect ratio
// kept (1366 x 768 gives 719 x 404, 1280 x 800 gives 720 x 450).
PictureSize capture_display_size(std::uint32_t width, std::uint32_t height);

// The formats a downloaded picture may have, told by its first bytes: PNG
// (0x89 "PNG"), JPEG (FF D8), GIF ("GIF8"), WebP ("RIFF", 4 bytes, "WEBP");
// nothing for anything else.
enum class PictureFormat { png, jpeg, gif, webp };
std::optional<PictureFormat> picture_format(std::string_view bytes);

// Whether every chunk of PNG bytes lies within them: a chunk announcing
// more than the file holds would have the reader allocate what it says.
// True for bytes that are no PNG.
bool png_chunks_within(std::string_view bytes);

// The size picture bytes declare before any pixel: PNG's header chunk,
// JPEG's frame header (before its first scan), GIF's logical screen grown
// to the largest image placed in it, WebP's frame or canvas; nothing for
// bytes that are no such picture or declare no size.
std::optional<PictureSize> picture_dimensions(std::string_view bytes);

// The most pixels a downloaded picture may declare, whichever view shows
// it: a reader allocates what the header says before it reads a row.
inline constexpr std::uint64_t MAX_PICTURE_PIXELS = 40'000'000;
bool within_picture_pixels(PictureSize size);

// The format of picture bytes that may be handed to a reader: told by the
// first bytes, every chunk within the bytes (PNG), a size declared and
// within MAX_PICTURE_PIXELS; nothing otherwise.
std::optional<PictureFormat> readable_picture_format(std::string_view bytes);

// Whether icon bytes (00 00 01 00, then a directory of pictures) may be
// handed to a reader: at least one picture, each within the bytes, a PNG
// that readable_picture_format takes or a bitmap whose header declares at
// most MAX_PICTURE_PIXELS.
bool readable_icon(std::string_view bytes);

// The pixels readers decode of picture bytes that readable_picture_format
// or readable_icon takes: the declared size times the frames of an animated
// PNG, GIF or WebP, the sum of an icon's pictures. Nothing for other bytes.
std::optional<std::uint64_t> decoded_picture_pixels(std::string_view bytes);

// The pictures one page of an e-mail shows, original or formatted: their
// bytes as read, and the pixels the view decodes of them
// (decoded_picture_pixels, every frame of an animation counted): as many
// as one picture may have. A picture that would take the page past either
// is left out, the e-mail's others kept in their places.
inline constexpr std::size_t MAIL_PICTURES_TOTAL_BYTES = std::size_t{24} << 20;
inline constexpr std::uint64_t MAIL_PICTURES_TOTAL_PIXELS = MAX_PICTURE_PIXELS;

// What is left of a page's totals, counted as pictures are taken.
struct PicturePageBudget {
    std::size_t bytes = MAIL_PICTURES_TOTAL_BYTES;
    std::uint64_t pixels = MAIL_PICTURES_TOTAL_PIXELS;
    // True, and counted, when both still fit.
    bool take(std::size_t picture_bytes, std::uint64_t picture_pixels);
    bool spent() const { return bytes == 0 || pixels == 0; }
};

// Decodes picture bytes (format recognised from the content) into RGBA at
// the size capture_display_size gives, with a linear filter; nothing when
// the bytes are no picture. The UI installs the one built on its image
// readers; until then nothing decodes. Replacing the decoder (or removing
// it, before the readers it runs go away) returns once the decodes under
// way have ended; none runs the former one after that.
using PictureDecoder = std::function<std::optional<CachedImage>(std::string_view bytes)>;
void set_picture_decoder(PictureDecoder decoder);
std::optional<CachedImage> decode_capture_image(std::string_view bytes);

// The screenshot the service publishes for a site: the French brand's site,
// "/screenshots/", the site's slug and ".png"; empty for a site without a
// slug. The same with or without a scheme in front.
std::string screenshot_url(std::string_view site);

// --- Disk cache

// The cache folder's "Pivomark/captures", else the data folder's; nothing
// without either.
std::optional<std::string> captures_cache_dir();
// The file of an address: the SHA-256 of its bytes in 64 lower-case
// hexadecimal digits, then ".img"; no address can be made to share
// another's file.
std::optional<std::string> capture_file_name(std::string_view address);
// The cached bytes; with fresh_only only a file at most 86,399 s old (and
// not dated in the future).
std::optional<std::string> read_cached_bytes(std::string_view address, bool fresh_only);
// Writes the bytes as the address's file (folders created, through a
// temporary file renamed into place). Failures are ignored.
void save_image_to_cache(std::string_view address, std::string_view bytes);

// --- Downloads

// The agent of the picture downloads: User-Agent "PivomarkRerezez/14.0.6",
// 8 s to connect, 20 s in all.
std::shared_ptr<const HttpAgent> new_capture_agent();

// The largest picture body kept: 8 MiB. A longer body gives nothing, so a
// cut-off picture is never kept as good.
inline constexpr std::size_t MAX_CAPTURE_BYTES = std::size_t{8} << 20;

// GET of the address with the agent and no API header: the body, or nothing
// on a transport failure, an error status, a "text/" content type (a reply
// that names no type counts as "text/plain") or a body over MAX_CAPTURE_BYTES.
std::optional<std::string> download_bytes(const HttpAgent& agent, std::string_view address);

// Bytes of an "https://" address through the disk cache: a fresh copy as it
// is, else a download with a new picture agent (its User-Agent replaced when
// one is given), saved to the cache. A "text/" reply only with accept_text;
// a transport failure, an error status or a body over MAX_CAPTURE_BYTES gives
// nothing, and a stale copy is never used.
std::optional<std::string> fetch_cached_bytes(std::string_view address, bool accept_text,
                                              const std::optional<std::string>& user_agent = std::nullopt);

// How a worker fetches picture bytes: download_bytes with its agent.
using CaptureFetch = std::function<std::optional<std::string>(std::string_view address)>;
CaptureFetch capture_fetcher(std::shared_ptr<const HttpAgent> agent);

// A picture for the address: a discovery-mode address gives its built-in
// picture; an "https://" one the fresh disk copy, else a download (kept on
// disk when it decodes; WARN "capture: image illisible" when it does not),
// else the disk copy of any age. Anything else gives nothing. With `admit`,
// the bytes of an "https://" address are decoded only when it takes them:
// one refused gives nothing at once.
using PictureAdmit = std::function<bool(std::string_view bytes)>;
std::optional<CachedImage> load_cached_image(const CaptureFetch& fetch, std::string_view address,
                                             const PictureAdmit& admit = nullptr);

// The address with "?v=<seconds>" or "&v=<seconds>" appended, so that a
// cache on the way does not answer with an older picture.
std::string with_version_parameter(std::string_view address, std::int64_t unix_seconds);

// --- Memory store

using MonotonicTime = std::chrono::steady_clock::time_point;

// The stored picture of the address; nothing for an empty address, one not
// loaded or one whose load failed. Any thread; one lookup under one lock.
ImageHandle find_cached_image(std::string_view address);

// What a starter may hand to a batch worker, on the UI thread: failures of
// 90 s ago or more are forgotten first; then each address is kept only when
// it is not empty, has no stored outcome, is not in flight and is not
// repeated. The kept ones are marked in flight.
std::vector<std::string> claim_pictures(const std::vector<std::string>& wanted,
                                        MonotonicTime now = std::chrono::steady_clock::now());

// The outcome of one batch load: the picture, or its absence recorded as a
// failure at `now`; the address leaves the in-flight set.
void store_picture_outcome(const std::string& address, std::optional<CachedImage> picture,
                           MonotonicTime now = std::chrono::steady_clock::now());

// A load given up with no outcome to store: the address leaves the
// in-flight set, so that the next starter may claim it again.
void release_picture(const std::string& address);

// A picture obtained by a screenshot refresh replaces what was stored and
// clears a recorded failure.
void store_refreshed_picture(const std::string& address, CachedImage picture);

// Removes every stored outcome and failure whose address begins with
// `prefix`, then the disk file of `prefix` itself; an empty prefix does
// nothing.
void forget_cached_image(std::string_view prefix);

// The high-definition form of a screenshot address: "_hd.png" in place of
// its final ".png"; empty for an address that does not end in ".png".
std::string hd_screenshot_url(std::string_view address);

// Forgets a site's screenshot (its address as the screens ask for it) and
// its high-definition form, so that the next display fetches them anew.
void forget_site_screenshot(std::string_view address);

// The refreshes running: true when the address was added (no refresh of it
// was running), false when one already runs.
bool begin_screenshot_refresh(const std::string& address);
void end_screenshot_refresh(const std::string& address);

}  // namespace pm
