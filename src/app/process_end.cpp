#include "app/process_end.h"

#include <cstdio>
#include <cstdlib>

namespace pm {

void end_process(int code) {
    std::fflush(nullptr);
    std::quick_exit(code);
}

}  // namespace pm
