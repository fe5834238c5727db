#include "ui/chat/message_blocks.h"

#include <QVariantMap>

#include "text/translate.h"
#include "ui/window/window_handlers.h"

namespace pm {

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
                        {QStringLiteral("key"), QString()},
                        {QStringLiteral("mode"), QString()}};
        switch (b.kind) {
            case MarkupKind::text:
            case MarkupKind::heading:
            case MarkupKind::item:
            case MarkupKind::code:
            case MarkupKind::row:
                row[QStringLiteral("markdown")] = qs(b.styled_text);
                row[QStringLiteral("text")] = qs(b.plain_text);
                break;
            case MarkupKind::bar:
                row[QStringLiteral("label")] = qs(translate(b.label));
                row[QStringLiteral("percent")] = b.value;
                row[QStringLiteral("color")] = qs(b.color);
                break;
            case MarkupKind::action:
                row[QStringLiteral("label")] = qs(translate(b.label));
                row[QStringLiteral("target")] = qs(b.url);
                break;
            case MarkupKind::note:
                row[QStringLiteral("label")] = qs(translate(b.text));
                row[QStringLiteral("color")] = qs(b.level);
                break;
            case MarkupKind::prefill:
                row[QStringLiteral("label")] = qs(translate(b.label));
                row[QStringLiteral("text")] = qs(b.text);
                row[QStringLiteral("color")] = b.add ? QStringLiteral("green") : QString();
                row[QStringLiteral("key")] = qs(b.key);
                row[QStringLiteral("mode")] = b.add ? QStringLiteral("add") : QStringLiteral("replace");
                break;
        }
        rows.append(row);
    }
    return rows;
}

}  // namespace pm
