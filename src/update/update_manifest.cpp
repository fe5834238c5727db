#include "update/update_manifest.h"

#include <limits>
#include <unistd.h>

#include "api/http.h"
#include "api/executors.h"
#include "app/fileio.h"
#include "app/paths.h"
#include "update/selfupdate.h"
#include "text/text.h"
#include "text/unicode.h"

namespace pm {
namespace {

std::string_view trimmed(std::string_view s) { return trim_white_space(s); }

}  // namespace

VersionKey parse_version(std::string_view text) {
    text = trimmed(text);
    while (!text.empty() && text.front() == 'v') text.remove_prefix(1);
    std::string_view core = text;
    std::optional<std::string_view> pre_text;
    if (size_t dash = text.find('-'); dash != std::string_view::npos) {
        core = text.substr(0, dash);
        pre_text = text.substr(dash + 1);
    }
    uint64_t numbers[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const size_t dot = core.find('.');
        numbers[i] = parse_unsigned(core.substr(0, dot)).value_or(0);
        if (dot == std::string_view::npos) break;
        core.remove_prefix(dot + 1);
    }
    uint64_t pre = std::numeric_limits<uint64_t>::max();
    if (pre_text) {
        const size_t dot = pre_text->rfind('.');
        pre = parse_unsigned(dot == std::string_view::npos ? *pre_text : pre_text->substr(dot + 1)).value_or(0);
    }
    return VersionKey{numbers[0], numbers[1], numbers[2], pre};
}

bool is_newer_than_running(std::string_view version) {
    return parse_version(version) > parse_version(RUNNING_VERSION);
}

std::string update_channel() {
    if (auto env = env_var("PM_UPDATE_CHANNEL"); env && is_valid_utf8(*env))
        return trimmed(*env) == "beta" ? "beta" : "stable";
    if (auto exe = executable_path()) {
        const size_t slash = exe->rfind('/');
        const std::string folder = slash == std::string::npos ? "." : exe->substr(0, slash);
        const std::string path = folder + "/canal.txt";
        const LocalFile file = read_local_file(path, MAX_SETTING_FILE_BYTES);
        // The update check and each usage report ask for it.
        if (file.status == LocalFile::Status::refused) log_refused_file_once(path, file);
        if (file.ok() && trimmed(file.bytes) == "beta") return "beta";
    }
    return "stable";
}

std::string manifest_url() {
    if (auto env = env_var("PM_UPDATE_URL"); env && is_valid_utf8(*env)) return *env;
    const char* file = update_channel() == "beta" ? "latest-beta.json" : "latest.json";
    return std::string(UPDATE_SITE) + "/logiciel/rerezez/" + file;
}

PackageKind package_kind_for(bool appimage_set, const std::string* exe_path) {
    if (appimage_set || !exe_path) return PackageKind::standalone;
    const std::string& p = *exe_path;
    // "/usr" itself or "/usr/...": component by component, so /usrlocal does not count.
    const bool under_usr = p.rfind("/usr", 0) == 0 && (p.size() == 4 || p[4] == '/');
    return under_usr ? PackageKind::system_package : PackageKind::standalone;
}

PackageKind package_kind() {
    const bool appimage = env_var("APPIMAGE").has_value();
    std::optional<std::string> exe;
    if (!appimage) {
        char buf[4096];
        const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
        if (n > 0) exe = std::string(buf, static_cast<size_t>(n));
    }
    return package_kind_for(appimage, exe ? &*exe : nullptr);
}

std::string_view package_entry_key(PackageKind kind) {
    return kind == PackageKind::system_package ? "linux_deb" : "linux";
}

std::optional<PackageEntry> valid_package_entry(const nlohmann::json& manifest, PackageKind kind) {
    if (!manifest.is_object()) return std::nullopt;
    auto it = manifest.find(package_entry_key(kind));
    if (it == manifest.end()) return std::nullopt;
    const std::string* url = json_text(*it, "url");
    const std::string* sha = json_text(*it, "sha256");
    if (!url || url->rfind("https://", 0) != 0 || !sha || sha->size() != 64) return std::nullopt;
    return PackageEntry{*url, *sha};
}

HttpAgent updater_agent(double timeout_seconds) {
    HttpAgent agent;
    agent.connect_timeout = HttpAgent::Seconds(timeout_seconds);
    agent.overall_timeout = HttpAgent::Seconds(timeout_seconds);
    return agent;
}

std::variant<nlohmann::json, ManifestFailure> fetch_manifest(const std::string& url, double timeout_seconds) {
    const std::string prefix = "manifeste : ";
    if (!is_allowed_api_base(url)) return ManifestFailure{prefix + "adresse refusée (https obligatoire)"};
    HttpAgent agent = updater_agent(timeout_seconds);
    agent.max_body_bytes = std::size_t{4} << 20;
    HttpOutcome outcome = http_send(agent, HttpRequest{"GET", url, {}, std::nullopt});
    if (auto* failure = std::get_if<HttpTransportFailure>(&outcome))
        return ManifestFailure{prefix + failure->text, failure->cause == NetworkCause::no_answer
                                                           ? ManifestTrouble::no_answer
                                                           : ManifestTrouble::unreachable};
    HttpReply& reply = std::get<HttpReply>(outcome);
    if (reply.status() >= 400) return ManifestFailure{prefix + "HTTP " + std::to_string(reply.status())};
    Result<nlohmann::json, JsonBodyError> manifest = read_json_body(reply);
    if (!manifest) {
        const JsonBodyError& e = manifest.error();
        if (e.kind == JsonBodyError::Kind::timed_out) return ManifestFailure{prefix + e.text, ManifestTrouble::no_answer};
        if (e.broke_off) return ManifestFailure{prefix + e.text, ManifestTrouble::unreachable};
        return ManifestFailure{"manifeste illisible : " + e.text, ManifestTrouble::unreadable};
    }
    return std::move(*manifest);
}

std::optional<std::string> newer_manifest_version(const nlohmann::json& manifest) {
    const std::string* version = json_text(manifest, "version");
    if (!version || version->empty() || !is_newer_than_running(*version)) return std::nullopt;
    return *version;
}

std::string shown_version(std::string_view version) {
    std::string out;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < version.size();) {
        const std::size_t from = i;
        const char32_t c = next_code_point(version, i);
        if (is_control_char(c) || is_bidi_control(c)) continue;
        if (chars == SHOWN_VERSION_CHARS) return out + "\u2026";
        out.append(version.substr(from, i - from));
        ++chars;
    }
    return out;
}

UpdateCheckResult evaluate_manifest(const nlohmann::json& manifest, PackageKind kind) {
    auto version = newer_manifest_version(manifest);
    if (!version) return check::UpToDate{};
    if (valid_package_entry(manifest, kind)) return check::Available{*version};
    return check::NotForThisSystem{*version};
}

UpdateCheckResult check_for_update() {
    auto fetched = fetch_manifest(manifest_url(), 20);
    if (auto* failure = std::get_if<ManifestFailure>(&fetched)) return check::CheckFailed{failure->text, failure->trouble};
    return evaluate_manifest(std::get<nlohmann::json>(fetched), package_kind());
}

}  // namespace pm
