// The picture loads: sizes shown, the disk cache and its freshness, the
// download cap, the memory store's failure window and the screenshot
// refresh's timing.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <ctime>

#include "api/demo_hook.h"
#include "api/workers_pictures.h"
#include "demo/demo_router.h"
#include "fake_api.h"
#include "app/fileio.h"
#include "log_watch.h"
#include "picture_headers.h"
#include "richtext/richtext_html.h"
#include "ui/pictures/picture_decoder.h"
#include "ui/pictures/pictures_results.h"
#include "replies.h"

namespace pm {
namespace {

std::string picture_bytes(int width, int height, const char* format) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

std::string png(int width, int height) { return picture_bytes(width, height, "PNG"); }

// A good PNG with a text chunk before its end that announces 1.6 GiB and
// holds a few bytes.
std::string png_with_lying_chunk() {
    std::string bytes = png(1, 1);
    const std::size_t end = bytes.rfind("IEND") - 4;
    const std::string chunk = std::string("\x66\x66\x66\x66", 4) + "tEXtComment\0lie" + std::string(4, '\0');
    return bytes.insert(end, chunk);
}

// A fetcher that answers from a table and counts what it was asked.
struct FakeFetch {
    std::map<std::string, std::string> bytes;  // by address as asked
    std::vector<std::string> asked;
    CaptureFetch fetch() {
        return [this](std::string_view address) -> std::optional<std::string> {
            asked.emplace_back(address);
            const auto it = bytes.find(std::string(address));
            if (it == bytes.end()) return std::nullopt;
            return it->second;
        };
    }
};

void age_cache_file(std::string_view address, std::time_t seconds) {
    const std::string file = *capture_file_name(address);
    const std::time_t then = std::time(nullptr) - seconds;
    const utimbuf times{then, then};
    ASSERT_EQ(::utime(file.c_str(), &times), 0);
}

class Pictures : public ::testing::Test {
protected:
    void SetUp() override { install_picture_decoder(); }
};

TEST_F(Pictures, ShownSize) {
    const struct {
        std::uint32_t w, h, shown_w, shown_h;
    } cases[] = {
        {1366, 768, 719, 404}, {1280, 800, 720, 450}, {720, 5000, 720, 5000}, {500, 300, 500, 300},
        // The box's height rounds down to nothing: the rule's smallest picture.
        {721, 1, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(capture_display_size(c.w, c.h), (PictureSize{c.shown_w, c.shown_h}));
    }
}

TEST_F(Pictures, DecodedRgbaAtTheShownSize) {
    const std::optional<CachedImage> wide = decode_capture_image(png(1366, 768));
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->width, 719u);
    EXPECT_EQ(wide->height, 404u);
    ASSERT_EQ(wide->pixels->size(), std::size_t{719} * 404 * 4);
    EXPECT_EQ((*wide->pixels)[3], 255);  // opaque
    const std::optional<CachedImage> small = decode_capture_image(png(40, 30));
    ASSERT_TRUE(small);
    EXPECT_EQ(small->width, 40u);
    EXPECT_FALSE(decode_capture_image("<html>not a picture</html>"));
    EXPECT_FALSE(decode_capture_image(""));
    // Shown without a copy of its pixels.
    const ImageHandle handle = std::make_shared<const CachedImage>(*small);
    const QImage shown = ui_image(handle);
    EXPECT_EQ(shown.size(), QSize(40, 30));
    EXPECT_EQ(shown.constBits(), handle->pixels->data());
}

// A JPEG whose EXIF block says it is shown turned a quarter clockwise.
std::string jpeg_turned_upright(int width, int height) {
    const std::string jpeg = picture_bytes(width, height, "JPEG");
    // Big-endian TIFF header, one entry: Orientation (0x0112), a short, 6.
    const std::string tiff("MM\0\x2a\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0", 26);
    const std::string exif = std::string("Exif\0\0", 6) + tiff;
    const std::size_t length = exif.size() + 2;
    const std::string segment = std::string("\xff\xe1", 2) + static_cast<char>(length >> 8) +
                                static_cast<char>(length & 0xff) + exif;
    return jpeg.substr(0, 2) + segment + jpeg.substr(2);
}

// A large picture is read at the size it is shown at, never whole: with the
// readers held to a few megabytes, pictures that take several times that
// whole still decode, at the size shown, turned as their file says.
TEST_F(Pictures, ALargePictureIsReadAtTheSizeItIsShown) {
    struct HeldReaders {
        const int kept = QImageReader::allocationLimit();
        HeldReaders() { QImageReader::setAllocationLimit(8); }  // MiB; each picture takes 24 whole
        ~HeldReaders() { QImageReader::setAllocationLimit(kept); }
    } held;
    const struct {
        const char* what;
        std::string bytes;
        PictureSize shown;
    } cases[] = {
        {"PNG", png(3000, 2000), {720, 480}},
        {"JPEG", picture_bytes(3000, 2000, "JPEG"), {720, 480}},
        {"a JPEG shown upright", jpeg_turned_upright(3000, 2000), {720, 1080}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<CachedImage> picture = decode_with_qt(c.bytes);
        ASSERT_TRUE(picture);
        EXPECT_EQ((PictureSize{picture->width, picture->height}), c.shown);
    }
}

TEST_F(Pictures, OnlyTheExpectedFormatsAreDecoded) {
    const struct {
        const char* what;
        std::string bytes;
        bool decoded;
    } cases[] = {
        {"PNG", png(3, 2), true},
        {"JPEG", picture_bytes(3, 2, "JPEG"), true},
        {"GIF", std::string("GIF89a\x01\0\x01\0\x80\0\0\xff\xff\xff\0\0\0,\0\0\0\0\x01\0\x01\0\0\x02\x02D\x01\0;", 35),
         true},
        {"WebP", picture_bytes(3, 2, "WEBP"), QImageWriter::supportedImageFormats().contains("webp")},
        {"BMP, read by no expected reader", picture_bytes(3, 2, "BMP"), false},
        {"PPM", picture_bytes(3, 2, "PPM"), false},
        {"XPM", picture_bytes(3, 2, "XPM"), false},
        {"a PNG whose chunk announces more than the file holds", png_with_lying_chunk(), false},
    };
    for (const auto& c : cases) {
        if (c.bytes.empty()) continue;  // no writer for that format here
        EXPECT_EQ(decode_capture_image(c.bytes).has_value(), c.decoded) << c.what;
    }
}

// The sides read from a file's header before any reader sees it are those
// of the picture the writers made.
TEST_F(Pictures, TheDeclaredSizeIsTheWrittenOne) {
    for (const char* format : {"PNG", "JPEG", "WEBP"}) {
        if (!QImageWriter::supportedImageFormats().contains(QByteArray(format).toLower())) continue;
        for (const PictureSize size : {PictureSize{3, 2}, PictureSize{1366, 768}, PictureSize{1, 700}}) {
            const std::string bytes = picture_bytes(static_cast<int>(size.width), static_cast<int>(size.height), format);
            EXPECT_EQ(picture_dimensions(bytes), size) << format << " " << size.width << "x" << size.height;
        }
    }
}

TEST_F(Pictures, DiskCacheFreshnessAndFallbacks) {
    const std::string fresh_png = png(20, 10), new_png = png(30, 10), stale_png = png(40, 10);
    const struct {
        const char* name;
        std::optional<std::string> cached;  // the disk file's content
        std::time_t age;                    // its age in seconds
        std::optional<std::string> download;
        std::optional<std::uint32_t> width;  // the picture given; nothing for none
        bool fetched;
        bool unreadable_warning;
    } cases[] = {
        {"fresh copy, no download", fresh_png, 60, new_png, 20, false, false},
        {"copy of a day, downloaded", stale_png, 86'400, new_png, 30, true, false},
        {"stale copy kept when the download fails", stale_png, 3 * 86'400, std::nullopt, 40, true, false},
        {"stale copy kept when the download is no picture", stale_png, 3 * 86'400, std::string("<html>"), 40, true,
         true},
        {"nothing cached, nothing downloaded", std::nullopt, 0, std::nullopt, std::nullopt, true, false},
        {"copy dated in the future is not fresh", fresh_png, -3600, new_png, 30, true, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string address = "https://captures.test/disk-" + std::to_string(n++) + ".png";
        if (c.cached) {
            save_image_to_cache(address, *c.cached);
            age_cache_file(address, c.age);
        }
        FakeFetch fake;
        if (c.download) fake.bytes[address] = *c.download;
        test::LogWatch log;
        const std::optional<CachedImage> picture = load_cached_image(fake.fetch(), address);
        ASSERT_EQ(picture.has_value(), c.width.has_value());
        if (picture) {
            EXPECT_EQ(picture->width, *c.width);
        }
        EXPECT_EQ(!fake.asked.empty(), c.fetched);
        EXPECT_EQ(log.lines_starting("WARN capture: image illisible").size(), c.unreadable_warning ? 1u : 0u);
        if (c.fetched && c.download == new_png) {
            EXPECT_EQ(read_cached_bytes(address, true), new_png);  // kept for the next run
        }
    }
}

TEST_F(Pictures, OnlySecureAndDiscoveryAddressesAreLoaded) {
    FakeFetch fake;
    EXPECT_FALSE(load_cached_image(fake.fetch(), "http://captures.test/a.png"));
    EXPECT_FALSE(load_cached_image(fake.fetch(), "file:///etc/passwd"));
    EXPECT_TRUE(fake.asked.empty());
    const std::optional<CachedImage> yoga = load_cached_image(fake.fetch(), "demo://yoga");
    ASSERT_TRUE(yoga);
    EXPECT_EQ(yoga->width, 640u);
    EXPECT_FALSE(load_cached_image(fake.fetch(), "demo://ailleurs"));
    EXPECT_TRUE(fake.asked.empty());
}

// A message's pictures are those whose address begins with "http" as
// written; only those that begin with "https://", in small letters, are
// fetched.
TEST_F(Pictures, OnlyAMessagesHttpsPicturesAreFetched) {
    const std::vector<std::string> addresses =
        html_to_rich_text("<IMG SRC=\"HTTPS://captures.test/upper.png\"><img alt='' src='Https://captures.test/mixed.png'>"
                          "<img src=\"http://captures.test/plain.png\">",
                          false)
            .image_urls;
    EXPECT_EQ(addresses, (std::vector<std::string>{"http://captures.test/plain.png"}));
    FakeFetch fake;
    for (const std::string& address : addresses) load_cached_image(fake.fetch(), address);
    EXPECT_TRUE(fake.asked.empty()) << "pictures only from addresses that begin with https://";
    load_cached_image(fake.fetch(), "https://captures.test/lower.png");
    EXPECT_EQ(fake.asked, std::vector<std::string>{"https://captures.test/lower.png"});
}

TEST(ScreenshotAddress, FromTheSitesSlug) {
    const struct {
        const char* site;
        const char* address;
    } cases[] = {
        {"cafe-creme.fr", "https://www.pivomark.fr/screenshots/cafe-creme-fr.png"},
        {"https://cafe-creme.fr", "https://www.pivomark.fr/screenshots/cafe-creme-fr.png"},
        {"http://cafe-creme.fr", "https://www.pivomark.fr/screenshots/cafe-creme-fr.png"},
        {"Café Crème.fr", "https://www.pivomark.fr/screenshots/cafe-creme-fr.png"},
        {"./-!", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(screenshot_url(c.site), c.address) << c.site;
}

TEST_F(Pictures, CachedBytesOnlyFreshAndOnlySecure) {
    fakeapi::FakeApi server;
    server.on("GET", "/page.css", test::file_reply(200, "body{}"));
    // A plain http address is never fetched, nor looked up on disk.
    save_image_to_cache(server.base_url() + "/page.css", "old");
    EXPECT_EQ(fetch_cached_bytes(server.base_url() + "/page.css", true), std::nullopt);
    EXPECT_EQ(server.request_count(), 0u);

    // A fresh copy answers without the network (the address leads nowhere).
    const std::string address = "https://captures.invalid/style.css";
    save_image_to_cache(address, "fresh");
    EXPECT_EQ(fetch_cached_bytes(address, true), "fresh");
    // A stale one is not used when the download fails.
    age_cache_file(address, 86'400);
    EXPECT_EQ(fetch_cached_bytes(address, true), std::nullopt);
    // The scheme in capitals is not "https://": nothing, not even a fresh copy.
    save_image_to_cache("HTTPS://captures.invalid/Style.css", "fresh too");
    EXPECT_EQ(fetch_cached_bytes("HTTPS://captures.invalid/Style.css", true), std::nullopt);
    // An address with a query has a file of its own.
    EXPECT_NE(capture_file_name(address), capture_file_name(address + "?v=2"));
    // Named by a cryptographic hash: no crafted address can take another's file.
    const std::optional<std::string> file = capture_file_name("https://captures.test/a.png");
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->ends_with("/3de4929756e21cd3fa461eb18ce5815258b93cb17a8ff6f3b1a015a1ca905146.img")) << *file;
}

// A cache entry linked to an endless device, or a FIFO in its place: the
// read answers at once with nothing, the entry is set aside, and the next
// download is kept in its place.
TEST_F(Pictures, ACacheEntryThatIsNotAFileIsSetAsideUnread) {
    const std::string address = "https://captures.invalid/bombe.png";
    const std::string file = *capture_file_name(address);
    ASSERT_TRUE(make_dirs(file.substr(0, file.rfind('/'))));
    for (const auto make : {+[](const char* p) { return ::symlink("/dev/zero", p); },
                            +[](const char* p) { return ::mkfifo(p, 0600); }}) {
        ASSERT_EQ(make(file.c_str()), 0);
        EXPECT_FALSE(read_cached_bytes(address, false));
        struct stat st {};
        EXPECT_NE(::lstat(file.c_str(), &st), 0);
        save_image_to_cache(address, "png");
        EXPECT_EQ(read_cached_bytes(address, true), "png");
        ::unlink(file.c_str());
    }
}

TEST_F(Pictures, DownloadCap) {
    const std::string at_cap(MAX_CAPTURE_BYTES, 'x');
    const struct {
        const char* name;
        fakeapi::Reply reply;
        bool kept;
    } cases[] = {
        {"at the cap", test::file_reply(200, at_cap, {{"Content-Type", "image/png"}}), true},
        {"one byte over", test::file_reply(200, at_cap + "x", {{"Content-Type", "image/png"}}), false},
        {"a picture with parameters", test::file_reply(200, "png", {{"Content-Type", "image/png; q=1"}}), true},
        {"no content type: taken as text", test::file_reply(200, "png"), false},
        {"a text page", fakeapi::html(200, "<html>"), false},
        {"plain text with a charset", test::file_reply(200, "x", {{"Content-Type", "text/plain; charset=utf-8"}}),
         false},
        {"an error status", test::file_reply(404, "x", {{"Content-Type", "image/png"}}), false},
    };
    fakeapi::FakeApi server;
    const auto agent = new_capture_agent();
    EXPECT_EQ(agent->user_agent, "PivomarkRerezez/14.0.6");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.on("GET", "/shot.png", c.reply);
        const std::optional<std::string> body = download_bytes(*agent, server.base_url() + "/shot.png");
        EXPECT_EQ(body.has_value(), c.kept);
        if (body) {
            EXPECT_EQ(body->size(), c.reply.body.size());
        }
        EXPECT_FALSE(server.last_request().header("X-PM-Token"));
    }
}

TEST_F(Pictures, BatchLoadsAndTheFailureWindow) {
    const std::string good = "https://captures.test/batch-good.png", bad = "https://captures.test/batch-bad.png";
    const MonotonicTime t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(claim_pictures({good, "", bad, good}, t0), (std::vector<std::string>{good, bad}));
    EXPECT_TRUE(claim_pictures({good, bad}, t0).empty());  // in flight

    FakeFetch fake;
    fake.bytes[good] = png(16, 16);
    std::vector<std::string> posted;
    load_pictures_task({good, bad}, fake.fetch(), [&](const std::string& a) { posted.push_back(a); });
    EXPECT_EQ(posted, std::vector<std::string>{good});
    EXPECT_TRUE(find_cached_image(good));
    EXPECT_FALSE(find_cached_image(bad));

    // A failure is not asked for again within 90 s, a picture never again.
    const MonotonicTime failed = std::chrono::steady_clock::now();
    EXPECT_TRUE(claim_pictures({good, bad}, failed + std::chrono::seconds(89)).empty());
    EXPECT_EQ(claim_pictures({good, bad}, failed + std::chrono::seconds(90)), std::vector<std::string>{bad});
}

// The formatted view's pictures are one page's: six pictures just under
// the bound of one would each be decoded in turn. Only what fits in the
// page's totals is decoded and stored, a small one after them still is, and
// those left out stay free for a page that has room for them.
TEST_F(Pictures, APagesPicturesAreDecodedWithinItsTotals) {
    std::vector<std::string> decoded;
    set_picture_decoder([&decoded](std::string_view bytes) -> std::optional<CachedImage> {
        decoded.emplace_back(bytes);
        return CachedImage{1, 1, std::make_shared<const std::vector<std::uint8_t>>(4, 0)};
    });
    const std::string large = test::png_header(7900, 5025);  // 39.7 million pixels
    const std::string small = png(16, 16);
    FakeFetch fake;
    std::vector<std::string> addresses;
    for (int i = 0; i < 6; ++i) {
        addresses.push_back("https://captures.test/page-large-" + std::to_string(i) + ".png");
        fake.bytes[addresses.back()] = large;
    }
    addresses.push_back("https://captures.test/page-small.png");
    fake.bytes[addresses.back()] = small;
    ASSERT_EQ(claim_pictures(addresses), addresses);
    std::vector<std::string> posted;
    PicturePageBudget page;
    load_pictures_task(addresses, fake.fetch(), [&](const std::string& a) { posted.push_back(a); }, &page);
    set_picture_decoder(&decode_with_qt);
    EXPECT_EQ(decoded, (std::vector<std::string>{large, small}));
    EXPECT_EQ(posted, (std::vector<std::string>{addresses[0], addresses[6]}));
    EXPECT_TRUE(find_cached_image(addresses[0]));
    EXPECT_FALSE(find_cached_image(addresses[1]));
    EXPECT_EQ(claim_pictures({addresses[1], addresses[5]}),
              (std::vector<std::string>{addresses[1], addresses[5]}));
    for (const std::string& address : {addresses[1], addresses[5]}) release_picture(address);
}

TEST_F(Pictures, ForgettingAnAddressAndItsVariants) {
    const std::string shot = "https://captures.test/screenshots/forget.png";
    const std::string hd = "https://captures.test/screenshots/forget_hd.png";
    const std::string versioned = shot + "?v=1700000000";
    const std::string shorter = "https://captures.test/screenshots/forge.png";  // shares a shorter prefix
    const std::vector<std::string> all{shot, hd, versioned, shorter};
    const auto hold_all = [&] {
        claim_pictures(all);
        for (const std::string& address : all) store_picture_outcome(address, decode_capture_image(png(8, 8)));
        save_image_to_cache(shot, png(8, 8));
        save_image_to_cache(hd, png(8, 8));
    };
    hold_all();
    // An empty address forgets nothing at all.
    forget_cached_image("");
    for (const std::string& address : all) EXPECT_TRUE(find_cached_image(address)) << address;

    // The address itself and what begins with it; not its HD form.
    forget_cached_image(shot);
    EXPECT_FALSE(find_cached_image(shot));
    EXPECT_FALSE(find_cached_image(versioned));
    EXPECT_FALSE(read_cached_bytes(shot, false));
    EXPECT_TRUE(find_cached_image(hd));
    EXPECT_TRUE(find_cached_image(shorter));

    // A site's screenshot: both forms, from memory and from disk.
    hold_all();
    forget_site_screenshot(shot);
    for (const std::string& address : {shot, hd, versioned}) EXPECT_FALSE(find_cached_image(address)) << address;
    EXPECT_FALSE(read_cached_bytes(hd, false));
    EXPECT_TRUE(find_cached_image(shorter));

    // A failure is forgotten with it: the address may be claimed again at once.
    claim_pictures({shot});
    store_picture_outcome(shot, std::nullopt);
    EXPECT_TRUE(claim_pictures({shot}).empty());
    forget_site_screenshot(shot);
    EXPECT_EQ(claim_pictures({shot}), std::vector<std::string>{shot});
    store_picture_outcome(shot, std::nullopt);
}

TEST(ScreenshotAddress, HighDefinitionForm) {
    const struct {
        const char* address;
        const char* hd;
    } cases[] = {
        {"https://www.pivomark.fr/screenshots/cafe-creme-fr.png",
         "https://www.pivomark.fr/screenshots/cafe-creme-fr_hd.png"},
        {"https://captures.test/a.png.png", "https://captures.test/a.png_hd.png"},
        {"demo://garage", ""},
        {"https://captures.test/a.PNG", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(hd_screenshot_url(c.address), c.hd) << c.address;
}

// A clock that moves only when the refresh sleeps or a download takes time.
struct FakeClock {
    MonotonicTime now = std::chrono::steady_clock::now();
    std::vector<std::chrono::milliseconds> sleeps;
    RefreshClock clock() {
        return {[this] { return now; },
                [this](std::chrono::milliseconds d) {
                    sleeps.push_back(d);
                    now += d;
                },
                [] { return std::int64_t{1'700'000'000}; }};
    }
};

TEST_F(Pictures, ScreenshotRefreshTiming) {
    using namespace std::chrono_literals;
    const struct {
        const char* name;
        std::string address;
        int failures_first;  // downloads that fail before one succeeds (-1: none succeeds)
        std::chrono::seconds budget;
        bool loop_alive;
        std::vector<std::string> asked;
        std::vector<std::chrono::milliseconds> sleeps;
        bool stored;
    } cases[] = {
        {"third attempt", "https://captures.test/r1.png", 2, 360s, true,
         {"https://captures.test/r1.png?v=1700000000", "https://captures.test/r1.png?v=1700000000",
          "https://captures.test/r1.png?v=1700000000"},
         {8000ms, 8000ms}, true},
        {"address with a query", "https://captures.test/r2.png?s=a", 0, 360s, true,
         {"https://captures.test/r2.png?s=a&v=1700000000"}, {}, true},
        {"budget spent", "https://captures.test/r3.png", -1, 20s, true,
         std::vector<std::string>(3, "https://captures.test/r3.png?v=1700000000"), {8000ms, 8000ms, 8000ms}, false},
        {"event loop gone", "https://captures.test/r4.png", -1, 360s, false,
         {"https://captures.test/r4.png?v=1700000000"}, {}, false},
        // Only an address that begins with "https://" as written is asked for.
        {"scheme in capitals", "HTTPS://captures.test/r5.png", -1, 20s, true, {}, {8000ms, 8000ms, 8000ms}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(begin_screenshot_refresh(c.address));
        EXPECT_FALSE(begin_screenshot_refresh(c.address));
        FakeClock clock;
        std::vector<std::string> asked;
        int attempts = 0;
        const std::string picture = png(12, 12);
        const CaptureFetch fetch = [&](std::string_view a) -> std::optional<std::string> {
            asked.emplace_back(a);
            if (c.failures_first < 0 || attempts++ < c.failures_first) return std::nullopt;
            return picture;
        };
        const bool stored = refresh_site_screenshot_task(c.address, c.budget, fetch, [&] { return c.loop_alive; },
                                                         clock.clock());
        EXPECT_EQ(stored, c.stored);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(clock.sleeps, c.sleeps);
        EXPECT_EQ(find_cached_image(c.address) != nullptr, c.stored);
        EXPECT_EQ(read_cached_bytes(c.address, true).has_value(), c.stored);  // under the address without "v="
        EXPECT_TRUE(begin_screenshot_refresh(c.address));  // no longer running
        end_screenshot_refresh(c.address);
    }
}

TEST_F(Pictures, DiscoveryScreenshotComesTwelveSecondsIn) {
    using namespace std::chrono_literals;
    install_demo_answerer();
    FakeClock clock;
    const bool stored = refresh_site_screenshot_task("demo://garage", 360s, [](auto) { return std::nullopt; },
                                                     [] { return true; }, clock.clock());
    set_demo_answerer({});
    EXPECT_TRUE(stored);
    EXPECT_EQ(clock.sleeps, std::vector<std::chrono::milliseconds>{12000ms});
    EXPECT_TRUE(find_cached_image("demo://garage"));
}

}  // namespace
}  // namespace pm
