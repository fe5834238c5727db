#include "update/update_install.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "files/export_folder.h"
#include "app/child_process.h"
#include "app/fileio.h"
#include "text/text.h"
#include "app/paths.h"
#include "text/unicode.h"

namespace pm {
namespace {

constexpr size_t NOTES_MAX_CHARS = 2000;

std::string errno_text(int err) { return std::strerror(err); }

UpdateOutcome swap_failure(int err) { return outcome::Failed{"remplacement : " + errno_text(err)}; }

// Streams the package into the open file `fd` at `path` and checks its
// digest; `fd` is closed. On any failure the file is removed and the
// failure text returned.
std::optional<std::string> download_into(const std::string& url, int fd, const std::string& path,
                                         const std::string& digest, const DownloadOptions& options) {
    DownloadResult result = download_to_fd(url, fd, options);
    std::optional<std::string> failure;
    if (auto* f = std::get_if<DownloadFailure>(&result)) {
        failure = f->text;
    } else {
        const auto& done = std::get<DownloadDone>(result);
        if (done.over_limit || done.sha256 != digest) failure = std::string(DIGEST_MISMATCH);
        else if (::fsync(fd) != 0) failure = "écriture : " + errno_text(errno);
    }
    if (::close(fd) != 0 && !failure) failure = "écriture : " + errno_text(errno);
    if (failure) ::unlink(path.c_str());
    return failure;
}

// The same into a new file at `path` (anything there is removed first, a
// link is never followed).
std::optional<std::string> download_verified(const std::string& url, const std::string& path,
                                             const std::string& digest, mode_t mode,
                                             const DownloadOptions& options) {
    ::unlink(path.c_str());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) return "écriture : " + errno_text(errno);
    return download_into(url, fd, path, digest, options);
}

// Starts xdg-open on the file without waiting for it (a thread of its own
// collects its end); a failure to start it is ignored.
void open_with_desktop(const std::string& path) {
    const Result<pid_t, StartFailure> started = start_program({"xdg-open", path});
    if (!started) return;
    std::thread([pid = *started] {
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

// The private folders system_package_folder makes in the temporary folder
// when there is no Downloads folder: this prefix and mkdtemp's six letters
// or digits.
constexpr std::string_view PACKAGE_FOLDER_PREFIX = "pivomark-";

std::string temporary_root() {
    const auto tmp = env_var("TMPDIR");
    return tmp && !tmp->empty() ? *tmp : std::string("/tmp");
}

bool is_package_folder_name(std::string_view name) {
    constexpr std::size_t kRandom = 6;
    if (name.size() != PACKAGE_FOLDER_PREFIX.size() + kRandom || !name.starts_with(PACKAGE_FOLDER_PREFIX))
        return false;
    for (const char c : name.substr(PACKAGE_FOLDER_PREFIX.size()))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string package_notice(const std::string& version, const std::string& path) {
    return "Version " + version + " disponible : le paquet a été téléchargé dans " + path +
           ". Ouvrez-le pour l'installer (ou : sudo apt install " + path + ").";
}

}  // namespace

bool is_file_name_version(std::string_view version) {
    if (version.empty()) return false;
    for (char c : version) {
        const bool ok = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '.' ||
                        c == '+' || c == '~' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::string system_package_file_name(std::string_view version) {
    return "pivomark_" + std::string(version) + "-1_amd64.deb";
}

std::string system_package_folder() {
    if (auto downloads = xdg_user_dir("XDG_DOWNLOAD_DIR")) return *downloads;
    const std::string root = temporary_root();
    std::string tmpl = root + "/" + std::string(PACKAGE_FOLDER_PREFIX) + "XXXXXX";
    if (::mkdtemp(tmpl.data())) return tmpl;
    return root;
}

bool is_system_package_file_name(std::string_view name) {
    constexpr std::string_view head = "pivomark_";
    constexpr std::string_view tail = "-1_amd64.deb";
    if (name.size() <= head.size() + tail.size() || !name.starts_with(head) || !name.ends_with(tail)) return false;
    return is_file_name_version(name.substr(head.size(), name.size() - head.size() - tail.size()));
}

int remove_stale_package_downloads() {
    // A download still running has written within its time limit.
    const long longest = static_cast<long>(DownloadOptions{}.timeout_seconds) + 60;
    int removed = 0;
    if (const auto downloads = xdg_user_dir("XDG_DOWNLOAD_DIR"))
        removed += remove_stale_temporaries_of(*downloads, is_system_package_file_name, longest);
    // Without a Downloads folder a download went to a private folder of its
    // own in the temporary folder: a folder of this user's, never a link.
    const std::string root = temporary_root();
    DIR* dir = ::opendir(root.c_str());
    if (!dir) return removed;
    while (const dirent* entry = ::readdir(dir)) {
        if (!is_package_folder_name(entry->d_name)) continue;
        struct stat st {};
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode) ||
            st.st_uid != ::geteuid())
            continue;
        removed += remove_stale_temporaries_of(root + "/" + entry->d_name, is_system_package_file_name, longest);
    }
    ::closedir(dir);
    return removed;
}

UpdateOutcome download_system_package(const std::string& folder, const std::string& url, const std::string& digest,
                                      const std::string& version, const DownloadOptions& download) {
    if (!is_file_name_version(version)) return outcome::Failed{"numéro de version inutilisable dans un nom de fichier"};
    const std::string path = folder + "/" + system_package_file_name(version);
    const std::string notice = package_notice(version, path);
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && sha256_of_file(path) == digest)
        return outcome::PackageSaved{notice};

    // The Downloads folder is the desktop's: a missing one fails the write.
    auto created = create_temporary_for(path, 0644);
    if (const auto* error = std::get_if<std::string>(&created)) return outcome::Failed{"écriture : " + *error};
    const TemporaryFile part = std::get<TemporaryFile>(std::move(created));
    if (auto failure = download_into(url, part.fd, part.path, digest, download)) return outcome::Failed{*failure};
    if (::rename(part.path.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(part.path.c_str());
        return outcome::Failed{"écriture : " + errno_text(err)};
    }
    open_with_desktop(path);
    return outcome::PackageSaved{notice};
}

UpdateOutcome replace_program(const UpdateFiles& files, const std::string& url, const std::string& digest,
                              const nlohmann::json& manifest, const std::string& version,
                              const DownloadOptions& download) {
    log_update("version " + version + " disponible ; programme : " + files.program);
    if (auto failure = download_verified(url, files.download, digest, 0600, download))
        return outcome::Failed{*failure};
    ::chmod(files.download.c_str(), 0755);

    // Keep the running version as the previous one, so a new version that
    // keeps failing to start can be rolled back: a second name for the same
    // file when the file system allows it, else the file moved aside.
    ::unlink(files.previous.c_str());
    const bool linked = ::link(files.program.c_str(), files.previous.c_str()) == 0;
    if (!linked && ::rename(files.program.c_str(), files.previous.c_str()) != 0) return swap_failure(errno);
    if (::rename(files.download.c_str(), files.program.c_str()) != 0) {
        const int err = errno;
        if (linked)
            ::unlink(files.previous.c_str());
        else
            ::rename(files.previous.c_str(), files.program.c_str());
        return swap_failure(err);
    }
    write_json_file(pending_update_path(), pending_update_record(manifest, version));
    return outcome::Installed{version, files.program};
}

nlohmann::json notes_by_language(const nlohmann::json& manifest) {
    static constexpr std::string_view codes[] = {"fr", "de", "en", "es", "he", "it", "ja", "pt"};
    nlohmann::json out = nlohmann::json::object();
    if (!manifest.is_object()) return out;
    auto it = manifest.find("notes_i18n");
    if (it == manifest.end() || !it->is_object()) return out;
    for (const auto& [key, value] : it->items()) {
        if (!value.is_string()) continue;
        const std::string code = ascii_lowercase_copy(key);
        bool known = false;
        for (auto c : codes) known = known || code == c;
        const std::string& text = value.get_ref<const std::string&>();
        if (!known || trim_white_space(text).empty()) continue;
        out[code] = first_chars(text, NOTES_MAX_CHARS);
    }
    return out;
}

nlohmann::json pending_update_record(const nlohmann::json& manifest, const std::string& version) {
    const std::string* notes = json_text(manifest, "notes");
    return nlohmann::json{{"from", RUNNING_VERSION},
                          {"notes", notes ? first_chars(*notes, NOTES_MAX_CHARS) : std::string()},
                          {"notes_i18n", notes_by_language(manifest)},
                          {"tries", 0},
                          {"version", version}};
}

UpdateOutcome install_from_manifest(const nlohmann::json& manifest, PackageKind kind, const DownloadOptions& download) {
    auto version = newer_manifest_version(manifest);
    if (!version) return outcome::UpToDate{};
    auto entry = valid_package_entry(manifest, kind);
    if (!entry)
        return outcome::Failed{"version " + *version + " annoncée mais aucun fichier « " +
                               std::string(package_entry_key(kind)) + " » dans le manifeste"};
    const std::string digest = ascii_lowercase_copy(entry->sha256);
    if (kind == PackageKind::system_package)
        return download_system_package(system_package_folder(), entry->url, digest, *version, download);
    auto files = replaced_program_files();
    if (!files) return outcome::Failed{"chemin du programme introuvable"};
    return replace_program(*files, entry->url, digest, manifest, *version, download);
}

UpdateOutcome install_update(const DownloadOptions& download) {
    log_update("tentative depuis " + std::string(RUNNING_VERSION));
    auto fetched = fetch_manifest(manifest_url(), 30);
    UpdateOutcome result = std::holds_alternative<ManifestFailure>(fetched)
                               ? UpdateOutcome(outcome::Failed{std::get<ManifestFailure>(fetched).text})
                               : install_from_manifest(std::get<nlohmann::json>(fetched), package_kind(), download);
    log_update_outcome(result);
    return result;
}

void log_update_outcome(const UpdateOutcome& result) {
    if (std::holds_alternative<outcome::UpToDate>(result))
        log_update("déjà à jour (ou pas de version pour ce système)");
    else if (const auto* saved = std::get_if<outcome::PackageSaved>(&result))
        log_update(saved->notice);
    else if (const auto* failed = std::get_if<outcome::Failed>(&result))
        log_update_failure(failed->text);
    else if (const auto* installed = std::get_if<outcome::Installed>(&result))
        log_update("version " + installed->version + " installée sur place (" + installed->target + ")");
}

void confirm_update_task(const UpdateClock& clock, const ReportFn& report) {
    clock.sleep(std::chrono::seconds(60));
    ::unlink(pending_update_path().c_str());
    if (auto files = update_files()) {
        ::unlink(files->previous.c_str());
        ::unlink(files->failed.c_str());
    }
    report("update_ok", "");
}

}  // namespace pm
