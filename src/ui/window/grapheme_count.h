// The number of characters a reader sees in a text (extended grapheme
// clusters), for the QML counters: `Graphemes.count(text)`.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace pm {

int grapheme_count(const QString& text);

class Graphemes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Graphemes(QObject* parent = nullptr) : QObject(parent) {}
    Q_INVOKABLE int count(const QString& text) const { return grapheme_count(text); }
};

}  // namespace pm
