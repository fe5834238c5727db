#include <gtest/gtest.h>

#include <cmath>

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
        {"viewport not known: the window's height", {100, 500, 666, 638, 0, 0}, {1, 800, 0, 0, 1}, MailWebPlacement{100, 500, 666, 638, 0, 300}},
        {"a number that is not one is ignored", {100, 500, 666, 638, nan, nan}, {1, 800, 0, 0, 1}, MailWebPlacement{100, 500, 666, 638, 0, 300}},
        {"scale 2 on the main window", {100, 200, 666, 638, 0, 0}, {2, 2000, 10, 20, 1}, MailWebPlacement{210, 420, 1332, 1276, 0, 1276}},
        {"GTK at scale 2 too", {100, 200, 666, 638, 0, 0}, {2, 2000, 10, 20, 2}, MailWebPlacement{105, 210, 666, 638, 0, 638}},
        {"halves round away from zero", {0.5, 0.5, 100.5, 100, 0, 0}, {1, 1000, 0, 0, 1}, MailWebPlacement{1, 1, 101, 100, 0, 100}},
        {"23 px left in view", {100, 677, 666, 638, 0, 700}, {1, 1000, 0, 0, 1}, std::nullopt},
        {"24 px left in view", {100, 676, 666, 638, 0, 700}, {1, 1000, 0, 0, 1}, MailWebPlacement{100, 676, 666, 638, 0, 24}},
        {"scrolled out above", {100, -700, 666, 638, 0, 700}, {1, 1000, 0, 0, 1}, std::nullopt},
        {"width 4", {100, 200, 4, 638, 0, 0}, {1, 1000, 0, 0, 1}, std::nullopt},
        {"no card any more (-34)", {100, 200, -34, 638, 0, 0}, {1, 1000, 0, 0, 1}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(mail_web_placement(c.area, c.host), c.placed) << c.what;
}

}  // namespace
}  // namespace pm
