#include "csv.h"

namespace pm {
namespace {

bool is_formula_sign(char c) { return c == '=' || c == '+' || c == '-' || c == '@'; }

void append_line(std::string& out, const std::vector<std::string>& cells) {
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) out += ';';
        out += csv_cell(cells[i]);
    }
    out += "\r\n";
}

}  // namespace

std::string csv_cell(std::string_view text) {
    std::string flat(text);
    for (char& c : flat)
        if (c == '\r' || c == '\n') c = ' ';
    if (flat.empty()) return flat;

    const char first = flat.front();
    const bool needs_quotes = flat.find_first_of(";\"") != std::string::npos || first == ' ' ||
                              is_formula_sign(first);
    if (!needs_quotes) return flat;

    std::string out = "\"";
    if (is_formula_sign(first)) out += '\'';
    for (char c : flat) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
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
