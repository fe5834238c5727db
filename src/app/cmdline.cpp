#include "app/cmdline.h"

#include <algorithm>
#include <string_view>
#include <unistd.h>

#include "app/fileio.h"
#include "app/logger.h"
#include "text/unicode.h"

namespace pm {
namespace {

using Words = std::vector<CommandWord>;

bool is_word(const CommandWord& a, std::string_view word) { return a && *a == word; }

Words::const_iterator find_word(const Words& argv, std::string_view word) {
    return std::find_if(argv.begin(), argv.end(), [&](const CommandWord& a) { return is_word(a, word); });
}

bool has_word(const Words& argv, std::string_view word) { return find_word(argv, word) != argv.end(); }

// The argument right after the word's first occurrence.
std::optional<std::string> value_after(const Words& argv, std::string_view word) {
    auto it = find_word(argv, word);
    if (it == argv.end() || std::next(it) == argv.end()) return std::nullopt;
    return *std::next(it);
}

bool any_word(const Words& argv, bool (*test)(const std::string&)) {
    return std::any_of(argv.begin(), argv.end(), [&](const CommandWord& a) { return a && test(*a); });
}

// An unsigned 32-bit decimal: an optional "+", then digits only.
std::optional<uint32_t> parse_u32(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(c - '0');
        if (value > UINT32_MAX) return std::nullopt;
    }
    return static_cast<uint32_t>(value);
}

std::optional<WindowSize> parse_window_size(std::string_view text) {
    size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    auto width = parse_u32(text.substr(0, x));
    auto height = parse_u32(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return WindowSize{*width, *height};
}

}  // namespace

std::vector<CommandWord> read_command_line(int argc, const char* const* argv) {
    std::vector<CommandWord> out;
    for (int i = 0; i < argc; ++i) {
        std::string a(argv[i]);
        if (is_valid_utf8(a)) {
            out.emplace_back(std::move(a));
            continue;
        }
        log_line("WARN", "argument " + std::to_string(i) + " ignoré : texte non UTF-8");
        out.emplace_back(std::nullopt);
    }
    return out;
}

StartupArgs parse_args(const std::vector<CommandWord>& argv) {
    StartupArgs args;
    args.open_target = value_after(argv, "--open");
    if (!args.open_target && argv.size() > 1) {
        auto link = std::find_if(argv.begin() + 1, argv.end(),
                                 [](const CommandWord& a) { return a && a->starts_with("pivomark"); });
        if (link != argv.end()) args.open_target = *link;
    }
    args.lang = value_after(argv, "--lang");
    args.theme_dark = value_after(argv, "--theme") == "dark";
    args.compact = has_word(argv, "--compact");
    args.mute = has_word(argv, "--mute");
    if (auto size = value_after(argv, "--size")) args.size = parse_window_size(*size);
    args.demo = has_word(argv, "--demo");
    if (args.demo) {
        args.screenshot = has_word(argv, "--screenshot");
        args.page = value_after(argv, "--page");
    } else {
        args.goto_page = value_after(argv, "--goto");
    }
    args.any_uitest = any_word(argv, [](const std::string& a) { return a.starts_with("--uitest"); });
    args.uitest_login_file = value_after(argv, "--uitest-login");
    if (!args.uitest_login_file) {
        args.uitest = has_word(argv, "--uitest");
        args.uitest_forget_session = has_word(argv, "--uitest-forget-session");
    }
    return args;
}

std::optional<UitestLogin> read_uitest_login_file(const std::string& path) {
    // Read once and removed, whatever it is: a FIFO or a device gives nothing.
    const LocalFile file = read_local_file(path, MAX_LOGIN_FILE_BYTES);
    ::unlink(path.c_str());
    if (file.status == LocalFile::Status::refused) log_refused_file(path, file);
    const std::string& text = file.bytes;
    if (!file.ok() || !is_valid_utf8(text)) return std::nullopt;
    size_t first_lf = text.find('\n');
    if (first_lf == std::string::npos) return std::nullopt;
    std::string_view rest = std::string_view(text).substr(first_lf + 1);
    std::string_view password = rest.substr(0, rest.find('\n'));
    while (!password.empty() && password.back() == '\r') password.remove_suffix(1);
    UitestLogin login{std::string(trim_white_space(std::string_view(text).substr(0, first_lf))),
                      std::string(password)};
    if (login.email.empty() || login.password.empty()) return std::nullopt;
    return login;
}

}  // namespace pm
