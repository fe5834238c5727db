#include "api/workers_files.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "app/fileio.h"

namespace pm {

std::string part_file_path(const std::string& target) {
    return std::filesystem::path(target).replace_extension(".part").string();
}

std::optional<std::string> save_downloaded_file(const std::string& target, std::string_view bytes,
                                                std::string_view write_failure_prefix, SaveThrough through) {
    const std::size_t slash = target.rfind('/');
    if (slash != std::string::npos && slash > 0) {
        errno = 0;
        if (!make_dirs(target.substr(0, slash)))
            return "Impossible de créer le dossier : " + std::string(std::strerror(errno ? errno : ENOTDIR));
    }
    const std::optional<std::string> failure = through == SaveThrough::part_file
                                                   ? write_file_through(target, part_file_path(target), bytes)
                                                   : write_file_atomic(target, bytes);
    if (failure) return std::string(write_failure_prefix) + *failure;
    return std::nullopt;
}

ApiResult<FileSaved> save_download(ApiResult<std::string> download, const std::string& target,
                                   std::string_view write_failure_prefix, SaveThrough through) {
    if (!download) return std::move(download).error();
    if (std::optional<std::string> failure = save_downloaded_file(target, *download, write_failure_prefix, through))
        return ApiUserTextError{std::move(*failure)};
    return FileSaved{};
}

}  // namespace pm
