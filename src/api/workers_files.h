// Saving a file the service sent into the user's folders: the folder made
// when missing, the bytes written to a temporary name next to the target
// and renamed into place, so that the file shows under its own name only
// once it is complete.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "api/api_error.h"

namespace pm {

// A file saved where its worker was told: nothing more to say.
struct FileSaved {};

// Saves `bytes` as `target` through write_file_atomic's private temporary
// name, which the start-up sweep of the export folders knows as the
// program's own. The French text of a failure: "Impossible de créer le
// dossier : " and the system's text, or `write_failure_prefix`
// ("Impossible d'enregistrer la facture : ", ...) and the system's text;
// a failed write or rename leaves no temporary file.
std::optional<std::string> save_downloaded_file(const std::string& target, std::string_view bytes,
                                                std::string_view write_failure_prefix);

// A download's bytes saved as `target`; a save failure is the UserText
// error carrying its text; a failed download is passed on.
ApiResult<FileSaved> save_download(ApiResult<std::string> download, const std::string& target,
                                   std::string_view write_failure_prefix);

}  // namespace pm
