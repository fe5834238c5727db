// The number of characters a reader sees in a text (extended grapheme
// clusters), for the QML counters: `Graphemes.count(text)`; and the longest
// stretch of a text that a line cannot break, by the Unicode line-break rules
// (a word in French, one or two characters in Japanese), for the narrowest
// width a wrapped text can take: `Graphemes.longest_unbreakable(text)`.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace pm {

int grapheme_count(const QString& text);
QString longest_unbreakable(const QString& text);

class Graphemes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Graphemes(QObject* parent = nullptr) : QObject(parent) {}
    Q_INVOKABLE int count(const QString& text) const { return grapheme_count(text); }
    Q_INVOKABLE QString longest_unbreakable(const QString& text) const { return pm::longest_unbreakable(text); }
};

}  // namespace pm
