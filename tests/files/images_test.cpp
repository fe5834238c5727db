// The sizes downloaded pictures declare, read before any reader is given
// them, and the limit both views of a picture share.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "files/images.h"
#include "picture_headers.h"

namespace pm {
namespace {

using namespace std::string_literals;
using test::GifImage;

TEST(PictureDimensions, EachFormatsHeaderGivesItsSize) {
    std::string cut_png = test::png_header(4, 3);
    cut_png.resize(20);
    std::string png_wrong_header = test::png_header(4, 3);
    png_wrong_header[15] = '\x0E';  // a header chunk of 14 bytes
    std::string jpeg_scan_first = "\xFF\xD8\xFF\xDA\0\x02"s + test::jpeg_header(4, 3).substr(2);
    std::string jpeg_cut = test::jpeg_header(640, 480);
    jpeg_cut.resize(jpeg_cut.find("\xFF\xC0"s) + 5);
    std::string webp_no_start_code = test::webp_lossy(4, 3);
    webp_no_start_code[23] = 'x';
    const struct {
        const char* what;
        std::string bytes;
        std::optional<PictureSize> size;
    } cases[] = {
        {"PNG", test::png_header(4, 3), PictureSize{4, 3}},
        {"PNG of the largest sides", test::png_header(0x7FFFFFFF, 2), PictureSize{0x7FFFFFFF, 2}},
        {"PNG cut inside its header", cut_png, std::nullopt},
        {"PNG whose first chunk is no header", png_wrong_header, std::nullopt},
        {"PNG of no width", test::png_header(0, 3), std::nullopt},
        {"JPEG after its other segments", test::jpeg_header(640, 480), PictureSize{640, 480}},
        {"progressive JPEG", test::jpeg_header(65535, 2, 0xC2), PictureSize{65535, 2}},
        {"JPEG whose scan comes before a frame", jpeg_scan_first, std::nullopt},
        {"JPEG cut inside its frame header", jpeg_cut, std::nullopt},
        {"JPEG whose height its scan would tell", test::jpeg_header(640, 0), std::nullopt},
        {"JPEG of a start marker alone", "\xFF\xD8"s, std::nullopt},
        {"GIF", test::gif_file(10, 8, {{0, 0, 10, 8}}), PictureSize{10, 8}},
        {"GIF whose image is larger than its screen", test::gif_file(1, 1, {{0, 0, 9000, 7000}}), PictureSize{9000, 7000}},
        {"GIF whose second image is placed past its screen",
         test::gif_file(10, 10, {{0, 0, 10, 10}, {65535, 65535, 65535, 65535}}), PictureSize{131070, 131070}},
        {"GIF of its screen alone", test::gif_file(5, 6, {}).substr(0, 13), PictureSize{5, 6}},
        {"GIF of no size", test::gif_file(0, 0, {}), std::nullopt},
        {"lossy WebP", test::webp_lossy(320, 200), PictureSize{320, 200}},
        {"lossy WebP's scale bits are no size", test::webp_lossy(0xC000 | 320, 0x4000 | 200), PictureSize{320, 200}},
        {"lossy WebP without its start code", webp_no_start_code, std::nullopt},
        {"lossless WebP", test::webp_lossless(16384, 3), PictureSize{16384, 3}},
        {"extended WebP", test::webp_extended(1 << 24, 5), PictureSize{1 << 24, 5}},
        {"no picture", "<html></html>"s, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(picture_dimensions(c.bytes), c.size) << c.what;
}

TEST(PictureDimensions, ReadersAreGivenOnlyPicturesWithinTheLimit) {
    std::string lying_chunk = test::png_header(4, 3);
    lying_chunk.insert(33, "\x66\x66\x66\x66tEXt"s);
    const struct {
        const char* what;
        std::string bytes;
        bool readable;
    } cases[] = {
        {"PNG at the limit", test::png_header(8000, 5000), true},
        {"PNG one row past it", test::png_header(8000, 5001), false},
        {"PNG whose sides overflow 32 bits", test::png_header(0x10000, 0x10000), false},
        {"PNG whose chunk announces more than it holds", lying_chunk, false},
        {"JPEG", test::jpeg_header(6000, 6000), true},
        {"JPEG of 65535 x 65535", test::jpeg_header(65535, 65535), false},
        {"GIF whose image dwarfs its screen", test::gif_file(1, 1, {{0, 0, 40000, 40000}}), false},
        {"lossy WebP", test::webp_lossy(16383, 2000), true},
        {"lossless WebP", test::webp_lossless(16384, 16384), false},
        {"extended WebP canvas", test::webp_extended(100000, 1000), false},
        {"a picture declaring no size", "GIF89a"s, false},
    };
    for (const auto& c : cases) EXPECT_EQ(readable_picture_format(c.bytes).has_value(), c.readable) << c.what;
}

TEST(PictureDimensions, AnIconIsReadableWhenEachOfItsPicturesIs) {
    std::string outside = test::icon_file({test::png_header(16, 16)});
    outside[18] = '\x7F';  // its offset past the end
    const struct {
        const char* what;
        std::string bytes;
        bool readable;
    } cases[] = {
        {"one bitmap", test::icon_file({test::icon_bitmap(32, 64)}), true},
        {"a bitmap drawn bottom up", test::icon_file({test::icon_bitmap(32, -64)}), true},
        {"a bitmap and a PNG", test::icon_file({test::icon_bitmap(16, 32), test::png_header(256, 256)}), true},
        {"a PNG past the limit", test::icon_file({test::icon_bitmap(16, 32), test::png_header(10000, 10000)}), false},
        {"a bitmap past the limit", test::icon_file({test::icon_bitmap(20000, 40000)}), false},
        {"a bitmap whose header is cut", test::icon_file({test::icon_bitmap(16, 32).substr(0, 8)}), false},
        {"a picture outside the file", outside, false},
        {"no picture", test::icon_file({}), false},
        {"a directory longer than the file", test::icon_file({test::png_header(1, 1)}).substr(0, 12), false},
    };
    for (const auto& c : cases) EXPECT_EQ(readable_icon(c.bytes), c.readable) << c.what;
}

}  // namespace
// What the readers decode of a picture: every frame of an animation is a
// picture of the full size.
TEST(PictureDimensions, DecodedPixelsCountEveryFrame) {
    const struct {
        const char* what;
        std::string bytes;
        std::optional<std::uint64_t> pixels;
    } cases[] = {
        {"PNG", test::png_header(400, 300), 120'000},
        {"animated PNG", test::apng_header(400, 300, 25), 3'000'000},
        {"JPEG", test::jpeg_header(640, 480), 307'200},
        {"GIF of one image", test::gif_file(100, 50, {{0, 0, 100, 50}}), 5'000},
        {"GIF of three images, one past the screen", test::gif_file(100, 50, {{}, {}, {0, 0, 200, 50}}), 30'000},
        {"lossy WebP", test::webp_lossy(200, 100), 20'000},
        {"animated WebP", test::webp_animated(200, 100, 10), 200'000},
        {"icon of a bitmap and a PNG", test::icon_file({test::icon_bitmap(16, 32), test::png_header(32, 32)}), 1'280},
        {"PNG past the limit", test::png_header(8000, 5001), std::nullopt},
        {"no picture", "<svg></svg>"s, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(decoded_picture_pixels(c.bytes), c.pixels) << c.what;
}

// The decoder removed while a worker decodes, as when the program ends under
// it: the removal returns only once that decode is over (the readers it runs
// go right after), and no decode runs the removed decoder later.
TEST(PictureDecoder, RemovingItWaitsForTheDecodeUnderWay) {
    std::mutex m;
    std::condition_variable changed;
    bool entered = false, removed = false, removed_while_decoding = false;
    int calls = 0;
    set_picture_decoder([&](std::string_view) -> std::optional<CachedImage> {
        std::unique_lock lock(m);
        ++calls;
        entered = true;
        changed.notify_all();
        // A removal that does not wait for this decode shows up here.
        removed_while_decoding = changed.wait_for(lock, std::chrono::milliseconds(300), [&] { return removed; });
        return CachedImage{};
    });
    std::thread worker([] { decode_capture_image("picture bytes"); });
    {
        std::unique_lock lock(m);
        changed.wait(lock, [&] { return entered; });
    }
    set_picture_decoder(nullptr);
    {
        std::lock_guard lock(m);
        removed = true;
    }
    changed.notify_all();
    worker.join();
    EXPECT_FALSE(removed_while_decoding);
    EXPECT_FALSE(decode_capture_image("picture bytes"));
    EXPECT_EQ(calls, 1);
}

}  // namespace pm
