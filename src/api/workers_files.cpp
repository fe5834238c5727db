#include "api/workers_files.h"

#include <cerrno>
#include <cstring>

#include "app/fileio.h"

namespace pm {

std::optional<std::string> save_downloaded_file(const std::string& target, std::string_view bytes,
                                                std::string_view write_failure_prefix) {
    const std::size_t slash = target.rfind('/');
    if (slash != std::string::npos && slash > 0) {
        errno = 0;
        if (!make_dirs(target.substr(0, slash)))
            return "Impossible de créer le dossier : " + std::string(std::strerror(errno ? errno : ENOTDIR));
    }
    if (std::optional<std::string> failure = write_file_atomic(target, bytes))
        return std::string(write_failure_prefix) + *failure;
    return std::nullopt;
}

ApiResult<FileSaved> save_download(ApiResult<std::string> download, const std::string& target,
                                   std::string_view write_failure_prefix) {
    if (!download) return std::move(download).error();
    if (std::optional<std::string> failure = save_downloaded_file(target, *download, write_failure_prefix))
        return ApiUserTextError{std::move(*failure)};
    return FileSaved{};
}

}  // namespace pm
