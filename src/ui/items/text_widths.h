// Least widths of texts that may take a second line. A list that makes only
// the rows in view sizes its columns over every row with these, from the
// rows' texts, so that a column keeps its width while the page scrolls:
// `TextWidths.widest_on_one_line(texts, font)`. A row whose width adds
// several of its texts reads `RowWidths.widest(rows, measures, least)`, and
// rows side by side `RowWidths.summed(rows, measures, width)`.
#pragma once

#include <QFont>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class GadgetListModel;

namespace pm {

// The narrowest width at which a text `whole` px long on one line, whose
// longest word is `word` px, breaks into at most two lines: the first line
// then holds all but at most one word and one space.
qreal two_lines_width(qreal whole, qreal word);
// A text's size on one line in `font` as a text item lays it out: its
// implicit width (not rounded) and implicit height.
QSizeF one_line_size(const QString& text, const QFont& font);
qreal one_line_width(const QString& text, const QFont& font);
// The widest of the texts on one line in `font`, in whole pixels; 0 for no
// text.
qreal widest_on_one_line(const QStringList& texts, const QFont& font);

// How a field of a row is measured: its text on one line
// (`one_line_width`, not rounded, as a row may add it to other widths
// before rounding), its longest stretch that a line cannot break or its
// whole advance (both as a TextMetrics measures them, at the font's own
// size, in whole pixels), or 1 while it is set (a text neither empty nor
// "false") and 0 otherwise; or, for a field that picks how a row is drawn,
// its kind: the text itself, rows of two kinds never being compared. A
// field that holds a list of rows is a kind too: rows that hold the same
// list (its data) are of one kind. `empty` is the text measured in place
// of an empty one (a row shows "—" for a missing date).
enum class FieldMeasure { line, word, advance, set, kind };
struct FieldWidth {
    QFont font;
    FieldMeasure measure = FieldMeasure::line;
    QString empty;
};

// Rows that measure the same, and how many there are of them: their kinds
// in the order of the kind fields (whose widths are 0).
struct MeasuredRows {
    QList<qreal> widths;
    qsizetype rows = 0;
    QStringList kinds;
    bool operator==(const MeasuredRows&) const = default;
};
// The measures of every row, in the order of `fields` (`columns[k]` holds
// field k of every row), once for all the rows that measure the same, in
// the order they first come. Each text is measured once, however many rows
// hold it.
QList<MeasuredRows> distinct_rows(const QList<QStringList>& columns, const QList<FieldWidth>& fields);
// Of the rows' measures, only those that no other row of their kinds
// matches or passes in every measure: whatever least width grows with each
// measure, its largest over all the rows is its largest over these.
QList<MeasuredRows> widest_rows(const QList<MeasuredRows>& distinct);

class TextWidths : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit TextWidths(QObject* parent = nullptr) : QObject(parent) {}
    Q_INVOKABLE qreal two_lines(qreal whole, qreal word) const { return two_lines_width(whole, word); }
    // `one_line_size`: a text measured on one line, as a text item with
    // neither wrapping nor a width would have it, without making one.
    Q_INVOKABLE QSizeF one_line(const QString& text, const QFont& font) const { return one_line_size(text, font); }
    Q_INVOKABLE qreal widest_on_one_line(const QStringList& texts, const QFont& font) const {
        return pm::widest_on_one_line(texts, font);
    }
    // `widest_rows` over a state list model or an array of rows (objects
    // or gadgets): a list of widths a row; each measure is { field, font,
    // measure: "line", "word", "advance", "set", "kind" (the text in place
    // of a width) or "rows" (the field's list of rows in place of a width),
    // empty: the text shown for an empty field (none by default) }.
    Q_INVOKABLE QVariantList widest_rows(const QVariant& rows, const QVariantList& measures);
    // `distinct_rows` over the same: a list of widths a row, each followed
    // by the number of rows that measure so.
    Q_INVOKABLE QVariantList distinct_rows(const QVariant& rows, const QVariantList& measures);

private:
    // The rows' measures are kept until the rows change (a list model's
    // revision, another list), so that every binding that asks after a
    // change shares one measure.
    struct Kept {
        QPointer<GadgetListModel> model;
        int revision = -1;
        QVariantList rows;
        QList<MeasuredRows> measured;
        // The lists of rows that "rows" fields hold, by the kind they give.
        QHash<QString, QVariant> lists;
    };
    const Kept& measured(const QVariant& rows, const QVariantList& measures);
    QHash<QString, Kept> kept_;
};

}  // namespace pm
