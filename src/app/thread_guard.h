// The guard around the body of a thread the program starts: an exception
// that escapes the body becomes one ERROR line "PANIC: <what>" and the
// thread ends quietly instead of taking the process down.
#pragma once

#include <exception>
#include <string>

#include "app/logger.h"

namespace pm {

template <class Body>
void run_guarded(Body&& body) noexcept {
    try {
        body();
    } catch (const std::exception& e) {
        log_line("ERROR", std::string("PANIC: ") + e.what());
    } catch (...) {
        log_line("ERROR", "PANIC: exception inconnue");
    }
}

}  // namespace pm
