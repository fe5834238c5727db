// A held site picture drawn inside a rounded box.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "ui/items/painted_items.h"

namespace pm {

// The store's picture of `address`, over the box's own fill and inside its
// rounded corners: scaled to cover the box with its proportions kept, its
// top part shown and centred across, the overflow cut off. A change of
// `revision` (the pictures' revision) takes the picture again once the store
// holds it. `picture_size` is the picture's own pixel size, empty for none.
// With `ask_store`, a picture the store does not hold yet is asked for.
class RoundedPicture : public RoundedBox {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString address READ address WRITE set_address NOTIFY changed)
    Q_PROPERTY(int revision READ revision WRITE set_revision NOTIFY changed)
    Q_PROPERTY(bool ask_store READ ask_store WRITE set_ask_store NOTIFY changed)
    Q_PROPERTY(QSize picture_size READ picture_size NOTIFY changed)

public:
    explicit RoundedPicture(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

    QString address() const { return address_; }
    int revision() const { return revision_; }
    bool ask_store() const { return ask_store_; }
    QSize picture_size() const { return picture_.size(); }

    void set_address(const QString& v);
    void set_revision(int v);
    void set_ask_store(bool v);

private:
    void take_picture();

    QString address_;
    int revision_ = 0;
    bool ask_store_ = false;
    QImage picture_;
};

}  // namespace pm
