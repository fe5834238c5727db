// Helpers shared by the test programs: running a tool with an argument
// vector, private temporary folders and scoped environment changes.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pm::test {

// The factor on the time bounds of the tests that check a hostile input's
// cost grows linearly: a sanitizer build runs several times slower.
#ifdef PM_SANITIZE_BUILD
inline constexpr int TIME_BOUND_FACTOR = 10;
#else
inline constexpr int TIME_BOUND_FACTOR = 1;
#endif

struct ToolRun {
    int status = -1;     // exit status, -1 when the tool could not run
    std::string output;  // standard output and standard error together
};

// Runs argv[0] (looked up in PATH) with the arguments, no shell involved.
ToolRun run_tool(const std::vector<std::string>& argv);

// A private folder (mode 0700) removed with its content at scope end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    // Writes `name` (folders created) inside the folder; returns its path.
    std::string write(const std::string& name, const std::string& bytes) const;

private:
    std::string path_;
};

// Something in a user's folder that is no file the program can read.
// `make` puts it at a path and returns 0, else -1.
struct UnusableFile {
    const char* what;
    std::function<int(const std::string&)> make;
};

// A FIFO without a writer and a link to an endless device; with `oversized`,
// also a regular file holding those bytes (made past its reader's bound).
std::vector<UnusableFile> unusable_files(std::optional<std::string> oversized = std::nullopt);

// Sets a file's modification time; throws on failure.
void set_mtime(const std::string& path, std::chrono::system_clock::time_point when);

// Sets (or, with nothing, unsets) an environment variable and restores the
// previous value at scope end. A change of TZ also re-reads the time zone.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

// Sets the current language for the scope and restores the previous one.
class ScopedLang {
public:
    explicit ScopedLang(const std::string& code);
    ~ScopedLang();
    ScopedLang(const ScopedLang&) = delete;
    ScopedLang& operator=(const ScopedLang&) = delete;

private:
    std::string saved_;
};

}  // namespace pm::test
