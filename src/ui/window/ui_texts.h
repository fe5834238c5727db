// The UI messages for QML: `UiTexts.text(key, lang)`, read by the QML
// singleton Tr. An object of its own rather than a method of UiState: a
// call from QML looks its method up among every method declared before it,
// and UiState declares a change signal per property.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "ui/window/ui_state.h"

namespace pm {

class UiTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit UiTexts(QObject* parent = nullptr) : QObject(parent) {}
    Q_INVOKABLE QString text(const QString& key, const QString& lang) const {
        return UiState::instance()->ui_text(key, lang);
    }
};

}  // namespace pm
