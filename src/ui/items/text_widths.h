// Least widths of texts that may take a second line. A list that makes only
// the rows in view sizes its columns over every row with these, from the
// rows' texts, so that a column keeps its width while the page scrolls:
// `TextWidths.widest_on_one_line(texts, font)`,
// `TextWidths.widest_on_two_lines(texts, font)`; a row of them sums
// `TextWidths.one_line_widths(texts, font)`.
#pragma once

#include <QFont>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace pm {

// The narrowest width at which a text `whole` px long on one line, whose
// longest word is `word` px, breaks into at most two lines: the first line
// then holds all but at most one word and one space.
qreal two_lines_width(qreal whole, qreal word);
// The widest of the texts on one line in `font`, in whole pixels; 0 for no
// text.
qreal widest_on_one_line(const QStringList& texts, const QFont& font);
// Each text's width on one line in `font`, in whole pixels, in order.
QList<qreal> one_line_widths(const QStringList& texts, const QFont& font);
// The largest of the texts' two-line widths in `font`, each text and its
// longest word measured in whole pixels; 0 for no text.
qreal widest_on_two_lines(const QStringList& texts, const QFont& font);

class TextWidths : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit TextWidths(QObject* parent = nullptr) : QObject(parent) {}
    Q_INVOKABLE qreal two_lines(qreal whole, qreal word) const { return two_lines_width(whole, word); }
    Q_INVOKABLE qreal widest_on_one_line(const QStringList& texts, const QFont& font) const {
        return pm::widest_on_one_line(texts, font);
    }
    Q_INVOKABLE QList<qreal> one_line_widths(const QStringList& texts, const QFont& font) const {
        return pm::one_line_widths(texts, font);
    }
    Q_INVOKABLE qreal widest_on_two_lines(const QStringList& texts, const QFont& font) const {
        return pm::widest_on_two_lines(texts, font);
    }
};

}  // namespace pm
