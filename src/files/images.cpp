#include "files/images.h"

#include <sys/stat.h>

#include <array>
#include <cmath>
#include <condition_variable>
#include <ctime>
#include <map>
#include <mutex>
#include <set>
#include <unistd.h>

#include "api/endpoints_files.h"
#include "api/http.h"
#include "text/brand.h"
#include "demo/demo_pictures.h"
#include "app/fileio.h"
#include "app/logger.h"
#include "app/paths.h"
#include "text/sha256.h"
#include "text/text.h"
#include "update/selfupdate.h"

namespace pm {
namespace {

// A value behind its own mutex; created on first use and never destroyed,
// so that a late worker never meets a dead structure.
template <class T>
struct Locked {
    std::mutex mutex;
    T value;
};

template <class T>
Locked<T>& never_destroyed() {
    static auto* instance = new Locked<T>();
    return *instance;
}

using CacheMap = std::map<std::string, ImageHandle, std::less<>>;        // no picture: a failed load
using FailureMap = std::map<std::string, MonotonicTime, std::less<>>;   // time of the last failure
struct InFlight {
    std::set<std::string, std::less<>> addresses;
};
struct Refreshes {
    std::set<std::string, std::less<>> addresses;
};

Locked<CacheMap>& image_cache() { return never_destroyed<CacheMap>(); }
Locked<FailureMap>& image_failures() { return never_destroyed<FailureMap>(); }
Locked<InFlight>& images_in_flight() { return never_destroyed<InFlight>(); }
Locked<Refreshes>& screenshot_refreshes() { return never_destroyed<Refreshes>(); }

// The decoder and the decodes that run it: a replacement waits for them.
struct DecoderSlot {
    PictureDecoder decoder;
    int running = 0;
    std::condition_variable idle;
};
Locked<DecoderSlot>& picture_decoder() { return never_destroyed<DecoderSlot>(); }

constexpr std::chrono::seconds kFailureWindow{90};
constexpr std::int64_t kFreshSeconds = 86'399;

template <class Map>
void erase_with_prefix(Map& map, std::string_view prefix) {
    for (auto it = map.lower_bound(prefix); it != map.end() && std::string_view(it->first).starts_with(prefix);)
        it = map.erase(it);
}

}  // namespace

PictureSize capture_display_size(std::uint32_t width, std::uint32_t height) {
    if (width <= 720 || height == 0) return {width, height};
    const std::uint32_t box_height = static_cast<std::uint32_t>(std::uint64_t{height} * 720 / width);
    const double factor = std::min(720.0 / width, static_cast<double>(box_height) / height);
    const auto scaled = [factor](std::uint32_t side) {
        return std::max<std::uint32_t>(1, static_cast<std::uint32_t>(std::lround(side * factor)));
    };
    return {scaled(width), scaled(height)};
}

namespace {

std::uint32_t byte_at(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at]));
}
std::uint32_t big_endian_16(std::string_view bytes, std::size_t at) {
    return (byte_at(bytes, at) << 8) | byte_at(bytes, at + 1);
}
std::uint32_t big_endian_32(std::string_view bytes, std::size_t at) {
    return (big_endian_16(bytes, at) << 16) | big_endian_16(bytes, at + 2);
}
std::uint32_t little_endian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | byte_at(bytes, at + static_cast<std::size_t>(i));
    return value;
}

std::optional<PictureSize> declared(std::uint32_t width, std::uint32_t height) {
    if (width == 0 || height == 0) return std::nullopt;
    return PictureSize{width, height};
}

}  // namespace

std::optional<PictureFormat> picture_format(std::string_view bytes) {
    using namespace std::string_view_literals;
    if (bytes.starts_with("\x89PNG"sv)) return PictureFormat::png;
    if (bytes.starts_with("\xFF\xD8"sv)) return PictureFormat::jpeg;
    if (bytes.starts_with("GIF8"sv)) return PictureFormat::gif;
    if (bytes.size() >= 13 && bytes.starts_with("RIFF"sv) && bytes.substr(8, 4) == "WEBP"sv) return PictureFormat::webp;
    return std::nullopt;
}

bool png_chunks_within(std::string_view bytes) {
    if (picture_format(bytes) != PictureFormat::png) return true;
    constexpr std::size_t kSignature = 8;
    constexpr std::size_t kFrame = 12;  // length, type and CRC around the data
    std::size_t at = kSignature;
    while (at + kFrame <= bytes.size()) {
        const std::uint64_t length = big_endian_32(bytes, at);
        if (length > bytes.size() - at - kFrame) return false;
        if (bytes.substr(at + 4, 4) == "IEND") return true;
        at += kFrame + static_cast<std::size_t>(length);
    }
    return true;  // cut short: the reader stops at the end
}

namespace {

// The header chunk comes first, 13 bytes long.
std::optional<PictureSize> png_dimensions(std::string_view bytes) {
    if (bytes.size() < 24 || big_endian_32(bytes, 8) != 13 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    return declared(big_endian_32(bytes, 16), big_endian_32(bytes, 20));
}

// Segments from the start marker on, each "FF", its marker and (but for
// the markers that stand alone) a length that counts itself, until a frame
// header; a scan or the end before one declares nothing.
std::optional<PictureSize> jpeg_dimensions(std::string_view bytes) {
    std::size_t at = 2;
    while (at < bytes.size()) {
        if (byte_at(bytes, at) != 0xFF) return std::nullopt;
        while (at < bytes.size() && byte_at(bytes, at) == 0xFF) ++at;  // fill bytes
        if (at >= bytes.size()) return std::nullopt;
        const std::uint32_t marker = byte_at(bytes, at);
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            ++at;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA || at + 3 > bytes.size()) return std::nullopt;
        const std::size_t length = big_endian_16(bytes, at + 1);
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 7 || at + 8 > bytes.size()) return std::nullopt;
            return declared(big_endian_16(bytes, at + 6), big_endian_16(bytes, at + 4));
        }
        if (length < 2) return std::nullopt;
        at += 1 + length;
    }
    return std::nullopt;
}

// The data blocks that follow an extension or an image: each a length byte
// and that many bytes, up to an empty one. The position after them.
std::size_t after_gif_blocks(std::string_view bytes, std::size_t at) {
    while (at < bytes.size()) {
        const std::size_t length = byte_at(bytes, at);
        at += 1 + length;
        if (length == 0) break;
    }
    return at;
}

std::size_t gif_colour_table_bytes(std::uint32_t flags) {
    return (flags & 0x80) != 0 ? std::size_t{3} << ((flags & 0x07) + 1) : 0;
}

struct GifLayout {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint64_t frames = 0;  // image descriptors
};

// The logical screen, grown to cover every image descriptor (a reader
// makes its canvas as large as the largest image), and the images.
std::optional<GifLayout> gif_layout(std::string_view bytes) {
    if (bytes.size() < 13) return std::nullopt;
    GifLayout layout{little_endian(bytes, 6, 2), little_endian(bytes, 8, 2), 0};
    std::size_t at = 13 + gif_colour_table_bytes(byte_at(bytes, 10));
    while (at < bytes.size()) {
        const std::uint32_t kind = byte_at(bytes, at);
        if (kind == 0x21) {
            at = after_gif_blocks(bytes, at + 2);
        } else if (kind == 0x2C) {
            if (at + 10 > bytes.size()) break;
            layout.width = std::max(layout.width, little_endian(bytes, at + 1, 2) + little_endian(bytes, at + 5, 2));
            layout.height = std::max(layout.height, little_endian(bytes, at + 3, 2) + little_endian(bytes, at + 7, 2));
            ++layout.frames;
            at = after_gif_blocks(bytes, at + 10 + gif_colour_table_bytes(byte_at(bytes, at + 9)) + 1);
        } else {
            break;  // the trailer, or what no reader goes past
        }
    }
    return layout;
}

std::optional<PictureSize> gif_dimensions(std::string_view bytes) {
    const std::optional<GifLayout> layout = gif_layout(bytes);
    if (!layout) return std::nullopt;
    return declared(layout->width, layout->height);
}

// The frames of an animated PNG: its frame-control chunks ("fcTL"), each a
// frame as large as the picture.
std::uint64_t png_frames(std::string_view bytes) {
    constexpr std::size_t kFrame = 12;
    std::uint64_t frames = 0;
    for (std::size_t at = 8; at + kFrame <= bytes.size();) {
        const std::uint64_t length = big_endian_32(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (type == "IEND" || length > bytes.size() - at - kFrame) break;
        frames += type == "fcTL";
        at += kFrame + static_cast<std::size_t>(length);
    }
    return frames;
}

// The frames of an animated WebP: its "ANMF" chunks (each chunk a name, a
// little-endian length and its data, padded to an even length).
std::uint64_t webp_frames(std::string_view bytes) {
    std::uint64_t frames = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint64_t length = little_endian(bytes, at + 4, 4);
        frames += bytes.substr(at, 4) == "ANMF";
        if (length > bytes.size() - at - 8) break;
        at += 8 + static_cast<std::size_t>(length) + (length & 1);
    }
    return frames;
}

// The first chunk after "WEBP": a lossy frame ("VP8 ", 14-bit sides after
// its start code), a lossless one ("VP8L", 14-bit sides less one after its
// signature byte) or the extended header ("VP8X", 24-bit canvas sides less
// one).
std::optional<PictureSize> webp_dimensions(std::string_view bytes) {
    constexpr std::size_t data = 20;
    if (bytes.size() < data) return std::nullopt;
    const std::string_view chunk = bytes.substr(12, 4);
    if (chunk == "VP8 ") {
        if (bytes.size() < data + 10 || bytes.substr(data + 3, 3) != std::string_view("\x9D\x01\x2A", 3))
            return std::nullopt;
        return declared(little_endian(bytes, data + 6, 2) & 0x3FFF, little_endian(bytes, data + 8, 2) & 0x3FFF);
    }
    if (chunk == "VP8L") {
        if (bytes.size() < data + 5 || byte_at(bytes, data) != 0x2F) return std::nullopt;
        const std::uint32_t sides = little_endian(bytes, data + 1, 4);
        return declared((sides & 0x3FFF) + 1, ((sides >> 14) & 0x3FFF) + 1);
    }
    if (chunk == "VP8X") {
        if (bytes.size() < data + 10) return std::nullopt;
        return declared(little_endian(bytes, data + 4, 3) + 1, little_endian(bytes, data + 7, 3) + 1);
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureSize> picture_dimensions(std::string_view bytes) {
    const std::optional<PictureFormat> format = picture_format(bytes);
    if (!format) return std::nullopt;
    switch (*format) {
    case PictureFormat::png: return png_dimensions(bytes);
    case PictureFormat::jpeg: return jpeg_dimensions(bytes);
    case PictureFormat::gif: return gif_dimensions(bytes);
    case PictureFormat::webp: return webp_dimensions(bytes);
    }
    return std::nullopt;
}

bool within_picture_pixels(PictureSize size) {
    return std::uint64_t{size.width} * size.height <= MAX_PICTURE_PIXELS;
}

std::optional<PictureFormat> readable_picture_format(std::string_view bytes) {
    const std::optional<PictureFormat> format = picture_format(bytes);
    if (!format || !png_chunks_within(bytes)) return std::nullopt;
    const std::optional<PictureSize> size = picture_dimensions(bytes);
    if (!size || !within_picture_pixels(*size)) return std::nullopt;
    return format;
}

namespace {

bool is_icon(std::string_view bytes) { return bytes.starts_with(std::string_view("\0\0\x01\0", 4)); }

// The pixels of every picture of an icon that readable_icon takes; nothing
// for one it refuses.
std::optional<std::uint64_t> icon_pixels(std::string_view bytes) {
    constexpr std::size_t kHeader = 6;
    constexpr std::size_t kEntry = 16;
    if (bytes.size() < kHeader || !is_icon(bytes)) return std::nullopt;
    const std::size_t count = little_endian(bytes, 4, 2);
    if (count == 0 || kHeader + count * kEntry > bytes.size()) return std::nullopt;
    std::uint64_t pixels = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = kHeader + i * kEntry;
        const std::size_t length = little_endian(bytes, entry + 8, 4);
        const std::size_t offset = little_endian(bytes, entry + 12, 4);
        if (offset > bytes.size() || length > bytes.size() - offset) return std::nullopt;
        const std::string_view picture = bytes.substr(offset, length);
        if (picture_format(picture) == PictureFormat::png) {
            const std::optional<std::uint64_t> png = decoded_picture_pixels(picture);
            if (!png) return std::nullopt;
            pixels += *png;
            continue;
        }
        // A bitmap's header: its width, then its height counted twice (the
        // colours, then the transparency mask).
        if (picture.size() < 12) return std::nullopt;
        const auto side = [&](std::size_t at) {
            const auto value = static_cast<std::int32_t>(little_endian(picture, at, 4));
            return static_cast<std::uint32_t>(value < 0 ? -std::int64_t{value} : value);
        };
        const PictureSize size{side(4), side(8) / 2};
        if (!within_picture_pixels(size)) return std::nullopt;
        pixels += std::uint64_t{size.width} * size.height;
    }
    return pixels;
}

}  // namespace

bool readable_icon(std::string_view bytes) { return icon_pixels(bytes).has_value(); }

std::optional<std::uint64_t> decoded_picture_pixels(std::string_view bytes) {
    if (is_icon(bytes)) return icon_pixels(bytes);
    const std::optional<PictureFormat> format = readable_picture_format(bytes);
    if (!format) return std::nullopt;
    const PictureSize size = *picture_dimensions(bytes);
    std::uint64_t frames = 1;
    switch (*format) {
    case PictureFormat::png: frames = png_frames(bytes); break;
    case PictureFormat::gif: frames = gif_layout(bytes)->frames; break;
    case PictureFormat::webp: frames = webp_frames(bytes); break;
    case PictureFormat::jpeg: break;
    }
    return std::uint64_t{size.width} * size.height * std::max<std::uint64_t>(frames, 1);
}

bool PicturePageBudget::take(std::size_t picture_bytes, std::uint64_t picture_pixels) {
    if (picture_bytes > bytes || picture_pixels > pixels) return false;
    bytes -= picture_bytes;
    pixels -= picture_pixels;
    return true;
}

void set_picture_decoder(PictureDecoder decoder) {
    auto& d = picture_decoder();
    std::unique_lock lock(d.mutex);
    d.value.decoder = std::move(decoder);
    d.value.idle.wait(lock, [&] { return d.value.running == 0; });
}

std::optional<CachedImage> decode_capture_image(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    auto& d = picture_decoder();
    PictureDecoder decoder;
    {
        std::lock_guard lock(d.mutex);
        if (!d.value.decoder) return std::nullopt;
        decoder = d.value.decoder;
        ++d.value.running;
    }
    struct Done {
        Locked<DecoderSlot>& d;
        ~Done() {
            std::lock_guard lock(d.mutex);
            if (--d.value.running == 0) d.value.idle.notify_all();
        }
    } done{d};
    return decoder(bytes);
}

std::string screenshot_url(std::string_view site) {
    const std::string slug = site_slug(site);
    if (slug.empty()) return {};
    return std::string(PIVOMARK_SITE) + "/screenshots/" + slug + ".png";
}

std::optional<std::string> captures_cache_dir() {
    std::optional<std::string> base = cache_dir();
    if (!base) base = data_dir();
    if (!base) return std::nullopt;
    return *base + "/Pivomark/captures";
}

std::optional<std::string> capture_file_name(std::string_view address) {
    std::optional<std::string> dir = captures_cache_dir();
    if (!dir) return std::nullopt;
    const std::array<unsigned char, 32> digest = sha256_bytes(address);
    return *dir + "/" + hex_lower(digest.data(), digest.size()) + ".img";
}

std::optional<std::string> read_cached_bytes(std::string_view address, bool fresh_only) {
    const std::optional<std::string> file = capture_file_name(address);
    if (!file) return std::nullopt;
    if (fresh_only) {
        struct stat st {};
        if (::stat(file->c_str(), &st) != 0) return std::nullopt;
        // The file system may stamp a file with a finer clock than time() reads,
        // so a file written this instant can look a second ahead: a copy from the
        // future counts as fresh within a small slack, beyond it as stale.
        timespec now {};
        ::clock_gettime(CLOCK_REALTIME, &now);
        const std::int64_t age = static_cast<std::int64_t>(now.tv_sec) - st.st_mtim.tv_sec;
        constexpr std::int64_t kClockSlackSeconds = 2;
        if (age < -kClockSlackSeconds || age > kFreshSeconds) return std::nullopt;
    }
    return read_own_file(*file, MAX_CAPTURE_BYTES);
}

void save_image_to_cache(std::string_view address, std::string_view bytes) {
    if (const std::optional<std::string> file = capture_file_name(address)) write_file_atomic(*file, bytes);
}

std::shared_ptr<const HttpAgent> new_capture_agent() {
    auto agent = std::make_shared<HttpAgent>();
    agent->user_agent = "PivomarkRerezez/14.0.6";
    agent->connect_timeout = HttpAgent::Seconds(8);
    agent->overall_timeout = HttpAgent::Seconds(20);
    agent->share = new_http_share();
    return agent;
}

namespace {

// Which replies a GET keeps by their content type.
enum class TypesKept {
    any,            // every type, text included
    not_text,       // all but a "text/" type; a reply naming no type is kept
    named_not_text  // only a type that is named and not "text/": no type counts as "text/plain"
};

std::optional<std::string> fetch_body(const HttpAgent& agent, std::string_view address, TypesKept kept) {
    HttpOutcome outcome = http_send(agent, HttpRequest{"GET", std::string(address), {}, std::nullopt});
    HttpReply* reply = std::get_if<HttpReply>(&outcome);
    if (!reply || reply->status() >= 400) return std::nullopt;
    if (kept != TypesKept::any) {
        const std::optional<std::string> type = reply->header("Content-Type");
        if (type ? type->starts_with("text/") : kept == TypesKept::named_not_text) return std::nullopt;
    }
    CappedBody body = read_capped_body(*reply, MAX_CAPTURE_BYTES);
    if (body.end != CappedBody::End::complete) return std::nullopt;
    return std::move(body.bytes);
}

}  // namespace

std::optional<std::string> download_bytes(const HttpAgent& agent, std::string_view address) {
    // An error or redirect page that names no type is never taken for a picture.
    return fetch_body(agent, address, TypesKept::named_not_text);
}

std::optional<std::string> fetch_cached_bytes(std::string_view address, bool accept_text,
                                              const std::optional<std::string>& user_agent) {
    if (!address.starts_with("https://")) return std::nullopt;
    if (std::optional<std::string> fresh = read_cached_bytes(address, true)) return fresh;
    HttpAgent agent = *new_capture_agent();
    if (user_agent) agent.user_agent = *user_agent;
    // An e-mail's picture or font served with no type is left to its reader.
    std::optional<std::string> bytes = fetch_body(agent, address, accept_text ? TypesKept::any : TypesKept::not_text);
    if (bytes) save_image_to_cache(address, *bytes);
    return bytes;
}

CaptureFetch capture_fetcher(std::shared_ptr<const HttpAgent> agent) {
    return [agent = std::move(agent)](std::string_view address) { return download_bytes(*agent, address); };
}

std::optional<CachedImage> load_cached_image(const CaptureFetch& fetch, std::string_view address,
                                             const PictureAdmit& admit) {
    if (std::optional<std::string_view> demo = demo_screenshot(address)) return decode_capture_image(*demo);
    if (!address.starts_with("https://")) return std::nullopt;
    const auto refused = [&admit](std::string_view bytes) { return admit && !admit(bytes); };
    if (std::optional<std::string> fresh = read_cached_bytes(address, true)) {
        if (refused(*fresh)) return std::nullopt;
        if (std::optional<CachedImage> picture = decode_capture_image(*fresh)) return picture;
    }
    if (std::optional<std::string> bytes = fetch(address)) {
        if (refused(*bytes)) return std::nullopt;
        if (std::optional<CachedImage> picture = decode_capture_image(*bytes)) {
            save_image_to_cache(address, *bytes);
            return picture;
        }
        log_line("WARN", "capture: image illisible");
    }
    if (std::optional<std::string> stale = read_cached_bytes(address, false)) {
        if (refused(*stale)) return std::nullopt;
        return decode_capture_image(*stale);
    }
    return std::nullopt;
}

std::string with_version_parameter(std::string_view address, std::int64_t unix_seconds) {
    std::string out(address);
    out += address.find('?') == std::string_view::npos ? '?' : '&';
    out += "v=" + std::to_string(unix_seconds < 0 ? 0 : unix_seconds);
    return out;
}

ImageHandle find_cached_image(std::string_view address) {
    if (address.empty()) return nullptr;
    auto& cache = image_cache();
    std::lock_guard lock(cache.mutex);
    const auto it = cache.value.find(address);
    return it == cache.value.end() ? nullptr : it->second;
}

std::vector<std::string> claim_pictures(const std::vector<std::string>& wanted, MonotonicTime now) {
    auto& cache = image_cache();
    std::lock_guard cache_lock(cache.mutex);
    {
        auto& failures = image_failures();
        std::lock_guard lock(failures.mutex);
        for (auto it = failures.value.begin(); it != failures.value.end();) {
            if (now - it->second >= kFailureWindow) {
                cache.value.erase(it->first);
                it = failures.value.erase(it);
            } else {
                ++it;
            }
        }
    }
    std::vector<std::string> kept;
    auto& in_flight = images_in_flight();
    std::lock_guard lock(in_flight.mutex);
    for (const std::string& address : wanted) {
        if (address.empty() || cache.value.contains(address)) continue;
        if (!in_flight.value.addresses.insert(address).second) continue;  // in flight, or repeated
        kept.push_back(address);
    }
    return kept;
}

void store_picture_outcome(const std::string& address, std::optional<CachedImage> picture, MonotonicTime now) {
    if (!picture) {
        auto& failures = image_failures();
        std::lock_guard lock(failures.mutex);
        failures.value[address] = now;
    }
    {
        auto& cache = image_cache();
        std::lock_guard lock(cache.mutex);
        cache.value[address] = picture ? std::make_shared<const CachedImage>(std::move(*picture)) : nullptr;
    }
    release_picture(address);
}

void release_picture(const std::string& address) {
    auto& in_flight = images_in_flight();
    std::lock_guard lock(in_flight.mutex);
    in_flight.value.addresses.erase(address);
}

void store_refreshed_picture(const std::string& address, CachedImage picture) {
    {
        auto& cache = image_cache();
        std::lock_guard lock(cache.mutex);
        cache.value[address] = std::make_shared<const CachedImage>(std::move(picture));
    }
    auto& failures = image_failures();
    std::lock_guard lock(failures.mutex);
    failures.value.erase(address);
}

void forget_cached_image(std::string_view prefix) {
    if (prefix.empty()) return;
    // One lock after the other, never both: a worker filling either table
    // waits only for one removal.
    {
        auto& cache = image_cache();
        std::lock_guard lock(cache.mutex);
        erase_with_prefix(cache.value, prefix);
    }
    {
        auto& failures = image_failures();
        std::lock_guard lock(failures.mutex);
        erase_with_prefix(failures.value, prefix);
    }
    if (const std::optional<std::string> file = capture_file_name(prefix)) ::unlink(file->c_str());
}

std::string hd_screenshot_url(std::string_view address) {
    constexpr std::string_view png = ".png";
    if (!address.ends_with(png)) return {};
    return std::string(address.substr(0, address.size() - png.size())) + "_hd.png";
}

void forget_site_screenshot(std::string_view address) {
    forget_cached_image(address);
    forget_cached_image(hd_screenshot_url(address));
}

bool begin_screenshot_refresh(const std::string& address) {
    auto& refreshes = screenshot_refreshes();
    std::lock_guard lock(refreshes.mutex);
    return refreshes.value.addresses.insert(address).second;
}

void end_screenshot_refresh(const std::string& address) {
    auto& refreshes = screenshot_refreshes();
    std::lock_guard lock(refreshes.mutex);
    refreshes.value.addresses.erase(address);
}

}  // namespace pm
