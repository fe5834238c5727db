// Starting other programs without handing them anything of ours: every
// descriptor of the process is closed on exec, and a child started here gets
// only its standard input, output and error.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "app/result.h"

namespace pm {

// Marks every descriptor above standard error close-on-exec: for the ones a
// library opens without asking for it.
void mark_descriptors_close_on_exec();

// Starts argv[0] (looked up in PATH) with the argument vector, no shell, the
// environment of the process and descriptors 0 to 2 only; its process id, or
// the errno value that kept it from starting.
struct StartFailure {
    int error = 0;
};
Result<pid_t, StartFailure> start_program(const std::vector<std::string>& argv);

}  // namespace pm
