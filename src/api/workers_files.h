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

// The temporary name of a download: ".part" after the target's whole file
// name, so that two downloads that differ by their extension never share it.
std::string partial_file_path(const std::string& target);

// Saves `bytes` as `target`. The French text of a failure: "Impossible de
// créer le dossier : " and the system's text, or `write_failure_prefix`
// ("Impossible d'enregistrer la facture : ", ...) and the system's text;
// a temporary file left by a failed write or rename stays.
std::optional<std::string> save_downloaded_file(const std::string& target, std::string_view bytes,
                                                std::string_view write_failure_prefix);

// A download's bytes saved as `target`; a save failure is the UserText
// error carrying its text; a failed download is passed on.
ApiResult<FileSaved> save_download(ApiResult<std::string> download, const std::string& target,
                                   std::string_view write_failure_prefix);

}  // namespace pm
