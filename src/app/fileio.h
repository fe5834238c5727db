// Small file helpers shared by every module that writes files that matter.
#pragma once

#include <cstdint>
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

// Removes the temporary files that write_file_atomic left beside `path`
// when the process was killed between creating and renaming one; only
// those untouched for `min_age_seconds`, so a write in progress in another
// process keeps its file. Returns how many were removed.
int remove_stale_temporaries(const std::string& path, long min_age_seconds = 60);

// Renames an unreadable file to "<path>.illisible-YYYYMMDD-HHMMSS" (with
// "-2", "-3"... when taken) so that nothing written later replaces what it
// held. The new path, or nothing when it could not be renamed.
std::optional<std::string> set_file_aside(const std::string& path);

// The size of a regular file, or nothing.
std::optional<std::uint64_t> file_size(const std::string& path);

// Reads a whole file; nothing when it is missing or unreadable.
std::optional<std::string> read_file(const std::string& path);

// Creates a folder with all missing parents (mode 0777 before the umask).
bool make_dirs(const std::string& path);

// Opens a file for appending with O_CLOEXEC; -1 on failure.
int open_append_cloexec(const std::string& path);

}  // namespace pm
