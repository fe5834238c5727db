#include "jobs/step_gate.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace pm {
namespace {

TEST(StepGate, OneRequestOutstandingWhateverTheTicks) {
    StepGate gate;
    EXPECT_TRUE(gate.try_take(7));
    EXPECT_FALSE(gate.try_take(7));  // a tick while the request runs does nothing
    EXPECT_FALSE(gate.try_take(8));
    EXPECT_TRUE(gate.release(7));
    EXPECT_TRUE(gate.try_take(7));
}

TEST(StepGate, LateReplyOfAnEarlierGenerationDoesNotFreeTheNewRequest) {
    StepGate gate;
    ASSERT_TRUE(gate.try_take(1));
    gate.reset();  // freed whatever holds it
    ASSERT_TRUE(gate.try_take(2));
    EXPECT_FALSE(gate.release(1));  // the old reply arrives
    EXPECT_TRUE(gate.busy());
    EXPECT_FALSE(gate.try_take(2));  // so no second advancing step starts
    EXPECT_TRUE(gate.release(2));
    EXPECT_FALSE(gate.busy());
}

TEST(StepGate, GenerationZeroIsAGenerationLikeAnother) {
    StepGate gate;
    EXPECT_TRUE(gate.try_take(0));
    EXPECT_TRUE(gate.busy());
    EXPECT_TRUE(gate.release(0));
}

TEST(StepGate, ConcurrentTicksTakeItOnce) {
    StepGate gate;
    std::atomic<int> taken{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&] {
            for (int n = 0; n < 1000; ++n)
                if (gate.try_take(3)) ++taken;
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(taken.load(), 1);
}

}  // namespace
}  // namespace pm
