// Where the program saves documents for the user, and how: the Pivomark
// folder of the Downloads folder (else Documents, else home, else the
// temporary folder) with one sub-folder per kind of document, file names
// made safe from service data, downloaded bytes checked before they are
// kept, and every file written through a temporary name.
#pragma once

#include "files/pdf.h"

#include <optional>
#include <string>
#include <string_view>

namespace pm {

// The folder named by an XDG user-directories key ("XDG_DOWNLOAD_DIR") in
// user-dirs.dirs of the configuration folder; nothing when it is missing,
// not in one of the two allowed forms, or points at the home folder (which
// the convention uses to switch an entry off).
std::optional<std::string> xdg_user_dir(std::string_view key);

// The export folder for a sub-folder name ("" for the Pivomark folder
// itself). Only builds the path; writers create the folders.
std::string export_folder(std::string_view sub);

std::string downloads_folder();         // the Pivomark folder: invoices, other saved files
std::string sitemaps_dir();             // "Sitemaps"
std::string get_analytics_export_dir(); // "Analytics"
std::string seo_stats_export_folder();  // "DIR Uviro"

// Removes what saves killed half-way left in the export folders: the
// temporaries of write_file_atomic older than a minute in the Pivomark
// folder, its folders and theirs (a site's sitemap folder), never another
// file and never through a symbolic link. Returns how many were removed.
int remove_stale_export_temporaries();

// A file name that stays inside its folder: no "/", no control character,
// no bidirectional control character (dropped, so that the name reads as
// it is), no leading dot or blank (so never "." or ".."), at most 200 bytes with the
// extension kept; "document" when nothing is left.
std::string safe_file_name(std::string_view name);

// The error text of a reply that is not the expected kind of file.
inline constexpr std::string_view UNEXPECTED_REPLY = "réponse inattendue";

// Nothing when the body is a PDF file ("%PDF" first), else UNEXPECTED_REPLY.
std::optional<std::string> check_downloaded_pdf(std::string_view body);
// Nothing when the body is a ZIP archive ("PK" first), else UNEXPECTED_REPLY.
std::optional<std::string> check_downloaded_zip(std::string_view body);

// Where a document went, or the French text of why it could not be saved.
struct SaveResult {
    std::string path;   // the file written; empty on failure
    std::string error;  // empty on success
    // The system's own words for the failure alone, for a message that
    // says itself what could not be saved; empty on success.
    std::string cause;
    bool ok() const { return error.empty(); }
};

// Creates the folder and writes the bytes under the safe form of `name`
// through a temporary file renamed into place; no bytes is a failure.
SaveResult save_document(const std::string& folder, std::string_view name, std::string_view bytes);

// The folder as the user reads it in a message: the home folder as "~".
std::string folder_for_message(const std::string& folder);

// The French success texts of the saved reports, naming the folder the
// file really went to (shown through the toast, which translates them).
std::string pdf_report_saved_text(const std::string& folder);
std::string csv_export_saved_text(const std::string& folder);

// The discovery mode's statistics report: a header band with the module's
// name, then the summary's lines wrapped to the page width, on one A4 page
// (pdf_finish_document makes the file).
PdfDocument draw_demo_analytics_report(std::string_view summary);

}  // namespace pm
