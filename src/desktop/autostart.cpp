#include "desktop/autostart.h"

#include <cerrno>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "app/child_process.h"
#include "app/fileio.h"
#include "app/paths.h"
#include "text/unicode.h"

namespace pm {
namespace {

constexpr std::string_view URL_HANDLER_NAME = "pivomark-url.desktop";

bool is_control(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// The program path as the quoted first word of an Exec value. Inside the
// quotes '"', '`', '$' and '\' take a backslash; the value's own string
// escaping then doubles every backslash; '%' is doubled so that it is no
// field code. A path that is not UTF-8 or holds a control character has no
// safe form.
std::optional<std::string> exec_program(std::string_view exe) {
    if (exe.empty() || !is_valid_utf8(exe)) return std::nullopt;
    std::string out = "\"";
    for (size_t i = 0; i < exe.size();) {
        size_t start = i;
        char32_t c = next_code_point(exe, i);
        if (is_control(c)) return std::nullopt;
        switch (c) {
            case '"':
            case '`':
            case '$': out += "\\\\"; out += static_cast<char>(c); break;
            case '\\': out += "\\\\\\\\"; break;
            case '%': out += "%%"; break;
            default: out.append(exe.substr(start, i - start));
        }
    }
    out += '"';
    return out;
}

// An entry that starts the program with `args`, its other keys after Exec.
std::optional<std::string> program_entry(std::string_view exe, std::string_view args, std::string_view rest) {
    auto program = exec_program(exe);
    if (!program) return std::nullopt;
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Pivomark\n"
           "Exec=" + *program + std::string(args) + "\n" + std::string(rest);
}

std::string system_error_text(int err) { return std::generic_category().message(err); }

// Starts a command with an argument vector (no shell); its process id, or
// nothing when it could not start: the entry works without the desktop's
// tools, and the next start registers it again when it differs.
std::optional<pid_t> start_command(const std::vector<std::string>& argv) {
    Result<pid_t, StartFailure> started = start_program(argv);
    if (!started) return std::nullopt;
    return *started;
}

void reap(std::optional<pid_t> pid) {
    if (!pid) return;
    while (::waitpid(*pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}

// The program the handler entry starts: the AppImage the desktop launched
// (APPIMAGE, when it is UTF-8 and not empty), else the running executable.
std::optional<std::string> handler_program() {
    if (auto a = env_var("APPIMAGE"); a && !a->empty() && is_valid_utf8(*a)) return a;
    return running_executable_path();
}

std::optional<std::string> applications_folder() {
    auto data = data_dir();
    if (!data) return std::nullopt;
    return *data + "/applications";
}

}  // namespace

std::optional<std::string> url_handler_entry(std::string_view exe) {
    return program_entry(exe, " --open %u",
                         "NoDisplay=true\n"
                         "Terminal=false\n"
                         "MimeType=x-scheme-handler/pivomark;\n");
}

std::optional<std::string> autostart_entry(std::string_view exe) {
    return program_entry(exe, "",
                         "X-GNOME-Autostart-enabled=true\n"
                         "Terminal=false\n");
}

void register_url_scheme() {
    auto exe = handler_program();
    auto folder = applications_folder();
    if (!exe || !folder) return;
    make_dirs(*folder);
    auto content = url_handler_entry(*exe);
    if (!content) return;
    std::string path = *folder + "/" + std::string(URL_HANDLER_NAME);
    if (read_own_file(path, MAX_SETTING_FILE_BYTES) == content) return;
    write_file_atomic(path, *content);  // a failure still registers what is there
    auto mime = start_command({"xdg-mime", "default", std::string(URL_HANDLER_NAME), "x-scheme-handler/pivomark"});
    auto database = start_command({"update-desktop-database", *folder});
    reap(mime);
    reap(database);
}

std::optional<std::string> autostart_entry_path() {
    auto config = config_dir();
    if (!config) return std::nullopt;
    return *config + "/autostart/pivomark.desktop";
}

bool autostart_enabled() {
    auto path = autostart_entry_path();
    struct stat st {};
    return path && ::lstat(path->c_str(), &st) == 0;
}

std::optional<std::string> switch_autostart(bool on) {
    auto path = autostart_entry_path();
    if (!path) return "dossier de configuration introuvable";
    if (on) {
        auto exe = executable_path();
        if (!exe) return "chemin du programme introuvable";
        auto content = autostart_entry(*exe);
        if (!content) return "chemin du programme inutilisable";
        if (!make_dirs(path->substr(0, path->rfind('/')))) return system_error_text(errno);
        return write_file_atomic(*path, *content);
    }
    struct stat st {};
    if (::lstat(path->c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    if (::unlink(path->c_str()) != 0) return system_error_text(errno);
    return std::nullopt;
}

}  // namespace pm
