// --size gives the window's size in physical pixels, whatever the scale,
// within the screen.
#include <gtest/gtest.h>

#include "ui/window/startup_ui.h"

namespace pm {
namespace {

TEST(StartupSize, PhysicalPixelsBecomeLogicalOnes) {
    struct Case {
        WindowSize physical;
        qreal ratio;
        QSize logical;
        QSize screen = {};  // logical, available; empty: none known
    };
    const Case cases[] = {
        {{1280, 800}, 1.0, {1280, 800}},
        {{1280, 800}, 2.0, {640, 400}},
        {{1280, 800}, 1.5, {853, 533}},
        {{1024, 680}, 1.25, {819, 544}},
        {{1, 1}, 3.0, {1, 1}},
        {{0, 0}, 1.0, {1, 1}},
        {{1280, 800}, 0.0, {1280, 800}},
        {{4'294'967'295u, 1}, 1.0, {16'777'215, 1}},
        {{4'294'967'295u, 4'294'967'295u}, 1.0, {1600, 1000}, {1600, 1000}},
        {{4'294'967'295u, 4'294'967'295u}, 2.0, {800, 500}, {800, 500}},
        {{3000, 700}, 1.0, {1600, 700}, {1600, 1000}},
        {{1280, 800}, 1.0, {1280, 800}, {1600, 1000}},
        {{0, 0}, 1.0, {1, 1}, {1600, 1000}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(logical_window_size(c.physical, c.ratio, c.screen), c.logical)
            << c.physical.width << "x" << c.physical.height << " at " << c.ratio;
}

}  // namespace
}  // namespace pm
