// --size gives the window's size in physical pixels, whatever the scale.
#include <gtest/gtest.h>

#include "ui/window/startup_ui.h"

namespace pm {
namespace {

TEST(StartupSize, PhysicalPixelsBecomeLogicalOnes) {
    struct Case {
        WindowSize physical;
        qreal ratio;
        QSize logical;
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
    };
    for (const auto& c : cases)
        EXPECT_EQ(logical_window_size(c.physical, c.ratio), c.logical)
            << c.physical.width << "x" << c.physical.height << " at " << c.ratio;
}

}  // namespace
}  // namespace pm
