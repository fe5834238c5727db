// The fatal end of the program as QML reaches it: `FatalError.end(what)`
// writes the "PANIC: " line and ends the process, as a C++ exception that
// reaches the top does.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace pm {

class FatalError : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit FatalError(QObject* parent = nullptr) : QObject(parent) {}
    Q_INVOKABLE void end(const QString& what) const;
};

}  // namespace pm
