// The update manifest: the update channel, where the manifest lives, how
// versions compare, which package entry serves this installation, and the
// read-only check for a newer version.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "api/context.h"

namespace pm {

// The comparable form of a version text; a release (no pre-release part)
// has pre = 2^64 − 1, so it sorts after its own pre-releases.
struct VersionKey {
    uint64_t major = 0;
    uint64_t minor = 0;
    uint64_t patch = 0;
    uint64_t pre = 0;
    auto operator<=>(const VersionKey&) const = default;
};

// "v14.0.7" → {14, 0, 7, max}; "14.1.0-beta.2" → {14, 1, 0, 2}. Never fails:
// a piece that is not a number counts 0.
VersionKey parse_version(std::string_view text);
// True when `version` is strictly newer than the running version.
bool is_newer_than_running(std::string_view version);

// "beta" when PM_UPDATE_CHANNEL (else canal.txt next to the executable),
// trimmed, is exactly "beta"; "stable" otherwise.
std::string update_channel();

// PM_UPDATE_URL when set, else the site's latest.json (latest-beta.json on
// the beta channel).
std::string manifest_url();

enum class PackageKind { standalone, system_package };
// A system package when APPIMAGE is absent and the running executable lies
// in /usr or below; stand-alone otherwise.
PackageKind package_kind();
// The kind of a running executable at `exe_path` (none: unknown).
PackageKind package_kind_for(bool appimage_set, const std::string* exe_path);
// The manifest key of a kind's entry: "linux" or "linux_deb".
std::string_view package_entry_key(PackageKind kind);

// The package entry of one kind, when it is valid: a url starting with
// "https://" and a sha256 of 64 bytes.
struct PackageEntry {
    std::string url;
    std::string sha256;
};
std::optional<PackageEntry> valid_package_entry(const nlohmann::json& manifest, PackageKind kind);

// Why no manifest came: no connection (a refused address, an HTTP error
// status included), a server that took the request and did not answer in
// time, or a reply that is no JSON.
enum class ManifestTrouble { unreachable, no_answer, unreadable };
struct ManifestFailure {
    std::string text;  // "manifeste : ...", "manifeste illisible : ..."
    ManifestTrouble trouble = ManifestTrouble::unreachable;
};

// The agent of the updater's own requests (the manifest, usage reports):
// no User-Agent of the program's own, and `timeout_seconds` for the whole
// request, the connection included (no shorter limit for connecting).
HttpAgent updater_agent(double timeout_seconds);

// The manifest, fetched and read; the failure otherwise. `timeout_seconds`
// bounds the whole request.
std::variant<nlohmann::json, ManifestFailure> fetch_manifest(const std::string& url, double timeout_seconds);

// The manifest's version when it names a newer one than the running version.
std::optional<std::string> newer_manifest_version(const nlohmann::json& manifest);

// The longest version the window shows, in characters.
inline constexpr std::size_t SHOWN_VERSION_CHARS = 32;
// A manifest's version as the window shows it: without control characters,
// bidirectional ones included, and cut after SHOWN_VERSION_CHARS characters
// with "…".
std::string shown_version(std::string_view version);

namespace check {
struct CheckFailed {
    std::string text;
    ManifestTrouble trouble = ManifestTrouble::unreachable;
};
struct UpToDate {};
struct Available {
    std::string version;
};
struct NotForThisSystem {
    std::string version;
};
}  // namespace check
using UpdateCheckResult =
    std::variant<check::CheckFailed, check::UpToDate, check::Available, check::NotForThisSystem>;

// What a fetched manifest tells this installation.
UpdateCheckResult evaluate_manifest(const nlohmann::json& manifest, PackageKind kind);

// Fetches the manifest (20 s) and evaluates it. Blocking; keeps no state,
// writes no log line and no file.
UpdateCheckResult check_for_update();

}  // namespace pm
