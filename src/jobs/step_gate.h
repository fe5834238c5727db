// The follow-up's guard of its one outstanding step request. The marker
// holds the generation of the tick that took it, so that a late reply of an
// earlier generation cannot release the request of a newer one (two steps
// that advance the job would then run at once and move it on twice).
#pragma once

#include <atomic>
#include <cstdint>

namespace pm {

class StepGate {
public:
    // Takes the marker for a tick of `generation`; false when a request is
    // already outstanding, of whatever generation.
    bool try_take(std::uint64_t generation);
    // The reply of a tick of `generation`: frees the marker only when that
    // tick holds it. True when it did.
    bool release(std::uint64_t generation);
    // Frees the marker whatever holds it, for a fresh start of the program's
    // state; a follow-up started again waits for the reply instead.
    void reset();
    bool busy() const { return held_.load() != 0; }

private:
    std::atomic<std::uint64_t> held_{0};  // generation + 1; 0 when free
};

// The program's one gate, shared by every window's follow-up.
StepGate& process_step_gate();

}  // namespace pm
