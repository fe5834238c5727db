// Installing an announced update: the manifest fetched again, the package
// downloaded and its SHA-256 checked, then either handed to the system's
// package installer or swapped in place of the program's own file (the
// replaced file kept for a rollback), and the confirmation of a new version
// that keeps running.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "update/heartbeat.h"
#include "update/selfupdate.h"
#include "update/update_download.h"
#include "update/update_manifest.h"

namespace pm {

namespace outcome {
struct UpToDate {};
struct PackageSaved {
    std::string notice;
};
struct Failed {
    std::string text;
};
struct Installed {
    std::string version;
    std::string target;  // the replaced program file
};
}  // namespace outcome
using UpdateOutcome =
    std::variant<outcome::UpToDate, outcome::PackageSaved, outcome::Failed, outcome::Installed>;

inline constexpr std::string_view DIGEST_MISMATCH = "empreinte SHA-256 incorrecte, mise à jour ignorée";

// The whole installation as the worker runs it: first log line, manifest
// (30 s), package, outcome log line. Blocking.
UpdateOutcome install_update(const DownloadOptions& download = {});

// The installation for a fetched manifest and package kind.
UpdateOutcome install_from_manifest(const nlohmann::json& manifest, PackageKind kind, const DownloadOptions& download);

// The file name of a version's Debian package: pivomark_<version>-1_amd64.deb
// (the name scripts/package gives it).
std::string system_package_file_name(std::string_view version);

// A system package saved as system_package_file_name(version) in `folder`
// (downloaded through a temporary file of write_file_atomic's kind beside
// it, renamed once verified), then opened with xdg-open. A file already
// there is reused only when its digest matches.
UpdateOutcome download_system_package(const std::string& folder, const std::string& url, const std::string& digest,
                                      const std::string& version, const DownloadOptions& download);
// The Downloads folder, else a private folder in the temporary folder.
std::string system_package_folder();

// Whether a file name is one system_package_file_name gives.
bool is_system_package_file_name(std::string_view name);

// Removes the temporary files of system packages that a killed download
// left in the Downloads folder, or in one of the private folders
// system_package_folder makes without one, once untouched for longer than a
// download may last; nothing else. Returns how many were removed.
int remove_stale_package_downloads();

// Downloads the package next to the program, keeps the program as the
// previous version, renames the download over it and writes the
// pending-update record. A folder that may not be written fails at the
// download file ("écriture : …"), a swap the system denies at the rename
// ("remplacement : …").
UpdateOutcome replace_program(const UpdateFiles& files, const std::string& url, const std::string& digest,
                              const nlohmann::json& manifest, const std::string& version,
                              const DownloadOptions& download);

// True when a version can be part of a file name: [0-9A-Za-z.+~-] only.
bool is_file_name_version(std::string_view version);

// The release notes per UI language of a manifest (eight codes, lower case,
// blank texts dropped, each cut to 2000 characters).
nlohmann::json notes_by_language(const nlohmann::json& manifest);
// The pending-update record the installer writes (tries 0).
nlohmann::json pending_update_record(const nlohmann::json& manifest, const std::string& version);

// The worker's last log line for an outcome.
void log_update_outcome(const UpdateOutcome& outcome);

// The confirmation thread's body: 60 s, then the pending-update file and the
// previous and failed versions are deleted and "update_ok" reported.
void confirm_update_task(const UpdateClock& clock, const ReportFn& report);

}  // namespace pm
