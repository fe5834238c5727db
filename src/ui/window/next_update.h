// A point at the window's next update: `reached` is emitted once after a
// request, at whichever comes first of the queued call the request posts
// (the handler that asked is done by then) and the window's polish of its
// items for the next frame, before that frame is synchronised and drawn.
// Items made in a `reached` handler during the polish are polished in the
// same pass, so the frame already holds them laid out; a window that draws
// nothing (hidden, or no item yet) still gets its `reached` from the call.
#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace pm {

class NextUpdate : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit NextUpdate(QQuickItem* parent = nullptr);

    // Asks for one `reached` (several requests before it give one); the
    // window's update itself is scheduled too.
    Q_INVOKABLE void request();
    Q_SIGNAL void reached();

protected:
    void updatePolish() override;

private:
    void reach();
    bool pending_ = false;
};

}  // namespace pm
