#include "startup_support.h"

#include <sys/stat.h>

#include <stdexcept>

#include "app/fileio.h"

namespace pm::test {

void put_file(const std::string& path, const std::string& bytes) {
    if (auto err = write_file_atomic(path, bytes)) throw std::runtime_error(path + ": " + *err);
}

bool file_exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace pm::test
