#include "update/update_housekeeping.h"

#include <limits>
#include <sys/stat.h>
#include <unistd.h>

#include "app/fileio.h"
#include "text/i18n.h"
#include "text/unicode.h"

namespace pm {
namespace {

bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

bool rollback_update(const UpdateFiles& files) {
    ::unlink(files.failed.c_str());
    if (::rename(files.program.c_str(), files.failed.c_str()) != 0) return false;
    if (::rename(files.previous.c_str(), files.program.c_str()) != 0) {
        ::rename(files.failed.c_str(), files.program.c_str());
        return false;
    }
    return true;
}

std::string release_notes_for(const nlohmann::json& pending, const std::string& lang) {
    if (lang != "fr" && pending.is_object()) {
        auto i18n = pending.find("notes_i18n");
        if (i18n != pending.end())
            if (const std::string* text = json_text(*i18n, lang); text && !trim_white_space(*text).empty())
                return *text;
    }
    const std::string* notes = json_text(pending, "notes");
    return notes ? *notes : std::string();
}

HousekeepingResult run_update_housekeeping(bool discovery, const HousekeepingDeps& deps) {
    const std::optional<UpdateFiles> files = update_files();
    const std::string pending_path = pending_update_path();
    if (files) {
        ::unlink(files->download.c_str());
        if (!exists(pending_path)) ::unlink(files->previous.c_str());
    }
    if (discovery) return {};

    const LocalFile text = read_local_file(pending_path, MAX_PENDING_UPDATE_BYTES);
    if (text.status == LocalFile::Status::refused) log_refused_file(pending_path, text);
    if (!text.ok()) return {};
    auto parsed = parse_json_text(text.bytes);
    if (!std::holds_alternative<nlohmann::json>(parsed)) return {};  // left as it is
    nlohmann::json pending = std::get<nlohmann::json>(std::move(parsed));
    if (!pending.is_object()) pending = nlohmann::json::object();

    const std::string* version = json_text(pending, "version");
    if (version && *version == RUNNING_VERSION) {
        const auto previous_tries = json_unsigned(pending, "tries");
        const uint64_t tries = !previous_tries ? 1
                               : *previous_tries == std::numeric_limits<uint64_t>::max() ? *previous_tries
                                                                                         : *previous_tries + 1;
        if (!files) return {};
        if (tries > 2 && exists(files->previous) && rollback_update(*files)) {
            ::unlink(pending_path.c_str());
            deps.report("rollback", "plantages au démarrage");
            deps.restart(files->program);
            return {};
        }
        pending["tries"] = tries;
        write_json_file(pending_path, pending);
        return HousekeepingResult{release_notes_for(pending, deps.lang), true, std::nullopt};
    }

    HousekeepingResult result;
    const std::string* from = json_text(pending, "from");
    auto setup = pending.find("setup");
    if (setup != pending.end() && setup->is_boolean() && *setup == true && from && *from == RUNNING_VERSION) {
        const std::string detail =
            "installateur " + (version ? *version : std::string("?")) + " lancé mais version inchangée";
        log_update_failure(detail);
        result.failure_report = detail;
    }
    ::unlink(pending_path.c_str());
    return result;
}

HousekeepingDeps default_housekeeping_deps() {
    return HousekeepingDeps{&send_usage_report, [](const std::string& program) { restart_with_same_arguments(program); },
                            current_lang()};
}

}  // namespace pm
