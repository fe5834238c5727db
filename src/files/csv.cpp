#include "files/csv.h"

namespace pm {
namespace {

bool is_formula_sign(char c) { return c == '=' || c == '+' || c == '-' || c == '@'; }

// Appends one escaped cell (see csv_cell) without building it apart.
void append_cell(std::string& out, std::string_view text) {
    if (text.empty()) return;
    const char first = (text.front() == '\r' || text.front() == '\n') ? ' ' : text.front();
    const bool needs_quotes =
        first == ' ' || is_formula_sign(first) || text.find_first_of(";\"") != std::string_view::npos;
    if (needs_quotes) {
        out += '"';
        if (is_formula_sign(first)) out += '\'';
    }
    // Copies runs of plain bytes at once; line breaks become blanks and
    // double quotes are doubled.
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t special = text.find_first_of("\r\n\"", pos);
        out.append(text.substr(pos, special - pos));
        if (special == std::string_view::npos) break;
        out += text[special] == '"' ? "\"\"" : " ";
        pos = special + 1;
    }
    if (needs_quotes) out += '"';
}

void append_line(std::string& out, const std::vector<std::string>& cells) {
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) out += ';';
        append_cell(out, cells[i]);
    }
    out += "\r\n";
}

}  // namespace

std::string csv_cell(std::string_view text) {
    std::string out;
    append_cell(out, text);
    return out;
}

std::string build_csv(const std::vector<std::string>& header,
                      const std::vector<std::vector<std::string>>& rows) {
    std::string out = "\xEF\xBB\xBF";
    append_line(out, header);
    for (const auto& row : rows) append_line(out, row);
    return out;
}

}  // namespace pm
