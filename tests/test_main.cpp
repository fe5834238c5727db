// The test programs' entry: every test run, then the process ended as the
// program ends, without exit-time clean-up under workers a test left running.
#include <gtest/gtest.h>

#include "app/process_end.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    pm::end_process(RUN_ALL_TESTS());
}
