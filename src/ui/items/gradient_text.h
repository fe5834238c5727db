// One line of text painted in a horizontal gradient, as a single run of
// text: the letters keep their kerning and shaping, in either direction.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "ui/items/painted_items.h"

namespace pm {

// The text in `font`, its baseline `baseline_y` px from the top, filled with a
// linear gradient from `from` at the item's left edge to `to` at its right
// edge, whatever the text's direction. The embedding component sizes it
// (the text's own width and line height).
class GradientTextLine : public PaintedBox {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE set_text NOTIFY changed)
    Q_PROPERTY(QFont font READ font WRITE set_font NOTIFY changed)
    Q_PROPERTY(qreal baseline_y READ baseline_y WRITE set_baseline_y NOTIFY changed)
    Q_PROPERTY(QColor from READ from WRITE set_from NOTIFY changed)
    Q_PROPERTY(QColor to READ to WRITE set_to NOTIFY changed)

public:
    explicit GradientTextLine(QQuickItem* parent = nullptr) : PaintedBox(parent) {}
    void paint(QPainter* painter) override;

    QString text() const { return text_; }
    QFont font() const { return font_; }
    qreal baseline_y() const { return baseline_; }
    QColor from() const { return from_; }
    QColor to() const { return to_; }

    void set_text(const QString& v) { assign(text_, v); }
    void set_font(const QFont& v) { assign(font_, v); }
    void set_baseline_y(qreal v) { assign(baseline_, v); }
    void set_from(const QColor& v) { assign(from_, v); }
    void set_to(const QColor& v) { assign(to_, v); }

private:
    QString text_;
    QFont font_;
    qreal baseline_ = 0;
    QColor from_ = Qt::black;
    QColor to_ = Qt::black;
};

}  // namespace pm
