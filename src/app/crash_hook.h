// The process-wide hook for fatal programming errors: one ERROR line
// "PANIC: <what>" in the log, then exit status 101.
#pragma once

#include <string>

namespace pm {

void install_crash_hook();

// Logs the exception being handled (or a generic text) and ends the process.
[[noreturn]] void crash_hook();

// Logs `what` as that line and ends the process, for a fatal error met where
// no exception can be thrown (a QML handler).
[[noreturn]] void fatal_error(const std::string& what);

}  // namespace pm
