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

// Where the bytes go before they are renamed into place: write_file_atomic's
// private temporary name, which the start-up sweep of the export folders
// knows as the program's own and which a failure removes; or the part file,
// the target with its extension replaced by ".part" ("Facture.pdf" →
// "Facture.part"), which a failure leaves and the next save of the same
// target empties and reuses.
enum class SaveThrough { private_temporary, part_file };

// The part file of `target`: its file name's extension replaced by ".part",
// or ".part" added to a name without one.
std::string part_file_path(const std::string& target);

// Saves `bytes` as `target`. The French text of a failure: "Impossible de
// créer le dossier : " and the system's text, or `write_failure_prefix`
// ("Impossible d'enregistrer la facture : ", ...) and the system's text.
std::optional<std::string> save_downloaded_file(const std::string& target, std::string_view bytes,
                                                std::string_view write_failure_prefix,
                                                SaveThrough through = SaveThrough::private_temporary);

// A download's bytes saved as `target`; a save failure is the UserText
// error carrying its text; a failed download is passed on.
ApiResult<FileSaved> save_download(ApiResult<std::string> download, const std::string& target,
                                   std::string_view write_failure_prefix,
                                   SaveThrough through = SaveThrough::private_temporary);

}  // namespace pm
