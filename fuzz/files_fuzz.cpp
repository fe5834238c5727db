// The files the program reads back: the preferences (a file written again
// reads as what was read), the job history (likewise, and a merge of a
// merged history gives it back) and the desktop's user-dirs.dirs (no path
// with a NUL).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/fileio.h"
#include "app/prefs.h"
#include "files/export_folder.h"
#include "fuzz_input.h"
#include "jobs/local_history.h"

namespace {

std::string private_folder() {
    std::string tmpl = "/tmp/pm-fuzz-XXXXXX";
    if (!::mkdtemp(tmpl.data())) __builtin_trap();
    return tmpl;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string folder = [] {
        const std::string f = private_folder();
        ::setenv("XDG_CONFIG_HOME", f.c_str(), 1);
        ::setenv("HOME", f.c_str(), 1);
        return f;
    }();
    pm::fuzz::FuzzInput in(data, size);
    const std::uint8_t which = in.take_byte();
    switch (which % 3) {
    case 0:
        if (auto prefs = pm::parse_prefs_json(in.rest())) {
            const auto again = pm::parse_prefs_json(pm::prefs_to_json(*prefs));
            if (!again || !(*again == *prefs)) pm::fuzz::found("saved preferences read back differently");
        }
        break;
    case 1: {
        const std::string_view file = in.take_piece();
        const pm::LocalHistoryFile read = pm::read_local_history_text(file);
        const pm::LocalHistoryFile again = pm::read_local_history_text(pm::write_local_history(read.entries));
        if (again.damaged || again.entries != read.entries) pm::fuzz::found("a saved history reads back differently");
        const auto jobs = pm::read_json_text<std::vector<pm::HistoryItem>>(in.take_piece());
        if (!jobs) break;
        const std::string account(in.rest());
        const std::vector<pm::Entry> once = pm::merge_service_history(read.entries, account, *jobs);
        if (pm::merge_service_history(once, account, *jobs) != once) pm::fuzz::found("the history merge is not idempotent");
        break;
    }
    case 2: {
        if (pm::write_file_atomic(folder + "/user-dirs.dirs", in.rest())) break;
        const auto dir = pm::xdg_user_dir("XDG_DOWNLOAD_DIR");
        if (dir && dir->find('\0') != std::string::npos) pm::fuzz::found("a folder path holds a NUL");
        break;
    }
    }
    return 0;
}
