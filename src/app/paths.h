// Where the program keeps its files: XDG base directories and the user's
// home, read from the environment as the freedesktop rules say.
#pragma once

#include <optional>
#include <string>

namespace pm {

// HOME when set and not empty, else the user database's home directory.
std::optional<std::string> home_dir();

// $XDG_CONFIG_HOME when absolute, else ~/.config.
std::optional<std::string> config_dir();
// $XDG_DATA_HOME when absolute, else ~/.local/share.
std::optional<std::string> data_dir();
// $XDG_CACHE_HOME when absolute, else ~/.cache.
std::optional<std::string> cache_dir();

// config_dir()/Pivomark, the program's own configuration folder.
std::optional<std::string> app_config_dir();

// The path of the program as launched: $APPIMAGE when it names a regular
// file, else the target of /proc/self/exe.
std::optional<std::string> executable_path();

// The file this process runs, the target of /proc/self/exe (inside a
// mounted AppImage, the program there).
std::optional<std::string> running_executable_path();

// The value of an environment variable, when set.
std::optional<std::string> env_var(const char* name);

}  // namespace pm
