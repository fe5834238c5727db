// The rows that the message bodies of the support chat and the assistant
// panel draw, one per block of a parsed message.
#pragma once

#include <QVariantList>

#include "richtext/richtext_markup.h"

namespace pm {

// Maps {kind, label, markdown, target, text, color, percent, ratio,
// value, key, mode, count} ("ratio": a bar's filled fraction as the
// message gives it, unrounded and unclamped; "value": the value an
// answer's bar shows as written, in place of the percent; "count": the
// number written after a proposal's value):
// "markdown" holds the styled text of a text, "h", "li" or code block, "target" an action's
// address, "key" and "mode" ("add" or "replace") a proposal's field and how
// it fills it; the labels as the message holds them.
QVariantList message_block_rows(const MarkupMessage& message);

// A message's prose, table cells, captions, notes and proposed form texts
// in the UI language where the catalogue knows them (the program's own
// texts, as the discovery answers are); a stretch that is translated loses
// its inline styling, a row is translated cell by cell. Code, numbers and
// paths stay as written. The plain text is made again from those blocks,
// so that what is selected and copied is what the blocks show.
MarkupMessage translated_markup(MarkupMessage message);

}  // namespace pm
