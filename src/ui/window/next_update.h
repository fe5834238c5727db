// A point in the window's next update pass: `reached` is emitted while the
// window polishes its items for the next frame, before that frame is
// synchronised and drawn. Items made in a `reached` handler are polished in
// the same pass, so the frame already holds them laid out.
#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace pm {

class NextUpdate : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit NextUpdate(QQuickItem* parent = nullptr);

    // Asks for one `reached` at the window's next update (several requests
    // before it give one); the update itself is scheduled too.
    Q_INVOKABLE void request();
    Q_SIGNAL void reached();

protected:
    void updatePolish() override;
};

}  // namespace pm
