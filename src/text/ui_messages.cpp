#include "text/ui_messages.h"

#include "app/embedded.h"
#include "text/translate.h"

namespace pm {

UiMessages parse_ui_messages(std::string_view text) {
    UiMessages messages;
    size_t newline = text.find('\n');
    size_t start = newline == std::string_view::npos ? text.size() : newline + 1;  // past the header row
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.find('\t') == std::string_view::npos) continue;
        std::array<std::string, 8> cells;
        size_t column = 0;
        size_t cell_start = 0;
        while (column < cells.size()) {
            size_t tab = line.find('\t', cell_start);
            cells[column++] = unescape_table_text(line.substr(cell_start, tab - cell_start));
            if (tab == std::string_view::npos) break;
            cell_start = tab + 1;
        }
        std::string key = cells[0];
        messages.insert_or_assign(std::move(key), std::move(cells));
    }
    return messages;
}

UiMessages load_ui_messages() { return parse_ui_messages(embedded_file("ui_messages.tsv")); }

}  // namespace pm
