// The words of the program's command line and the self-test login file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pm {

struct WindowSize {
    uint32_t width = 0;
    uint32_t height = 0;
    bool operator==(const WindowSize&) const = default;
};

// What the command line asks of this run. Nothing here is saved.
struct StartupArgs {
    std::optional<std::string> open_target = std::nullopt;        // deep link: --open, else "pivomark..."
    std::optional<std::string> lang = std::nullopt;               // --lang
    bool theme_dark = false;                                      // --theme dark
    bool compact = false;                                         // --compact
    bool mute = false;                                            // --mute
    std::optional<WindowSize> size = std::nullopt;                // --size WxH
    bool demo = false;                                            // --demo
    bool screenshot = false;                                      // --screenshot, with --demo only
    std::optional<std::string> page = std::nullopt;               // --page, with --demo only
    std::optional<std::string> goto_page = std::nullopt;          // --goto, without --demo only
    bool any_uitest = false;                                      // some argument begins with "--uitest"
    bool uitest = false;                                          // unless --uitest-login applies
    bool uitest_forget_session = false;                           // unless --uitest-login applies
    std::optional<std::string> uitest_login_file = std::nullopt;  // --uitest-login

    bool operator==(const StartupArgs&) const = default;
};

// One word of the command line; nothing for a word that is not UTF-8. A
// refused word keeps its place: it never matches a word, and a word whose
// value it is gets no value.
using CommandWord = std::optional<std::string>;

// The process arguments, the program path first; a word that is not UTF-8
// is refused with a warning in the log.
std::vector<CommandWord> read_command_line(int argc, const char* const* argv);

// Reads the argument list, the program path first.
StartupArgs parse_args(const std::vector<CommandWord>& argv);

struct UitestLogin {
    std::string email;
    std::string password;
};

// Reads the self-test login file (line 1 the e-mail address, line 2 the
// password) and deletes it whatever happened. Nothing unless both lines are
// present and not empty.
std::optional<UitestLogin> read_uitest_login_file(const std::string& path);

}  // namespace pm
