// Items for what plain QML rectangles cannot draw on every renderer:
// rounded boxes with their own radius per corner and angled gradients, and
// soft box shadows.
#pragma once

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QVariant>
#include <algorithm>
#include <optional>
#include <QtQml/qqmlregistration.h>

namespace pm {

// Stores a property's new value; then the item is drawn again and says so.
template <class Item, class T>
void assign_property(Item& item, T& field, const T& value) {
    if (field == value) return;
    field = value;
    item.update();
    emit item.changed();
}

// The base of the painted items: one change signal for every property, and
// nothing painted while a side is below one pixel (the painter would get an
// empty surface).
class PaintedBox : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS
public:
    explicit PaintedBox(QQuickItem* parent = nullptr);
    Q_SIGNAL void changed();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

    // Stores a new property value and repaints.
    template <class T>
    void assign(T& field, const T& value) {
        assign_property(*this, field, value);
    }
};

// The gradient of a box of size w × h for a gradient value
// { angle: degrees, stops: [[position, colour], ...] }: the angle reads as
// in CSS (0 upwards, 90 to the right, 135 towards the bottom-right corner)
// and the gradient line is long enough for the far corners to reach the
// first and last stops. Nothing for a value without stops.
std::optional<QLinearGradient> angled_gradient(const QVariant& value, qreal w, qreal h);

class RoundedBox : public PaintedBox {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE set_color NOTIFY changed)
    Q_PROPERTY(QVariant gradient READ gradient WRITE set_gradient NOTIFY changed)
    Q_PROPERTY(qreal radius READ radius WRITE set_radius NOTIFY changed)
    // A negative corner radius takes `radius`.
    Q_PROPERTY(qreal top_left_radius READ top_left_radius WRITE set_top_left_radius NOTIFY changed)
    Q_PROPERTY(qreal top_right_radius READ top_right_radius WRITE set_top_right_radius NOTIFY changed)
    Q_PROPERTY(qreal bottom_right_radius READ bottom_right_radius WRITE set_bottom_right_radius NOTIFY changed)
    Q_PROPERTY(qreal bottom_left_radius READ bottom_left_radius WRITE set_bottom_left_radius NOTIFY changed)
    Q_PROPERTY(qreal border_width READ border_width WRITE set_border_width NOTIFY changed)
    Q_PROPERTY(QColor border_color READ border_color WRITE set_border_color NOTIFY changed)
    // The width of a rounded outline, with the box's corners and height and
    // from its left edge, that holds the box (a bar's fill kept inside its
    // track's rounded shape); a negative value holds it in nothing.
    Q_PROPERTY(qreal outline_width READ outline_width WRITE set_outline_width NOTIFY changed)

public:
    explicit RoundedBox(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

    QColor color() const { return color_; }
    QVariant gradient() const { return gradient_; }
    qreal radius() const { return radius_; }
    qreal top_left_radius() const { return corners_[0]; }
    qreal top_right_radius() const { return corners_[1]; }
    qreal bottom_right_radius() const { return corners_[2]; }
    qreal bottom_left_radius() const { return corners_[3]; }
    qreal border_width() const { return border_width_; }
    QColor border_color() const { return border_color_; }
    qreal outline_width() const { return outline_width_; }

    void set_color(const QColor& v) { assign(color_, v); }
    void set_gradient(const QVariant& v) { assign(gradient_, v); }
    void set_radius(qreal v) { assign(radius_, v); }
    void set_top_left_radius(qreal v) { assign(corners_[0], v); }
    void set_top_right_radius(qreal v) { assign(corners_[1], v); }
    void set_bottom_right_radius(qreal v) { assign(corners_[2], v); }
    void set_bottom_left_radius(qreal v) { assign(corners_[3], v); }
    void set_border_width(qreal v) { assign(border_width_, v); }
    void set_border_color(const QColor& v) { assign(border_color_, v); }
    void set_outline_width(qreal v) { assign(outline_width_, v); }

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    // The box's rounded shape, each corner with its radius.
    QPainterPath rounded_shape() const;

private:
    // A big plain rectangle (no corner, no border) filled with a gradient is
    // painted on a picture a quarter of its size, which the scene graph
    // stretches: a linear gradient changes by about a colour level over four
    // pixels, so the stretched picture shows the same colours, for a
    // sixteenth of the painting and of the memory.
    bool stretched_gradient() const;
    void fit_texture();

    QColor color_ = Qt::transparent;
    QVariant gradient_;
    qreal radius_ = 0;
    qreal corners_[4] = {-1, -1, -1, -1};
    qreal border_width_ = 0;
    QColor border_color_ = Qt::transparent;
    qreal outline_width_ = -1;
};

// A round patch of light drawn inside a rounded box of this item's size:
// `color` from its centre (`center_x`, `center_y`) out to `hold` of `reach`,
// then fading to nothing at `fade_end` of it; nothing shows past the box's
// rounded corners, whatever part of the patch lies beyond them. With `hold`
// just below `fade_end` it is a sharp disc of radius `reach`. Its picture
// covers only the part of the box the patch reaches (`lit_part`): a disc in
// a banner's corner costs the disc's pixels, not the banner's.
class RoundedLight : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal radius READ radius WRITE set_radius NOTIFY changed)
    Q_PROPERTY(qreal center_x READ center_x WRITE set_center_x NOTIFY changed)
    Q_PROPERTY(qreal center_y READ center_y WRITE set_center_y NOTIFY changed)
    Q_PROPERTY(qreal reach READ reach WRITE set_reach NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE set_color NOTIFY changed)
    Q_PROPERTY(qreal hold READ hold WRITE set_hold NOTIFY changed)
    Q_PROPERTY(qreal fade_end READ fade_end WRITE set_fade_end NOTIFY changed)

public:
    explicit RoundedLight(QQuickItem* parent = nullptr);
    Q_SIGNAL void changed();

    qreal radius() const { return radius_; }
    qreal center_x() const { return center_x_; }
    qreal center_y() const { return center_y_; }
    qreal reach() const { return reach_; }
    QColor color() const { return color_; }
    qreal hold() const { return hold_; }
    qreal fade_end() const { return fade_end_; }

    void set_radius(qreal v) { assign(radius_, v); }
    void set_center_x(qreal v) { assign(center_x_, v); }
    void set_center_y(qreal v) { assign(center_y_, v); }
    void set_reach(qreal v) { assign(reach_, v); }
    void set_color(const QColor& v) { assign(color_, v); }
    void set_hold(qreal v) { assign(hold_, v); }
    void set_fade_end(qreal v) { assign(fade_end_, v); }

    // The device pixels of the box its picture covers at a device pixel
    // ratio `dpr`: where the patch reaches, or the whole box when the light
    // does not fade out (`hold` past `fade_end`); empty when nothing shows.
    QRect lit_part(qreal dpr) const;

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    template <class T>
    void assign(T& field, const T& value) {
        assign_property(*this, field, value);
    }

    qreal radius_ = 0;
    qreal center_x_ = 0;
    qreal center_y_ = 0;
    qreal reach_ = 0;
    QColor color_ = Qt::transparent;
    qreal hold_ = 0;
    qreal fade_end_ = 1;
};

// The radii of a shape's four corners, top-left, top-right, bottom-right,
// bottom-left; one number gives all four.
struct CornerRadii {
    qreal corner[4];
    CornerRadii(qreal all = 0) : corner{all, all, all, all} {}
    CornerRadii(qreal top_left, qreal top_right, qreal bottom_right, qreal bottom_left)
        : corner{top_left, top_right, bottom_right, bottom_left} {}
    qreal largest() const { return std::max({corner[0], corner[1], corner[2], corner[3]}); }
    CornerRadii scaled(qreal factor) const {
        return {corner[0] * factor, corner[1] * factor, corner[2] * factor, corner[3] * factor};
    }
    bool operator==(const CornerRadii&) const = default;
};

// The shadow of a rounded rectangle, as CSS draws a box shadow: the shape,
// moved by the offset and blurred with a Gaussian of σ = blur / 2, in the
// colour. The shape is this item's rectangle shrunk by `reach` on every side,
// so that the blur has room: place the item over its target with margins of
// −reach (Shadow.qml does). The scene graph draws it from one small tile
// (shadow_tile) in up to nine parts, the middle ones stretched over what the
// tile cuts, so a long card's shadow costs no bigger picture than a short
// one's. Once its geometry is known, the item has its blurred tile made on a
// worker, so that the frame that first draws it (the first frame of the
// login screen, for one) finds the tile made.
class BoxShadow : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE set_color NOTIFY changed)
    Q_PROPERTY(qreal blur READ blur WRITE set_blur NOTIFY changed)
    Q_PROPERTY(qreal radius READ radius WRITE set_radius NOTIFY changed)
    // A negative corner radius takes `radius`.
    Q_PROPERTY(qreal top_left_radius READ top_left_radius WRITE set_top_left_radius NOTIFY changed)
    Q_PROPERTY(qreal top_right_radius READ top_right_radius WRITE set_top_right_radius NOTIFY changed)
    Q_PROPERTY(qreal bottom_right_radius READ bottom_right_radius WRITE set_bottom_right_radius NOTIFY changed)
    Q_PROPERTY(qreal bottom_left_radius READ bottom_left_radius WRITE set_bottom_left_radius NOTIFY changed)
    Q_PROPERTY(qreal offset_x READ offset_x WRITE set_offset_x NOTIFY changed)
    Q_PROPERTY(qreal offset_y READ offset_y WRITE set_offset_y NOTIFY changed)
    Q_PROPERTY(qreal reach READ reach NOTIFY changed)

public:
    explicit BoxShadow(QQuickItem* parent = nullptr);
    Q_SIGNAL void changed();

    QColor color() const { return color_; }
    qreal blur() const { return blur_; }
    qreal radius() const { return radius_; }
    qreal top_left_radius() const { return corners_.corner[0]; }
    qreal top_right_radius() const { return corners_.corner[1]; }
    qreal bottom_right_radius() const { return corners_.corner[2]; }
    qreal bottom_left_radius() const { return corners_.corner[3]; }
    qreal offset_x() const { return offset_x_; }
    qreal offset_y() const { return offset_y_; }
    qreal reach() const;

    void set_color(const QColor& v) { assign(color_, v); }
    void set_blur(qreal v) { assign(blur_, std::max<qreal>(0, v)); }
    void set_radius(qreal v) { assign(radius_, v); }
    void set_top_left_radius(qreal v) { assign(corners_.corner[0], v); }
    void set_top_right_radius(qreal v) { assign(corners_.corner[1], v); }
    void set_bottom_right_radius(qreal v) { assign(corners_.corner[2], v); }
    void set_bottom_left_radius(qreal v) { assign(corners_.corner[3], v); }
    void set_offset_x(qreal v) { assign(offset_x_, v); }
    void set_offset_y(qreal v) { assign(offset_y_, v); }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    // What is drawn, in device pixels: the body's size, the shape, its
    // corner radii and σ. Nothing while there is nothing to draw.
    struct Body {
        QSize size;
        QRectF shape;
        CornerRadii radii;
        qreal sigma, dpr;
    };
    std::optional<Body> body() const;
    void prepare_tile();
    template <class T>
    void assign(T& field, const T& value) {
        assign_property(*this, field, value);
    }

    QColor color_ = Qt::transparent;
    qreal blur_ = 0;
    qreal radius_ = 0;
    CornerRadii corners_{-1};
    qreal offset_x_ = 0;
    qreal offset_y_ = 0;
};

// The alpha mask of a rounded rectangle blurred with a Gaussian of σ, in an
// image of `size` (device pixels): the shadow body before it is coloured.
QImage blurred_shape(const QSize& size, const QRectF& shape, const CornerRadii& radii, qreal sigma);

// Where a blurred shape is the same along its straight edges, one column
// (row) stands for all of them: the shape blurred in the smaller `size`
// with the `shape` shortened by cut_x (cut_y), whose pixel column first_x
// (row first_y) is then repeated cut_x (cut_y) more times. The tile depends
// on the corners, the blur and the margins only, not on the shape's length,
// so shadows of one look but of any size share it. No cut where the shape
// is too short for one.
struct ShadowTile {
    QSize size;
    QRectF shape;
    int first_x, first_y;
    int cut_x, cut_y;
};
ShadowTile shadow_tile(const QSize& size, const QRectF& shape, const CornerRadii& radii, qreal sigma);

// blurred_shape's image of shadow_tile's size and shape for these
// arguments, blurred once per process for every shadow of that tile.
QImage blurred_tile(const QSize& size, const QRectF& shape, const CornerRadii& radii, qreal sigma);
// Asks the shadows' one worker to blur the tile that blurred_tile will give
// for these arguments, unless it is made or being made; blurred_tile then
// waits for it rather than blurring it again. A later request of the same
// requester (a shadow, by its address) replaces this one while it waits.
void prepare_blurred_tile(const void* requester, const QSize& size, const QRectF& shape, const CornerRadii& radii,
                          qreal sigma);

}  // namespace pm
