// The main window's overlay state that its confirmations and its search
// palette read next to UiState: the palette's results and highlighted row,
// and the texts and busy flags of the confirmations. Written on the UI
// thread only, like UiState; QML reads it as the singleton `OverlayState`.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "row_model.h"
#include "ui_state.h"

class QQmlEngine;
class QJSEngine;

// One result of the search palette.
struct SearchResult {
    Q_GADGET
    Q_PROPERTY(QString group MEMBER group)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QString target MEMBER target)
    Q_PROPERTY(QString title MEMBER title)
public:
    QString group;     // "Pages", "Sites" or "Aide" in the UI language
    QString subtitle;  // empty for pages
    QString target;    // "page:<id>", "site:<text>" or "faq:<i>:<j>"
    QString title;
    bool operator==(const SearchResult&) const = default;
};

class OverlayState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static OverlayState* instance();
    static OverlayState* create(QQmlEngine*, QJSEngine*);

    // --- Search palette
    PM_LIST(SearchResult, search_results)
    PM_PROPERTY(int, search_selected, 0)

    // --- Confirmations
    PM_PROPERTY(QString, delete_site_label, "")
    PM_PROPERTY(bool, delete_site_busy, false)
    PM_PROPERTY(bool, cancel_subscription_busy, false)
    PM_PROPERTY(bool, cancel_job_busy, false)

private:
    OverlayState() = default;
};
