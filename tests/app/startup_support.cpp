#include "startup_support.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <stdexcept>

#include "app/fileio.h"

namespace pm::test {

void put_file(const std::string& path, const std::string& bytes) {
    if (auto err = write_file_atomic(path, bytes)) throw std::runtime_error(path + ": " + *err);
}

void set_mtime(const std::string& path, std::chrono::system_clock::time_point when) {
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(when.time_since_epoch()).count();
    struct timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = static_cast<time_t>(ns / 1'000'000'000);
    times[1].tv_nsec = static_cast<long>(ns % 1'000'000'000);
    if (utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) throw std::runtime_error("utimensat " + path);
}

bool file_exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace pm::test
