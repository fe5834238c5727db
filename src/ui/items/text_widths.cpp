#include "ui/items/text_widths.h"

#include "ui/items/grapheme_count.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace pm {

qreal two_lines_width(qreal whole, qreal word) {
    return whole <= word ? whole : std::ceil(std::max(word, (whole + word) / 2)) + 4;
}

qreal widest_on_one_line(const QStringList& texts, const QFont& font) {
    const QList<qreal> widths = one_line_widths(texts, font);
    return widths.isEmpty() ? 0 : *std::max_element(widths.begin(), widths.end());
}

QList<qreal> one_line_widths(const QStringList& texts, const QFont& font) {
    const QFontMetricsF metrics(font);
    QList<qreal> widths;
    widths.reserve(texts.size());
    for (const QString& text : texts) widths.append(std::ceil(metrics.horizontalAdvance(text)));
    return widths;
}

qreal widest_on_two_lines(const QStringList& texts, const QFont& font) {
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString& text : texts) {
        const qreal whole = std::ceil(metrics.horizontalAdvance(text));
        const qreal word = std::ceil(metrics.horizontalAdvance(longest_unbreakable(text)));
        widest = std::max(widest, two_lines_width(whole, word));
    }
    return widest;
}

}  // namespace pm
