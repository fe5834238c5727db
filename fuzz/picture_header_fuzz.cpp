// Downloaded picture bytes as the header readers see them: the format told
// by the first bytes, whether a PNG's chunks all lie within it and the size
// it declares, each checked against a walk of the chunks written here from
// the format's description alone; the size a reader may be given, and the
// pixels it decodes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "files/images.h"
#include "fuzz_input.h"

namespace {

// PNG: an 8-byte signature, then chunks of a 4-byte big-endian length, a
// 4-byte type, the data and a 4-byte CRC; a reader stops at "IEND" or where
// a whole chunk frame no longer fits.
struct PngWalk {
    bool within = true;
    std::optional<pm::PictureSize> header;  // a first chunk "IHDR" of 13 bytes, both sides above 0
};

std::uint64_t read_be32(const unsigned char* p) {
    return (std::uint64_t{p[0]} << 24) | (std::uint64_t{p[1]} << 16) | (std::uint64_t{p[2]} << 8) | p[3];
}

PngWalk walk_png(const unsigned char* p, std::size_t n) {
    PngWalk walk;
    std::uint64_t at = 8;
    while (at + 12 <= n) {
        const std::uint64_t length = read_be32(p + at);
        if (at + 12 + length > n) {
            walk.within = false;
            break;
        }
        if (std::memcmp(p + at + 4, "IEND", 4) == 0) break;
        at += 12 + length;
    }
    if (n >= 24 && read_be32(p + 8) == 13 && std::memcmp(p + 12, "IHDR", 4) == 0) {
        const std::uint64_t w = read_be32(p + 16), h = read_be32(p + 20);
        if (w > 0 && h > 0) walk.header = pm::PictureSize{static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h)};
    }
    return walk;
}

std::optional<pm::PictureFormat> format_of(const unsigned char* p, std::size_t n) {
    if (n >= 4 && std::memcmp(p, "\x89PNG", 4) == 0) return pm::PictureFormat::png;
    if (n >= 2 && p[0] == 0xFF && p[1] == 0xD8) return pm::PictureFormat::jpeg;
    if (n >= 4 && std::memcmp(p, "GIF8", 4) == 0) return pm::PictureFormat::gif;
    if (n >= 13 && std::memcmp(p, "RIFF", 4) == 0 && std::memcmp(p + 8, "WEBP", 4) == 0) return pm::PictureFormat::webp;
    return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<pm::PictureFormat> format = format_of(data, size);
    if (pm::picture_format(bytes) != format) pm::fuzz::found("the format differs from the first bytes");
    const std::optional<pm::PictureSize> declared = pm::picture_dimensions(bytes);
    if (format == pm::PictureFormat::png) {
        const PngWalk walk = walk_png(data, size);
        if (pm::png_chunks_within(bytes) != walk.within) pm::fuzz::found("png_chunks_within differs from the walk");
        if (declared != walk.header) pm::fuzz::found("the PNG's size differs from its header chunk");
    } else if (!pm::png_chunks_within(bytes)) {
        pm::fuzz::found("bytes that are no PNG have chunks outside them");
    }
    if (!format && declared) pm::fuzz::found("a size for bytes that are no picture");
    if (declared && (declared->width == 0 || declared->height == 0)) pm::fuzz::found("a size of no pixels");
    if (pm::readable_picture_format(bytes)) {
        if (!declared || !pm::within_picture_pixels(*declared)) pm::fuzz::found("a reader is given a picture past the limit");
        if (!pm::png_chunks_within(bytes)) pm::fuzz::found("a reader is given a PNG whose chunks pass its end");
    }
    // What the readers decode: counted for exactly the bytes they are
    // given, never less than the size declared.
    const std::optional<std::uint64_t> pixels = pm::decoded_picture_pixels(bytes);
    if (pixels.has_value() != (pm::readable_picture_format(bytes).has_value() || pm::readable_icon(bytes)))
        pm::fuzz::found("decoded pixels counted for other bytes than those a reader is given");
    if (pixels && declared && *pixels < std::uint64_t{declared->width} * declared->height)
        pm::fuzz::found("fewer decoded pixels than the size declared");
    return 0;
}
