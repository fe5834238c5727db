#include "text/ui_messages.h"

#include "app/embedded.h"
#include "text/translate.h"

namespace pm {

namespace {

using RawRow = std::array<std::string_view, UI_MESSAGE_LANGS.size()>;

// Calls `take(cells)` with the still escaped cells of every row after the
// header that holds a TAB; missing cells are empty.
template <class Take>
void for_each_row(std::string_view text, Take take) {
    size_t newline = text.find('\n');
    size_t start = newline == std::string_view::npos ? text.size() : newline + 1;  // past the header row
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.find('\t') == std::string_view::npos) continue;
        RawRow cells;
        size_t column = 0;
        size_t cell_start = 0;
        while (column < cells.size()) {
            size_t tab = line.find('\t', cell_start);
            cells[column++] = line.substr(cell_start, tab == std::string_view::npos ? tab : tab - cell_start);
            if (tab == std::string_view::npos) break;
            cell_start = tab + 1;
        }
        take(cells);
    }
}

}  // namespace

UiMessages parse_ui_messages(std::string_view text) {
    UiMessages messages;
    for_each_row(text, [&](const RawRow& raw) {
        std::array<std::string, 8> cells;
        for (size_t i = 0; i < cells.size(); ++i) cells[i] = unescape_table_text(raw[i]);
        std::string key = cells[0];
        messages.insert_or_assign(std::move(key), std::move(cells));
    });
    return messages;
}

UiMessages load_ui_messages() { return parse_ui_messages(embedded_file("ui_messages.tsv")); }

UiMessageCells parse_ui_message_cells(std::string_view text, size_t column) {
    UiMessageCells cells;
    if (column >= UI_MESSAGE_LANGS.size()) return cells;
    for_each_row(text, [&](const RawRow& raw) {
        cells.emplace_back(unescape_table_text(raw[0]), unescape_table_text(raw[column]));
    });
    return cells;
}

UiMessageColumn parse_ui_message_column(std::string_view text, size_t column) {
    UiMessageColumn texts;
    for (auto& [key, value] : parse_ui_message_cells(text, column)) {
        if (value.empty())
            texts.erase(key);
        else
            texts.insert_or_assign(std::move(key), std::move(value));
    }
    return texts;
}

UiMessageColumn load_ui_message_column(size_t column) {
    return parse_ui_message_column(embedded_file("ui_messages.tsv"), column);
}

}  // namespace pm
