#include "update/selfupdate.h"

#include <climits>
#include <cstdlib>
#include <limits>
#include <ctime>
#include <thread>
#include <unistd.h>

#include "api/json_reader.h"
#include "app/child_process.h"
#include "app/fileio.h"
#include "app/logger.h"
#include "app/paths.h"
#include "text/unicode.h"

namespace pm {

std::string with_extension(const std::string& path, std::string_view ext) {
    const size_t slash = path.rfind('/');
    const size_t name_start = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = path.rfind('.');
    std::string out;
    if (dot != std::string::npos && dot > name_start)
        out = path.substr(0, dot + 1);
    else
        out = path + ".";
    out += ext;
    return out;
}

UpdateFiles update_files_for(const std::string& program_path) {
    return UpdateFiles{program_path, with_extension(program_path, "new"), with_extension(program_path, "old"),
                       with_extension(program_path, "bad")};
}

std::optional<UpdateFiles> update_files() {
    auto exe = executable_path();
    if (!exe) return std::nullopt;
    return update_files_for(*exe);
}

std::optional<UpdateFiles> replaced_program_files() {
    auto exe = executable_path();
    if (!exe) return std::nullopt;
    std::string target = *exe;
    if (char* real = ::realpath(exe->c_str(), nullptr)) {
        target = real;
        std::free(real);
    }
    return update_files_for(target);
}

std::string update_data_folder() {
    std::string base;
    if (auto d = data_dir()) {
        base = *d;
    } else {
        auto tmp = env_var("TMPDIR");
        base = tmp && !tmp->empty() ? *tmp : "/tmp";
    }
    std::string folder = base + "/Pivomark";
    make_dirs(folder);
    return folder;
}

std::string pending_update_path() { return update_data_folder() + "/update_pending.json"; }

void log_update(std::string_view text) { log_line("INFO", "mise à jour : " + std::string(text)); }

void log_update_failure(std::string_view text) {
    log_line("ERROR", "mise à jour : échec : " + std::string(text));
}

std::variant<nlohmann::json, std::string> parse_json_text(std::string_view text) {
    JsonReader reader(text);
    nlohmann::json value;
    if (!reader.read_any(value) || !reader.expect_end()) return reader.error().message;
    return value;
}

std::string compact_json(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<std::string> write_json_file(const std::string& path, const nlohmann::json& value) {
    return write_file_atomic(path, compact_json(value));
}

std::optional<uint64_t> json_unsigned(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) return std::nullopt;
    auto it = object.find(key);
    if (it == object.end()) return std::nullopt;
    if (it->is_number_unsigned()) return *it->get_ptr<const uint64_t*>();
    if (it->is_number_integer()) {
        const int64_t v = *it->get_ptr<const int64_t*>();
        if (v >= 0) return static_cast<uint64_t>(v);
    }
    return std::nullopt;
}

const std::string* json_text(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return nullptr;
    return it->get_ptr<const std::string*>();
}

std::string hex_lower(const unsigned char* bytes, size_t count) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 0xF];
    }
    return out;
}

namespace {

uint64_t wall_seconds() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto secs = std::chrono::duration_cast<std::chrono::seconds>(since).count();
    return secs > 0 ? static_cast<uint64_t>(secs) : 0;
}

std::string local_date() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    ::localtime_r(&t, &tm);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y-%m-%d", &tm);
    return buf;
}

}  // namespace

const UpdateClock& system_update_clock() {
    // Never destroyed: the update and usage-report threads may outlive main().
    static const auto& clock = *new UpdateClock{wall_seconds, local_date,
                                                [](std::chrono::seconds d) { std::this_thread::sleep_for(d); }};
    return clock;
}

std::vector<std::string> process_arguments() {
    std::vector<std::string> args;
    auto cmdline = read_file("/proc/self/cmdline");
    if (!cmdline) return args;
    size_t start = 0;
    while (start < cmdline->size()) {
        size_t end = cmdline->find('\0', start);
        if (end == std::string::npos) end = cmdline->size();
        args.push_back(cmdline->substr(start, end - start));
        start = end + 1;
    }
    if (!args.empty()) args.erase(args.begin());
    return args;
}

void restart_with_arguments(const std::string& path, const std::vector<std::string>& args) {
    std::vector<std::string> argv;
    argv.reserve(args.size() + 1);
    argv.push_back(path);
    argv.insert(argv.end(), args.begin(), args.end());
    // The new program is started, not waited for; this one ends whether or
    // not it started.
    (void)start_program(argv);
    ::_exit(0);
}

void restart_with_same_arguments(const std::string& path) { restart_with_arguments(path, process_arguments()); }

}  // namespace pm
