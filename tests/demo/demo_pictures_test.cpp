// The built-in pictures of the sample sites (real baseline JPEG files of
// 640 x 400 pixels, the bytes of assets/demo), the picture address of a
// site address, and the dates of the demo job history.
#include <gtest/gtest.h>

#include "demo/demo_fixture.h"
#include "demo/demo_history.h"
#include "demo/demo_pictures.h"
#include "demo/demo_sites.h"
#include "app/fileio.h"
#include "test_support.h"
#include "text/text.h"

namespace pm::test {
namespace {

struct JpegFrame {
    bool baseline = false;
    int width = 0, height = 0;
};

// The first frame header of a JPEG file; nothing readable gives zeros.
JpegFrame jpeg_frame(std::string_view bytes) {
    if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF || static_cast<unsigned char>(bytes[1]) != 0xD8)
        return {};
    for (std::size_t at = 2; at + 9 < bytes.size();) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) return {};
        const unsigned char marker = static_cast<unsigned char>(bytes[at + 1]);
        const std::size_t length = static_cast<unsigned char>(bytes[at + 2]) * 256u + static_cast<unsigned char>(bytes[at + 3]);
        if (marker >= 0xC0 && marker <= 0xC2) {
            const auto byte = [&](std::size_t i) { return static_cast<int>(static_cast<unsigned char>(bytes[at + i])); };
            return {marker == 0xC0, byte(7) * 256 + byte(8), byte(5) * 256 + byte(6)};
        }
        at += 2 + length;
    }
    return {};
}

TEST(DemoScreenshot, TheFiveTradesHaveTheirPictures) {
    for (const char* word : {"yoga", "atelier", "avocat", "garage", "boulangerie"}) {
        const std::optional<std::string_view> picture = demo_screenshot(std::string("demo://") + word);
        ASSERT_TRUE(picture) << word;
        const std::optional<std::string> file = read_file(std::string(PM_SOURCE_DIR) + "/assets/demo/" + word + ".jpg");
        ASSERT_TRUE(file) << word;
        EXPECT_EQ(*picture, *file) << word;
        EXPECT_GT(picture->size(), 20000u) << word;
        EXPECT_LT(picture->size(), 60000u) << word;
        const JpegFrame frame = jpeg_frame(*picture);
        EXPECT_TRUE(frame.baseline) << word;
        EXPECT_EQ(frame.width, 640) << word;
        EXPECT_EQ(frame.height, 400) << word;
        EXPECT_EQ(picture->substr(picture->size() - 2), "\xFF\xD9") << word;
    }
    EXPECT_NE(demo_screenshot("demo://yoga")->data(), demo_screenshot("demo://garage")->data());
    EXPECT_EQ(demo_screenshot("demo://yoga")->data(), demo_screenshot("demo://yoga")->data()) << "never copied";
}

TEST(DemoScreenshot, OnlyTheExactAddressesGiveAPicture) {
    for (const char* address : {"demo://yoga/", "DEMO://yoga", "demo://Yoga", "demo://yoga?x=1", "demo://", "demo:/",
                                "", "https://studio-yoga-lumiere.fr", "demo://plombier"})
        EXPECT_FALSE(demo_screenshot(address)) << address;
}

TEST(DemoCaptureUrl, NamesTheFirstTradeOfTheAddress) {
    const struct {
        std::string address;
        const char* capture;
    } cases[] = {
        {demo_site_address(DemoTrade::garage, "fr"), "demo://garage"},
        {demo_site_address(DemoTrade::garage, "ja"), "demo://garage"},
        {demo_site_address(DemoTrade::bakery, "en"), "demo://boulangerie"},
        {"https://WWW.BOULANGERIE-X.FR", "demo://boulangerie"},
        {"https://yoga-atelier.example", "demo://atelier"},
        {"https://shop.example", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(demo_capture_url(c.address), c.capture) << c.address;
}

TEST(DemoHistoryTime, CountsCalendarDaysBackInLocalTime) {
    ScopedEnv tz("TZ", "Europe/Paris");
    const struct {
        int64_t days;
        const char* time;
        const char* text;
    } cases[] = {
        {0, "10:42", "2026-11-15 10:42"},
        {2, "16:03", "2026-11-13 16:03"},
        {21, "08:31", "2026-10-25 08:31"},
        {40, "17:12", "2026-10-06 17:12"},
    };
    for (const auto& c : cases) EXPECT_EQ(demo_history_time(DEMO_NOW, c.days, c.time), c.text) << c.days;
    // Just after midnight the day after the clocks went forward, 24 hours
    // back is two days earlier; the history counts one calendar day.
    const Instant after_change = 1774823400;  // 2026-03-30 00:30 in Paris
    EXPECT_EQ(demo_history_time(after_change, 1, "09:15"), "2026-03-29 09:15");
}

// The sample history names the sites by the addresses the sites page shows
// in the same language.
TEST(DemoHistoryEntries, NameTheSitesOfTheLanguage) {
    for (const char* lang : {"fr", "de", "ja", "he"}) {
        const std::vector<Entry> entries = demo_history_entries(DEMO_NOW, lang);
        ASSERT_FALSE(entries.empty());
        for (const Entry& e : entries) {
            EXPECT_EQ(e.site, demo_domain_for_lang(lang, demo_domain_to_french(e.site))) << lang;
            if (std::string_view(lang) != "fr") EXPECT_EQ(e.site.find(".fr"), std::string::npos) << lang << " " << e.site;
        }
    }
}

}  // namespace
}  // namespace pm::test
