#include "demo/demo_state.h"

#include <thread>

namespace pm {

DemoClock system_demo_clock() {
    return {
        [] {
            using namespace std::chrono;
            return static_cast<Instant>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
        },
        [](std::chrono::nanoseconds wait) { std::this_thread::sleep_for(wait); },
    };
}

DemoState& process_demo_state() {
    static DemoState* const state = new DemoState();
    return *state;
}

}  // namespace pm
