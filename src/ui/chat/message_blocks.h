// The rows that the message bodies of the support chat and the assistant
// panel draw, one per block of a parsed message.
#pragma once

#include <QVariantList>

#include "richtext/richtext_markup.h"

namespace pm {

// Maps {kind, label, markdown, target, text, color, percent, key, mode}:
// "markdown" holds the styled text of a text, heading, item or code block, "target" an action's
// address, "key" and "mode" ("add" or "replace") a proposal's field and how
// it fills it; the fixed French labels are shown in the UI language.
QVariantList message_block_rows(const MarkupMessage& message);

// A message's prose, table cells and proposed form texts in the UI language
// where the catalogue knows them (the program's own texts, as the discovery
// answers are); a stretch that is translated loses its inline styling, a row
// is translated cell by cell. Code, numbers and paths stay as written.
MarkupMessage translated_markup(MarkupMessage message);

}  // namespace pm
