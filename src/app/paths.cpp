#include "app/paths.h"

#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace pm {

std::optional<std::string> env_var(const char* name) {
    const char* v = std::getenv(name);
    if (!v) return std::nullopt;
    return std::string(v);
}

std::optional<std::string> home_dir() {
    if (auto h = env_var("HOME"); h && !h->empty()) return h;
    long n = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buf(n > 0 ? static_cast<size_t>(n) : 16384);
    struct passwd pw {};
    struct passwd* res = nullptr;
    if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &res) == 0 && res && res->pw_dir &&
        res->pw_dir[0])
        return std::string(res->pw_dir);
    return std::nullopt;
}

static std::optional<std::string> xdg_dir(const char* var, const char* fallback) {
    if (auto v = env_var(var); v && !v->empty() && (*v)[0] == '/') return v;
    auto h = home_dir();
    if (!h) return std::nullopt;
    return *h + "/" + fallback;
}

std::optional<std::string> config_dir() { return xdg_dir("XDG_CONFIG_HOME", ".config"); }
std::optional<std::string> data_dir() { return xdg_dir("XDG_DATA_HOME", ".local/share"); }
std::optional<std::string> cache_dir() { return xdg_dir("XDG_CACHE_HOME", ".cache"); }

std::optional<std::string> app_config_dir() {
    auto c = config_dir();
    if (!c) return std::nullopt;
    return *c + "/Pivomark";
}

std::optional<std::string> executable_path() {
    if (auto a = env_var("APPIMAGE"); a && !a->empty()) {
        struct stat st {};
        if (::stat(a->c_str(), &st) == 0 && S_ISREG(st.st_mode)) return a;
    }
    return running_executable_path();
}

std::optional<std::string> running_executable_path() {
    std::vector<char> buf(4096);
    ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0) return std::nullopt;
    return std::string(buf.data(), static_cast<size_t>(n));
}

}  // namespace pm
