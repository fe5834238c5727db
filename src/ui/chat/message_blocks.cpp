#include "ui/chat/message_blocks.h"

#include <QVariantMap>
#include <algorithm>

#include "richtext/richtext_html.h"
#include "richtext/richtext_lines.h"
#include "text/i18n.h"
#include "text/sample_domains.h"
#include "text/translate.h"
#include "ui/window/window_handlers.h"

namespace pm {
namespace {

// A table cell in the UI language, unless it is a number or code (no
// letter at all, or a path or markup).
std::string translated_cell(std::string_view cell) {
    const bool has_letter = std::any_of(cell.begin(), cell.end(), [](char c) {
        return static_cast<unsigned char>(c) >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
    if (!has_letter || cell.starts_with('/') || cell.starts_with('<')) return std::string(cell);
    return translate(cell);
}

// A table row translated cell by cell.
std::string translated_row(std::string_view row) {
    std::string out;
    while (true) {
        const size_t end = row.find(CELL_SEPARATOR);
        out += translated_cell(row.substr(0, end));
        if (end == std::string_view::npos) return out;
        out += CELL_SEPARATOR;
        row.remove_prefix(end + CELL_SEPARATOR.size());
    }
}

// What joins a caption to its value in the plain text: French sets a blank
// before the colon, Japanese writes the full-width colon.
std::string_view caption_separator() {
    const std::string lang = current_lang();
    return lang == "fr" ? " : " : lang == "ja" ? "\uFF1A" : ": ";
}

}  // namespace

MarkupMessage translated_markup(MarkupMessage message) {
    for (MarkupBlock& b : message.blocks) {
        // A proposed value is the user's site text as the answer gave it;
        // only the discovery samples read in the UI language.
        if (b.kind == MarkupKind::prefill) b.text = site_own_words(b.text);
        if (b.kind == MarkupKind::bar || b.kind == MarkupKind::action || b.kind == MarkupKind::prefill)
            b.label = translate(b.label);
        if (b.kind == MarkupKind::note) b.text = translate(b.text);
        if (b.kind != MarkupKind::text && b.kind != MarkupKind::h && b.kind != MarkupKind::li &&
            b.kind != MarkupKind::row)
            continue;
        std::string translated = b.kind == MarkupKind::row ? translated_row(b.plain_text) : translate(b.plain_text);
        if (translated == b.plain_text) continue;
        b.styled_text = plain_to_styled_text(translated);
        b.plain_text = std::move(translated);
    }
    message.plain_text = markup_plain_text(message.blocks, caption_separator());
    return message;
}

QVariantList message_block_rows(const MarkupMessage& message) {
    QVariantList rows;
    for (const MarkupBlock& b : message.blocks) {
        QVariantMap row{{QStringLiteral("kind"), qs(std::string(markup_kind_name(b.kind)))},
                        {QStringLiteral("label"), QString()},
                        {QStringLiteral("markdown"), QString()},
                        {QStringLiteral("target"), QString()},
                        {QStringLiteral("text"), QString()},
                        {QStringLiteral("color"), QString()},
                        {QStringLiteral("percent"), 0},
                        {QStringLiteral("ratio"), 0.0},
                        {QStringLiteral("value"), QString()},
                        {QStringLiteral("key"), QString()},
                        {QStringLiteral("mode"), QString()},
                        {QStringLiteral("count"), 0}};
        switch (b.kind) {
            case MarkupKind::text:
            case MarkupKind::h:
            case MarkupKind::li:
            case MarkupKind::code:
            case MarkupKind::row:
                row[QStringLiteral("markdown")] = qs(b.styled_text);
                row[QStringLiteral("text")] = qs(b.plain_text);
                break;
            case MarkupKind::bar:
                row[QStringLiteral("label")] = qs(b.label);
                row[QStringLiteral("percent")] = b.percent;
                row[QStringLiteral("ratio")] = b.ratio;
                row[QStringLiteral("value")] = qs(b.value);
                row[QStringLiteral("color")] = qs(b.color);
                break;
            case MarkupKind::action:
                row[QStringLiteral("label")] = qs(b.label);
                row[QStringLiteral("target")] = qs(b.url);
                break;
            case MarkupKind::note:
                row[QStringLiteral("label")] = qs(b.text);
                row[QStringLiteral("color")] = qs(b.level);
                break;
            case MarkupKind::prefill:
                row[QStringLiteral("label")] = qs(b.label);
                row[QStringLiteral("text")] = qs(b.text);
                row[QStringLiteral("color")] = b.add ? QStringLiteral("green") : QString();
                row[QStringLiteral("key")] = qs(b.key);
                row[QStringLiteral("mode")] = b.add ? QStringLiteral("add") : QStringLiteral("replace");
                row[QStringLiteral("count")] = b.count;
                break;
        }
        rows.append(row);
    }
    return rows;
}

}  // namespace pm
