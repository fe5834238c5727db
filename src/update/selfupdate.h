// What the updater's parts share: the running version, the update files
// named after the program's own file, the program's data folder and the
// pending-update file, the updater's log lines, small JSON file helpers,
// the clock the updater's threads read and the restart of the program.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace pm {

inline constexpr std::string_view RUNNING_VERSION = "14.0.6";

// The vendor's site, which serves the update manifests, the packages and the
// usage-report endpoint.
inline constexpr std::string_view UPDATE_SITE = "https://www.pivomark.fr";

// `path` with the extension of its file name set to `ext`: the part after the
// name's last "." (unless that dot starts the name) is replaced, a name
// without extension gets "." + ext appended.
std::string with_extension(const std::string& path, std::string_view ext);

// The program's file and the update files next to it.
struct UpdateFiles {
    std::string program;   // the executable (or AppImage), as launched
    std::string download;  // extension "new"
    std::string previous;  // extension "old": the version before the update
    std::string failed;    // extension "bad": a version that failed to start
};

// The files of the program at `program_path`, taken as it is given (a
// symbolic link is not followed): every name lies next to that path.
UpdateFiles update_files_for(const std::string& program_path);
// The same for executable_path(); nothing when it is unknown.
std::optional<UpdateFiles> update_files();
// The files of the file an installation replaces: executable_path() resolved
// to its canonical path (symbolic links followed; kept as it is when that
// fails), so that a program launched through a link is updated in its real
// file and the link stays a link. Nothing when the path is unknown.
std::optional<UpdateFiles> replaced_program_files();

// The folder "Pivomark" of the user's data directory (the temporary folder
// when there is no home), created with its parents at every call.
std::string update_data_folder();
// update_pending.json in update_data_folder().
std::string pending_update_path();

// "mise à jour : " + text at INFO.
void log_update(std::string_view text);
// "mise à jour : échec : " + text at ERROR.
void log_update_failure(std::string_view text);

// A JSON text read whole; the reader's description of the first fault.
std::variant<nlohmann::json, std::string> parse_json_text(std::string_view text);
// Compact JSON, keys in alphabetical order, invalid UTF-8 replaced.
std::string compact_json(const nlohmann::json& value);
// Writes compact_json(value) through a temporary file renamed over `path`;
// the error text on failure.
std::optional<std::string> write_json_file(const std::string& path, const nlohmann::json& value);

// The value of an unsigned integer member (a JSON integer ≥ 0), or nothing.
std::optional<uint64_t> json_unsigned(const nlohmann::json& object, std::string_view key);
// The text of a string member, or nothing.
const std::string* json_text(const nlohmann::json& object, std::string_view key);

// Bytes written as lower-case hexadecimal digits.
std::string hex_lower(const unsigned char* bytes, size_t count);

// The time the updater's threads read and how they wait; tests replace it.
struct UpdateClock {
    // Wall-clock time in whole seconds since the Unix epoch (0 before it).
    std::function<uint64_t()> now;
    // Today's local date, "%Y-%m-%d".
    std::function<std::string()> today;
    // Waits on the monotonic clock (an interrupted wait goes on).
    std::function<void(std::chrono::seconds)> sleep;
};
const UpdateClock& system_update_clock();

// The arguments this process was started with, without the program name.
std::vector<std::string> process_arguments();

// Starts the program at `path` with `args` after its own path (an argument
// vector, no shell; the environment and the standard streams inherited),
// without waiting for it, then ends this process at once with status 0,
// whether or not the program started. Never returns.
[[noreturn]] void restart_with_arguments(const std::string& path, const std::vector<std::string>& args);
// restart_with_arguments with process_arguments().
[[noreturn]] void restart_with_same_arguments(const std::string& path);

}  // namespace pm
