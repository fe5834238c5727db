#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "mail/mail_page.h"
#include "mail/mail_prepare.h"
#include "picture_headers.h"
#include "tools/mail_attributes.h"

namespace pm {
namespace {

using namespace std::string_literals;

const std::string kPng = test::png_header(1, 1);

// The service's answers by address; every call is written down (the
// pictures are fetched from several threads).
struct FakeWeb {
    struct Call {
        std::string address;
        bool accept_text;
        std::optional<std::string> user_agent;
    };
    std::map<std::string, std::string> replies;
    std::vector<Call> calls;
    std::mutex mutex;

    MailFetch fetch() {
        return [this](std::string_view address, bool accept_text, const std::optional<std::string>& user_agent) {
            std::lock_guard lock(mutex);
            calls.push_back({std::string(address), accept_text, user_agent});
            const auto it = replies.find(std::string(address));
            return it == replies.end() ? std::nullopt : std::optional<std::string>(it->second);
        };
    }
    std::size_t calls_to(std::string_view prefix) const {
        std::size_t n = 0;
        for (const Call& call : calls) n += call.address.starts_with(prefix);
        return n;
    }
};

// The e-mail's part of the page: after the policy, inside the body that a
// fragment is given.
std::string page_body(const std::string& page) {
    const std::size_t head = std::string("<!DOCTYPE html>").size() + MAIL_PAGE_CSP.size();
    std::string body = page.substr(head);
    const std::string_view open = "<body style=\"margin:0\">", close = "</body>";
    if (body.starts_with(open) && body.ends_with(close))
        body = body.substr(open.size(), body.size() - open.size() - close.size());
    return body;
}

TEST(MailPictureSniffing, TypeComesFromTheFirstBytesOnly) {
    const struct {
        std::string bytes;
        std::optional<std::string> type;
    } cases[] = {
        {kPng, "image/png"},
        {test::jpeg_header(2, 2), "image/jpeg"},
        {test::gif_file(2, 2, {{0, 0, 2, 2}}), "image/gif"},
        {test::webp_lossy(2, 2), "image/webp"},
        {"RIFF\x10\0\0\0WEBP"s, std::nullopt},  // too short for a WebP header
        {test::icon_file({test::icon_bitmap(16, 32)}), "image/x-icon"},
        // An SVG document may declare any size, expand entities and hold
        // pictures of its own: never handed to the view.
        {"<?xml version=\"1.0\"?>\n<SVG xmlns=\"http://www.w3.org/2000/svg\"></SVG>", std::nullopt},
        {"<!-- logo --><!DOCTYPE svg [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
         "<svg xmlns=\"http://www.w3.org/2000/svg\"><text>&b;&b;&b;&b;</text></svg>",
         std::nullopt},
        {"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16000\" height=\"16000\"><image href=\"data:image/png;base64," +
             base64_encode(test::png_header(16000, 16000)) + "\"/></svg>",
         std::nullopt},
        {std::string(400, ' ') + "<svg></svg>", std::nullopt},
        {"<html><body>not found</body></html>", std::nullopt},
        {"\x89PN", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> data = picture_data_address(c.bytes);
        if (!c.type) {
            EXPECT_EQ(data, std::nullopt) << c.bytes;
            continue;
        }
        EXPECT_EQ(data, "data:" + *c.type + ";base64," + base64_encode(c.bytes));
    }
}

// A few hundred bytes that declare a picture of gigapixels would have the
// web view allocate them: refused as the program's own decoder refuses them.
TEST(MailPictureSniffing, PicturesDeclaringTooManyPixelsOrNoSizeAreNotInlined) {
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"PNG", test::png_header(50000, 50000)},
        {"JPEG", test::jpeg_header(65000, 65000)},
        {"GIF whose image outgrows its screen", test::gif_file(1, 1, {{0, 0, 1, 1}, {0, 0, 65535, 65535}})},
        {"lossy WebP", test::webp_lossy(16383, 16383)},
        {"extended WebP", test::webp_extended(30000, 30000)},
        {"icon holding a large PNG", test::icon_file({test::icon_bitmap(16, 32), test::png_header(20000, 20000)})},
        {"PNG of a signature alone", "\x89PNG\r\n\x1a\n"s + std::string(8, '\0')},
        {"JPEG of a start marker alone", "\xFF\xD8\xFF\xE0"s},
        {"icon without a directory", "\0\0\x01\0\x01\0"s},
    };
    for (const auto& c : cases) EXPECT_EQ(picture_data_address(c.bytes), std::nullopt) << c.what;
}

TEST(MailPagePreparation, PicturesAreFetchedOnceAndInlined) {
    FakeWeb web;
    web.replies["https://pics.example/logo.png"] = kPng;
    web.replies["https://pics.example/page.html"] = "<html>oops</html>";
    const std::string page = prepare_mail_page(
        "<p><img src=\"https://pics.example/logo.png\"><img src=\"https://pics.example/missing.png\">"
        "<img src=\"https://pics.example/page.html\"><img src='https://pics.example/logo.png'></p>",
        web.fetch());
    const std::string png = "data:image/png;base64," + base64_encode(kPng);
    EXPECT_EQ(page_body(page), "<p><img src=\"" + png + "\"><img src=\"about:invalid\"><img src=\"about:invalid\">"
                               "<img src=\"" + png + "\"></p>");
    ASSERT_EQ(web.calls.size(), 3u);
    for (const FakeWeb::Call& call : web.calls) {
        EXPECT_FALSE(call.accept_text) << call.address;
        EXPECT_EQ(call.user_agent, std::nullopt) << call.address;
    }
}

// Large pictures: the page inlines them in the e-mail's order while their
// total lasts, then only those that still fit.
TEST(MailPagePreparation, PicturesStopAtTheTotalOfTheirBytes) {
    FakeWeb web;
    const std::string large = kPng + std::string(MAIL_PICTURES_TOTAL_BYTES / 4, 'x');
    std::string html;
    for (int i = 0; i < 8; ++i) {
        const std::string address = "https://pics.example/" + std::to_string(i) + ".png";
        web.replies[address] = i == 7 ? kPng : large;
        html += "<img src=\"" + address + "\">";
    }
    const std::string page = prepare_mail_page(html, web.fetch());
    std::size_t inlined = 0;
    for (std::size_t at = page.find("data:image/png"); at != std::string::npos; at = page.find("data:image/png", at + 1))
        ++inlined;
    EXPECT_EQ(inlined, 4u);  // three large ones and the small last one
    EXPECT_LT(page.size(), MAIL_PICTURES_TOTAL_BYTES / 3 * 4 + (std::size_t{1} << 20));
}

// Sixty pictures of a quarter of the total each: four fill the page, and
// the downloads stop there instead of holding all sixty.
TEST(MailPagePreparation, DownloadsStopOnceThePicturesTotalIsSpent) {
    std::atomic<std::size_t> calls = 0;
    const MailFetch fetch = [&calls](std::string_view, bool, const std::optional<std::string>&) {
        ++calls;
        std::string picture = kPng;
        picture.resize(MAIL_PICTURES_TOTAL_BYTES / 4, 'x');
        return std::optional<std::string>(std::move(picture));
    };
    std::string html;
    for (int i = 0; i < 60; ++i) html += "<img src=\"https://pics.example/" + std::to_string(i) + ".png\">";
    const std::string page = prepare_mail_page(html, fetch);
    std::size_t inlined = 0;
    for (std::size_t at = page.find("data:image/png"); at != std::string::npos; at = page.find("data:image/png", at + 1))
        ++inlined;
    EXPECT_EQ(inlined, 4u);
    EXPECT_LT(calls.load(), 4 + MAIL_PARALLEL_FETCHES) << "only the downloads under way when the total was reached";
}

// Pictures small in bytes may still decode to many pixels: the page keeps
// them while their decoded pixels, every frame counted, stay within one
// large picture's worth, and leaves out the others in their places.
TEST(MailPagePreparation, PicturesStopAtTheTotalOfTheirDecodedPixels) {
    const std::string large = test::png_header(7900, 5025);  // 39.7 million pixels
    const std::string small = test::png_header(600, 400);
    const struct {
        const char* what;
        std::vector<std::string> pictures;
        std::vector<bool> inlined;
    } cases[] = {
        {"two large ones", {large, large}, {true, false}},
        {"a small one still fits after a large one", {large, small}, {true, true}},
        {"an animation whose frames together pass the total", {test::gif_file(6000, 6000, {{}, {}}), small},
         {false, true}},
        {"an animated PNG within it", {test::apng_header(600, 400, 100), small}, {true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeWeb web;
        std::string html;
        for (std::size_t i = 0; i < c.pictures.size(); ++i) {
            const std::string address = "https://pics.example/" + std::to_string(i);
            web.replies[address] = c.pictures[i];
            html += "<img src=\"" + address + "\">";
        }
        // The downloads run side by side: which of two equal pictures
        // arrives first is not known, only what the page holds.
        const std::string body = page_body(prepare_mail_page(html, web.fetch()));
        std::multiset<std::string> sources, expected;
        for (std::size_t at = body.find("src=\""); at != std::string::npos; at = body.find("src=\"", at + 1))
            sources.insert(body.substr(at + 5, body.find('"', at + 5) - at - 5));
        for (std::size_t i = 0; i < c.pictures.size(); ++i)
            expected.insert(c.inlined[i] ? *picture_data_address(c.pictures[i]) : std::string("about:invalid"));
        EXPECT_EQ(sources, expected);
    }
}

// A picture the e-mail holds as a data address is checked as a downloaded
// one is: sniffed (an SVG never reaches the view), bounded in pixels and
// counted in the page's totals with the downloaded ones; nothing is fetched.
TEST(MailPagePreparation, TheEmailsOwnDataPicturesAreCheckedAndCountedAsDownloadedOnes) {
    const std::string large = test::png_header(7900, 5025);  // 39.7 million pixels
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16000\" height=\"16000\"/>";
    const auto data = [](const std::string& type, const std::string& bytes) {
        return "data:" + type + ";base64," + base64_encode(bytes);
    };
    const struct {
        const char* what;
        std::vector<std::string> sources;
        std::vector<std::optional<std::string>> inlined;  // in the sources' order
    } cases[] = {
        {"a PNG, its type told by its bytes", {data("image/gif", kPng)}, {picture_data_address(kPng)}},
        {"an SVG, whatever it is called", {data("image/svg+xml", svg), data("image/png", svg)}, {{}, {}}},
        {"an SVG written as text", {"data:image/svg+xml;utf8,<svg xmlns='http://www.w3.org/2000/svg'/>"}, {{}}},
        {"more pixels than a picture may have", {data("image/png", test::png_header(16000, 16000))}, {{}}},
        {"not base64", {"data:image/png;base64,%%%"}, {{}}},
        {"longer than a download may be", {data("image/png", kPng + std::string(MAX_CAPTURE_BYTES, 'x'))}, {{}}},
        {"sixty large ones: one page's worth", std::vector<std::string>(60, data("image/png", large)),
         [&] {
             std::vector<std::optional<std::string>> kept(60, picture_data_address(large));
             return kept;  // one address: collected once, shown in every place
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeWeb web;
        std::string html;
        for (const std::string& source : c.sources) html += "<img src=\"" + source + "\">";
        const std::string body = page_body(prepare_mail_page(html, web.fetch()));
        std::string expected;
        for (const auto& kept : c.inlined) expected += "<img src=\"" + kept.value_or("about:invalid") + "\">";
        EXPECT_EQ(body, expected);
        EXPECT_TRUE(web.calls.empty());
    }
    // Fifty-nine distinct large ones and a downloaded one: the page
    // keeps one large picture and leaves out every other.
    FakeWeb web;
    web.replies["https://pics.example/large.png"] = large;
    std::string html;
    for (int i = 0; i < 59; ++i) html += "<img src=\"" + data("image/png", large + std::to_string(i)) + "\">";
    html += "<img src=\"https://pics.example/large.png\">";
    const std::string body = page_body(prepare_mail_page(html, web.fetch()));
    std::size_t inlined = 0;
    for (std::size_t at = body.find("data:image/png"); at != std::string::npos; at = body.find("data:image/png", at + 1))
        ++inlined;
    EXPECT_EQ(inlined, 1u);
    EXPECT_LT(body.size(), 2 * large.size() + 60 * 40);
}

TEST(MailPagePreparation, TrackingPixelsAreNeverFetchedAndPicturesOnlyOverHttps) {
    FakeWeb web;
    const std::string page = prepare_mail_page(
        "<img src=\"https://service.example/track_email.php?id=4\"><img src=\"http://pics.example/a.png\">"
        "<img src=\"https://service.example/s.php?m=1\">",
        web.fetch());
    ASSERT_EQ(web.calls.size(), 1u);
    EXPECT_EQ(web.calls[0].address, "https://pics.example/a.png");
    EXPECT_EQ(page.find("service.example"), std::string::npos);
    EXPECT_EQ(page.find("http://pics.example"), std::string::npos);
}

std::string font_face(const std::string& subset, const std::string& file) {
    return "/* " + subset + " */\n@font-face {\n  font-family: 'Inter';\n  src: url(https://fonts.gstatic.com/s/inter/" +
           file + ".woff2) format('woff2');\n}\n";
}

TEST(MailPagePreparation, OnlyLatinFontBlocksStayWithTheirFilesInlined) {
    FakeWeb web;
    const std::string sheet = "https://fonts.googleapis.com/css2?family=Inter";
    web.replies[sheet] = font_face("cyrillic", "c") + font_face("greek", "g") + font_face("latin-ext", "le") +
                         font_face("latin", "l") + "@font-face { font-family: X; src: url('https://other.example/x.woff2'); }";
    web.replies["https://fonts.gstatic.com/s/inter/l.woff2"] = "wOF2latin";
    const std::string page = prepare_mail_page("<link rel=\"stylesheet\" href=\"" + sheet + "\"><p>Bonjour</p>", web.fetch());
    EXPECT_EQ(page_body(page),
              "<style>@font-face {\n  font-family: 'Inter';\n  src: url(about:invalid) format('woff2');\n}\n"
              "@font-face {\n  font-family: 'Inter';\n  src: url(data:font/woff2;base64," + base64_encode("wOF2latin") +
                  ") format('woff2');\n}\n"
                  "@font-face { font-family: X; src: url(about:invalid); }\n</style><p>Bonjour</p>");
    ASSERT_EQ(web.calls.size(), 3u);  // the sheet, then the two Latin files; never the other host
    EXPECT_EQ(web.calls[0].address, sheet);
    EXPECT_TRUE(web.calls[0].accept_text);
    EXPECT_FALSE(web.calls[1].accept_text);
    for (const FakeWeb::Call& call : web.calls) EXPECT_EQ(call.user_agent, std::string(MAIL_FONT_USER_AGENT));
}

TEST(MailPagePreparation, FontDownloadsStopAtTheBudgetAcrossSheets) {
    FakeWeb web;
    std::string html;
    for (int s = 0; s < 3; ++s) {
        const std::string sheet = "https://fonts.googleapis.com/css2?family=F" + std::to_string(s);
        for (int f = 0; f < 10; ++f) web.replies[sheet] += font_face("latin", std::to_string(s) + "-" + std::to_string(f));
        html += "<link rel=\"stylesheet\" href=\"" + sheet + "\">";
    }
    const std::string page = prepare_mail_page(html, web.fetch());
    EXPECT_EQ(web.calls_to("https://fonts.gstatic.com/"), MAIL_FONT_FETCH_BUDGET);
    std::size_t blanked = 0;
    for (std::size_t at = page.find("url(about:invalid)"); at != std::string::npos; at = page.find("url(about:invalid)", at + 1))
        ++blanked;
    EXPECT_EQ(blanked, 30u);  // none of the 24 tried answered, the last 6 were never tried
    EXPECT_EQ(web.calls_to("https://fonts.gstatic.com/s/inter/2-4"), 0u);
}

// Found by fuzzing: a url() left open, written in capitals or spelt with
// an escape stayed in the page pointing at another host.
TEST(MailPagePreparation, EveryAddressOfAFontSheetIsInlinedOrRemoved) {
    const struct {
        const char* what;
        std::string sheet;
    } cases[] = {
        {"a url() never closed", "@font-face{src:url(https://evil.example/x.woff2}"},
        {"in capitals", "@font-face{src:URL(https://evil.example/x.woff2)}"},
        {"an escaped u", "@font-face{src:\\75rl(https://evil.example/x.woff2)}"},
        {"quoted, with a bracket inside", "@font-face{src:url('https://evil.example/)')}"},
        {"a second url() after a font file", "@font-face{src:url(https://fonts.gstatic.com/a.woff2),url(https://evil.example/b)}"},
    };
    for (const auto& c : cases) {
        FakeWeb web;
        web.replies["https://fonts.gstatic.com/a.woff2"] = "wOF2";
        std::size_t budget = MAIL_FONT_FETCH_BUDGET;
        const std::string kept = inline_mail_fonts(c.sheet, web.fetch(), budget);
        EXPECT_EQ(kept.find("evil"), std::string::npos) << c.what << ": " << kept;
        EXPECT_EQ(web.calls_to("https://evil"), 0u) << c.what;
    }
}

// A fetch that answers at once, or for a "slow" address only once the test
// lets it; it counts the fetches running together. Shared with the threads,
// which may outlive the preparation.
struct GatedWeb {
    std::mutex mutex;
    std::condition_variable opened;
    std::condition_variable settled;  // a fetch ended
    bool open = false;
    std::size_t running = 0;
    std::size_t most_running = 0;

    static MailFetch fetch(const std::shared_ptr<GatedWeb>& web) {
        return [web](std::string_view address, bool, const std::optional<std::string>&) -> std::optional<std::string> {
            std::unique_lock lock(web->mutex);
            web->most_running = std::max(web->most_running, ++web->running);
            if (address.find("slow") != std::string_view::npos) web->opened.wait(lock, [&] { return web->open; });
            --web->running;
            web->settled.notify_all();
            return kPng;
        };
    }
    void let_go() {
        {
            std::lock_guard lock(mutex);
            open = true;
        }
        opened.notify_all();
    }
};

TEST(MailPagePreparation, PicturesComeSeveralAtOnceWithinOneTimeLimit) {
    auto web = std::make_shared<GatedWeb>();
    std::string html;
    for (int i = 0; i < 20; ++i) html += "<img src=\"https://pics.example/" + std::to_string(i) + ".png\">";
    for (int i = 0; i < 40; ++i) html += "<img src=\"https://pics.example/slow" + std::to_string(i) + ".png\">";
    html += "<link href=\"https://fonts.googleapis.com/css?family=slow\">";
    // Long enough for the answering pictures on a busy machine.
    const std::string page = prepare_mail_page(html, GatedWeb::fetch(web), std::chrono::seconds(8));
    web->let_go();
    // The stalled downloads answer after the page is made, into nothing of it.
    {
        std::unique_lock lock(web->mutex);
        web->settled.wait(lock, [&] { return web->running == 0; });
    }
    const std::string png = "\"data:image/png;base64," + base64_encode(kPng) + "\"";
    std::size_t inlined = 0;
    for (std::size_t at = page.find(png); at != std::string::npos; at = page.find(png, at + 1)) ++inlined;
    EXPECT_EQ(inlined, 20u) << "the pictures that came in time are shown, the stalled ones left out";
    std::lock_guard lock(web->mutex);
    EXPECT_GT(web->most_running, 1u);
    EXPECT_LE(web->most_running, MAIL_PARALLEL_FETCHES);
}

TEST(MailPagePreparation, AnUnreadableSheetGivesAnEmptyStyle) {
    FakeWeb web;
    web.replies["https://fonts.googleapis.com/css?a"] = "\xC3\x28 @font-face { src: url(x) }";
    const std::string page = prepare_mail_page(
        "<link rel=\"stylesheet\" href=\"https://fonts.googleapis.com/css?a\">"
        "<link rel=\"stylesheet\" href=\"https://fonts.googleapis.com/css?b\">",
        web.fetch());
    EXPECT_EQ(page_body(page), "<style></style><style></style>");
}

}  // namespace
}  // namespace pm
