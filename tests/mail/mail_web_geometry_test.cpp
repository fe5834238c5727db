#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "mail/mail_web_geometry.h"

namespace pm {
namespace {

TEST(MailWebPlacement, FollowsTheAreaCutToTheVisibleBand) {
    const double nan = std::nan("");
    const struct {
        const char* what;
        MailWebArea area;
        MailWebHost host;
        std::optional<MailWebPlacement> placed;
    } cases[] = {
        {"wholly visible", {100, 200, 666, 638, 60, 900}, {1, 1000, 10, 20, 1}, MailWebPlacement{110, 220, 666, 638, 0, 638}},
        {"bottom cut by the viewport", {100, 400, 666, 638, 60, 700}, {1, 1000, 0, 0, 1}, MailWebPlacement{100, 400, 666, 638, 0, 300}},
        {"top scrolled above the viewport", {100, 10, 666, 638, 60, 900}, {1, 1000, 0, 0, 1}, MailWebPlacement{100, 60, 666, 638, 50, 588}},
        // Before the page gives its band, or while it ends above its top,
        // the window's bottom edge stands for the band's.
        {"band not given yet", {100, 500, 666, 638, 0, 0}, {1, 800, 0, 0, 1}, MailWebPlacement{100, 500, 666, 638, 0, 300}},
        {"band ending above its top", {100, 500, 666, 638, 600, 300}, {1, 800, 0, 0, 1}, MailWebPlacement{100, 600, 666, 638, 100, 200}},
        {"a number that is not one is ignored", {100, 500, 666, 638, nan, nan}, {1, 800, 0, 0, 1}, MailWebPlacement{100, 500, 666, 638, 0, 300}},
        {"scale 2 on the main window", {100, 200, 666, 638, 0, 1000}, {2, 2000, 10, 20, 1}, MailWebPlacement{210, 420, 1332, 1276, 0, 1276}},
        {"GTK at scale 2 too", {100, 200, 666, 638, 0, 1000}, {2, 2000, 10, 20, 2}, MailWebPlacement{105, 210, 666, 638, 0, 638}},
        {"halves round away from zero", {0.5, 0.5, 100.5, 100, 0, 1000}, {1, 1000, 0, 0, 1}, MailWebPlacement{1, 1, 101, 100, 0, 100}},
        {"23 px left in view", {100, 677, 666, 638, 0, 700}, {1, 1000, 0, 0, 1}, std::nullopt},
        {"24 px left in view", {100, 676, 666, 638, 0, 700}, {1, 1000, 0, 0, 1}, MailWebPlacement{100, 676, 666, 638, 0, 24}},
        {"scrolled out above", {100, -700, 666, 638, 0, 700}, {1, 1000, 0, 0, 1}, std::nullopt},
        {"width 4", {100, 200, 4, 638, 0, 1000}, {1, 1000, 0, 0, 1}, std::nullopt},
        {"no card any more (-34)", {100, 200, -34, 638, 0, 1000}, {1, 1000, 0, 0, 1}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(mail_web_placement(c.area, c.host), c.placed) << c.what;
}

// The launcher's corner is left out of the window where the window covers
// it, and only there: the rest of its width goes down to the band's bottom.
TEST(MailWebPlacement, LeavesOnlyTheLaunchersCornerClear) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    struct Cut {
        std::int32_t x, y, width, height;
        bool operator==(const Cut&) const = default;
    };
    const struct {
        const char* what;
        MailWebArea area;
        MailWebHost host;
        Cut cut;
        std::int32_t visible_height;
    } cases[] = {
        {"over the corner", {100, 200, 850, 638, 60, 900, 930, 586}, {1, 1000, 0, 0, 1}, {830, 386, 20, 252}, 638},
        {"band ends above the corner", {100, 200, 850, 638, 60, 500, 930, 586}, {1, 1000, 0, 0, 1}, {0, 0, 0, 0}, 300},
        {"left of the corner", {100, 200, 700, 638, 60, 900, 930, 586}, {1, 1000, 0, 0, 1}, {0, 0, 0, 0}, 638},
        {"scrolled: the corner from the window's top", {100, -100, 850, 638, 60, 900, 930, 30}, {1, 1000, 0, 0, 1}, {830, 0, 20, 478}, 478},
        {"scale 2", {100, 200, 850, 638, 60, 900, 930, 586}, {2, 2000, 0, 0, 1}, {1660, 772, 40, 504}, 1276},
        {"no corner", {100, 200, 850, 638, 60, 900, inf, inf}, {1, 1000, 0, 0, 1}, {0, 0, 0, 0}, 638},
        {"not a number", {100, 200, 850, 638, 60, 900, nan, 586}, {1, 1000, 0, 0, 1}, {0, 0, 0, 0}, 638},
    };
    for (const auto& c : cases) {
        const std::optional<MailWebPlacement> placed = mail_web_placement(c.area, c.host);
        ASSERT_TRUE(placed) << c.what;
        EXPECT_EQ((Cut{placed->clear_x, placed->clear_y, placed->clear_width, placed->clear_height}), c.cut) << c.what;
        EXPECT_EQ(placed->visible_height, c.visible_height) << c.what;
    }
}

}  // namespace
}  // namespace pm
