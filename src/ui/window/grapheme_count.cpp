#include "ui/window/grapheme_count.h"

#include <QTextBoundaryFinder>

namespace pm {

int grapheme_count(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0) ++count;
    return count;
}

}  // namespace pm
