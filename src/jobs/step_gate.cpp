#include "jobs/step_gate.h"

namespace pm {

bool StepGate::try_take(std::uint64_t generation) {
    std::uint64_t free = 0;
    return held_.compare_exchange_strong(free, generation + 1);
}

bool StepGate::release(std::uint64_t generation) {
    std::uint64_t mine = generation + 1;
    return held_.compare_exchange_strong(mine, 0);
}

void StepGate::reset() { held_.store(0); }

StepGate& process_step_gate() {
    static StepGate* gate = new StepGate;  // never destroyed: late workers may still reach it
    return *gate;
}

}  // namespace pm
