// The heavy optional parts of the program (the e-mail original view, the PDF
// drawing, the Secret Service store, the HTTP client's libcurl, the sound
// output and MP3 decoding) ship as shared modules beside the executable and
// are loaded the first time they are used, so that the start links none of
// their libraries. A module is looked for only in the folder of the running
// executable, never in the working folder or a path from the environment.
#pragma once

#include <string>

#include "app/result.h"

namespace pm {

// The address of the C entry point `symbol` of the module `file_name` (a bare
// file name) in the running executable's folder, loaded now if it is not
// yet; the reason, in the user's words of the log, when it cannot be had.
// The module stays loaded to the end of the process.
Result<void*, std::string> program_module_entry(const std::string& file_name, const char* symbol);

// The table of functions that the module's entry point `symbol` (a C
// function without arguments) returns, when the module was built with the
// program (its table's `version` is `version`).
template <class Table>
Result<const Table*, std::string> program_module_table(const std::string& file_name, const char* symbol, int version) {
    Result<void*, std::string> entry = program_module_entry(file_name, symbol);
    if (!entry) return std::move(entry).error();
    const Table* table = reinterpret_cast<const Table* (*)()>(*entry)();
    if (!table || table->version != version) return "module " + file_name + " : version différente du programme";
    return table;
}

}  // namespace pm
