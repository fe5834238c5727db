// Small file helpers shared by every module that writes files that matter.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace pm {

// Writes `bytes` to `path` through a private temporary file in the same
// folder, flushed and renamed over the target: a crash leaves either the old
// file or the new one, never half of either. Creates missing parent folders.
// Returns the error text on failure.
std::optional<std::string> write_file_atomic(const std::string& path, std::string_view bytes,
                                             unsigned mode = 0666);

// Writes `bytes` to the file `temporary` (created, or emptied when it
// exists; mode 0666 before the umask), flushed, then renamed over `path`.
// A failure leaves `temporary` as it stands. Returns the error text.
std::optional<std::string> write_file_through(const std::string& path, const std::string& temporary,
                                              std::string_view bytes);

// Removes the temporary files that write_file_atomic left beside `path`
// when the process was killed between creating and renaming one; only
// those untouched for `min_age_seconds`, so a write in progress in another
// process keeps its file. Returns how many were removed.
int remove_stale_temporaries(const std::string& path, long min_age_seconds = 60);

// The same for the temporaries of every file of a folder (a folder of
// documents the program saves): only names write_file_atomic makes, never
// another file. Returns how many were removed.
int remove_stale_temporaries_in(const std::string& folder, long min_age_seconds = 60);

// The same for the temporaries of the files of a folder whose names
// `is_ours` takes (files the program names in a folder that is not its
// own): never another file.
int remove_stale_temporaries_of(const std::string& folder, const std::function<bool(std::string_view)>& is_ours,
                                long min_age_seconds);

// The temporary file write_file_atomic would write `path` through, created
// empty and open, with `mode` less the umask: a process killed before it
// renames the file leaves a name the sweeps above know. Its descriptor and
// path, or the error text.
struct TemporaryFile {
    int fd = -1;
    std::string path;
};
std::variant<TemporaryFile, std::string> create_temporary_for(const std::string& path, unsigned mode);

// Renames an unreadable file to "<path>.illisible-YYYYMMDD-HHMMSS" (with
// "-2", "-3"... when taken) so that nothing written later replaces what it
// held. The new path, or nothing when it could not be renamed.
std::optional<std::string> set_file_aside(const std::string& path);

// Reads a whole file; nothing when it is missing or unreadable. For the
// kernel's own files (/proc) and those the program just wrote; a file that
// anyone can put in the program's way goes through read_local_file.
std::optional<std::string> read_file(const std::string& path);

// The most each kind of local file may hold: far more than the program or
// the desktop ever writes, far less than what would stall a screen.
inline constexpr std::uint64_t MAX_HISTORY_FILE_BYTES = std::uint64_t{8} << 20;
inline constexpr std::uint64_t MAX_USER_DIRS_FILE_BYTES = std::uint64_t{64} << 10;
inline constexpr std::uint64_t MAX_LOGIN_FILE_BYTES = std::uint64_t{64} << 10;
// A file of a few lines: brand.json, install_lang.ini, canal.txt, the
// installation identifier, the heartbeat state, a desktop entry.
inline constexpr std::uint64_t MAX_SETTING_FILE_BYTES = std::uint64_t{64} << 10;

// What reading a local file gave: its bytes, no file, or a file refused
// unread (not a regular file, or larger than its kind's cap; `refusal`
// says which in French, for the log).
struct LocalFile {
    enum class Status { read, missing, refused };
    Status status = Status::missing;
    std::string bytes;
    std::string refusal;
    bool ok() const { return status == Status::read; }
};

// Reads a file that is ours or the desktop's (preferences, history,
// user-dirs.dirs, a picture-cache entry, a login file) whatever stands at
// the path: opened without blocking (a FIFO without a writer answers at
// once), only a regular file read (through a symbolic link too), at most
// `max_bytes + 1` bytes of it read before it is refused. A file that cannot
// be opened or read counts as missing.
LocalFile read_local_file(const std::string& path, std::uint64_t max_bytes);

// The WARN line of a refused file: its path, why, and where it was set aside.
void log_refused_file(const std::string& path, const LocalFile& file,
                      const std::optional<std::string>& aside = std::nullopt);
// Its text: "fichier ignoré : <path> (<why>)", then where it was set aside.
std::string refused_file_text(const std::string& path, std::string_view refusal,
                              const std::optional<std::string>& aside = std::nullopt);

// log_refused_file for a file read more than once a run (a setting next to
// the program, the desktop's user-dirs.dirs): named the first time it is
// refused at that path, not again.
void log_refused_file_once(const std::string& path, const LocalFile& file);

// read_local_file for a file the program writes itself: a refused file is
// set aside (set_file_aside), so that the next save writes a good one and
// nothing is lost, with one WARN line. The bytes, or nothing.
std::optional<std::string> read_own_file(const std::string& path, std::uint64_t max_bytes);

// Creates a folder with all missing parents (mode 0777 before the umask).
bool make_dirs(const std::string& path);

// What opening one of the program's own files for writing gave: the
// descriptor (-1 when none), and, for a path that holds something else than
// a regular file (a FIFO, a link, a device), the refusal in French for the
// log; such a path is left as it is.
struct OwnFileOpening {
    int fd = -1;
    std::string refusal;
};

// Opens, creating it (mode 0666 less the umask), a file the program keeps
// for itself (today's log, the instance lock) for writing, with `flags`
// added (O_APPEND): close-on-exec, never blocking (a FIFO at the path
// answers at once), following no link, a regular file only; anything else
// at the path is not even opened.
OwnFileOpening open_own_file_for_writing(const std::string& path, int flags = 0);

}  // namespace pm
