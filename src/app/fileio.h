// Small file helpers shared by every module that writes files that matter.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pm {

// Writes `bytes` to `path` through a private temporary file in the same
// folder, flushed and renamed over the target: a crash leaves either the old
// file or the new one, never half of either. Creates missing parent folders.
// Returns the error text on failure.
std::optional<std::string> write_file_atomic(const std::string& path, std::string_view bytes,
                                             unsigned mode = 0666);

// Reads a whole file; nothing when it is missing or unreadable.
std::optional<std::string> read_file(const std::string& path);

// Creates a folder with all missing parents (mode 0777 before the umask).
bool make_dirs(const std::string& path);

// Opens a file for appending with O_CLOEXEC; -1 on failure.
int open_append_cloexec(const std::string& path);

}  // namespace pm
