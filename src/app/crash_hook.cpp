#include "app/crash_hook.h"

#include <cstdlib>
#include <exception>
#include <string>

#include "app/logger.h"

namespace pm {

void crash_hook() {
    std::string what = "erreur fatale";
    if (auto e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            what = ex.what();
        } catch (...) {
            what = "exception inconnue";
        }
    }
    fatal_error(what);
}

void fatal_error(const std::string& what) {
    log_line("ERROR", "PANIC: " + what);
    std::_Exit(101);
}

void install_crash_hook() { std::set_terminate(crash_hook); }

}  // namespace pm
