#include "ui/items/grapheme_count.h"

#include <QTextBoundaryFinder>

namespace pm {

int grapheme_count(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0) ++count;
    return count;
}

// The stretches run from one break opportunity to the next; the blanks that end
// a stretch hang past the line's end, so they do not count.
QString longest_unbreakable(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    QString longest;
    int longest_count = 0;
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        const QString stretch = text.mid(start, end - start).trimmed();
        start = end;
        const int count = grapheme_count(stretch);
        if (count > longest_count) {
            longest = stretch;
            longest_count = count;
        }
    }
    return longest;
}

}  // namespace pm
