#include "app/program_module.h"

#include <dlfcn.h>

#include <optional>

#include "app/paths.h"

namespace pm {

Result<void*, std::string> program_module_entry(const std::string& file_name, const char* symbol) {
    if (file_name.empty() || file_name.find('/') != std::string::npos)
        return std::string("module " + file_name + " : nom invalide");
    const std::optional<std::string> program = running_executable_path();
    const size_t slash = program ? program->rfind('/') : std::string::npos;
    if (slash == std::string::npos) return std::string("module " + file_name + " : dossier du programme inconnu");
    const std::string path = program->substr(0, slash + 1) + file_name;
    // The full path keeps the loader from searching anywhere else.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = ::dlerror();
        return std::string("module " + path + " : " + (why ? why : "chargement impossible"));
    }
    void* entry = ::dlsym(handle, symbol);
    if (!entry) {
        ::dlclose(handle);
        return std::string("module " + path + " : point d'entrée " + symbol + " absent");
    }
    return entry;
}

}  // namespace pm
