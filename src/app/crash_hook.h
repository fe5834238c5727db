// The process-wide hook for fatal programming errors: one ERROR line
// "PANIC: <what>" in the log, then exit status 101.
#pragma once

namespace pm {

void install_crash_hook();

// Logs the exception being handled (or a generic text) and ends the process.
[[noreturn]] void crash_hook();

}  // namespace pm
