// The catalogue of the program's texts, translations/ui_messages.tsv: one
// row per French text with its texts in the eight languages, read by the
// QML side (UiState::ui_text, through UiTexts) and by translate.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pm {

// The catalogue's column order.
inline constexpr std::array<std::string_view, 8> UI_MESSAGE_LANGS = {"fr", "de", "en", "es",
                                                                     "he", "it", "ja", "pt"};

// Key (the French text) -> the eight texts in UI_MESSAGE_LANGS order; an
// empty text stands for "use the French one".
using UiMessages = std::unordered_map<std::string, std::array<std::string, 8>>;

// Parses catalogue text: a header row, then one row per message of eight
// TAB-separated cells, escaped as unescape_table_text reads. Rows without a
// TAB are ignored; missing cells are empty.
UiMessages parse_ui_messages(std::string_view text);

// The embedded catalogue.
UiMessages load_ui_messages();

// The rows of one column in file order: (key, that column's text), every
// row after the header that holds a TAB, an empty text included; nothing
// for a column out of range.
using UiMessageCells = std::vector<std::pair<std::string, std::string>>;
UiMessageCells parse_ui_message_cells(std::string_view text, size_t column);

// One language's column of the catalogue: key -> that language's text, for
// the rows whose cell in `column` (an index into UI_MESSAGE_LANGS) is not
// empty. A key given twice takes its last row, as in parse_ui_messages.
using UiMessageColumn = std::unordered_map<std::string, std::string>;
UiMessageColumn parse_ui_message_column(std::string_view text, size_t column);

// That column of the embedded catalogue.
UiMessageColumn load_ui_message_column(size_t column);

}  // namespace pm
