#include "ui/items/painted_items.h"

#include <QCache>
#include <QHash>
#include <QPainter>
#include <QtMath>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <algorithm>
#include <cmath>
#include <future>
#include <mutex>
#include <vector>

#include "app/bounded_worker.h"

namespace pm {

namespace {

// A rounded rectangle path with one radius per corner (top-left, top-right,
// bottom-right, bottom-left), each capped at half the shorter side.
QPainterPath rounded_path(const QRectF& r, const qreal (&radii)[4]) {
    const qreal cap = std::min(r.width(), r.height()) / 2;
    qreal tl = std::clamp(radii[0], 0.0, cap), tr = std::clamp(radii[1], 0.0, cap);
    qreal br = std::clamp(radii[2], 0.0, cap), bl = std::clamp(radii[3], 0.0, cap);
    QPainterPath p;
    p.moveTo(r.left() + tl, r.top());
    p.lineTo(r.right() - tr, r.top());
    p.arcTo(QRectF(r.right() - 2 * tr, r.top(), 2 * tr, 2 * tr), 90, -90);
    p.lineTo(r.right(), r.bottom() - br);
    p.arcTo(QRectF(r.right() - 2 * br, r.bottom() - 2 * br, 2 * br, 2 * br), 0, -90);
    p.lineTo(r.left() + bl, r.bottom());
    p.arcTo(QRectF(r.left(), r.bottom() - 2 * bl, 2 * bl, 2 * bl), 270, -90);
    p.lineTo(r.left(), r.top() + tl);
    p.arcTo(QRectF(r.left(), r.top(), 2 * tl, 2 * tl), 180, -90);
    p.closeSubpath();
    return p;
}

// The Gaussian blur along the rows of a w × h image; a row of zeros stays
// as it is.
void blur_rows(std::vector<float>& data, int w, int h, const std::vector<float>& kernel) {
    const int half = static_cast<int>(kernel.size() / 2);
    std::vector<float> line(static_cast<size_t>(w));
    for (int y = 0; y < h; ++y) {
        float* row = data.data() + static_cast<size_t>(y) * w;
        if (std::all_of(row, row + w, [](float v) { return v == 0; })) continue;
        for (int x = 0; x < w; ++x) {
            float sum = 0;
            const int first = std::max(-half, -x), last = std::min(half, w - 1 - x);
            for (int k = first; k <= last; ++k) sum += kernel[static_cast<size_t>(k + half)] * row[x + k];
            line[static_cast<size_t>(x)] = sum;
        }
        std::copy(line.begin(), line.end(), row);
    }
}

// The same along the columns, a whole row at a time.
void blur_columns(std::vector<float>& data, int w, int h, const std::vector<float>& kernel) {
    const int half = static_cast<int>(kernel.size() / 2);
    std::vector<float> out(data.size(), 0.0f);
    for (int y = 0; y < h; ++y) {
        float* row = out.data() + static_cast<size_t>(y) * w;
        const int first = std::max(-half, -y), last = std::min(half, h - 1 - y);
        for (int k = first; k <= last; ++k) {
            const float c = kernel[static_cast<size_t>(k + half)];
            const float* in = data.data() + static_cast<size_t>(y + k) * w;
            for (int x = 0; x < w; ++x) row[x] += c * in[x];
        }
    }
    data.swap(out);
}

}  // namespace

std::optional<QLinearGradient> angled_gradient(const QVariant& value, qreal w, qreal h) {
    const QVariantMap map = value.toMap();
    const QVariantList stops = map.value(QStringLiteral("stops")).toList();
    if (stops.isEmpty()) return std::nullopt;
    const qreal angle = map.value(QStringLiteral("angle")).toDouble() * M_PI / 180.0;
    const qreal dx = std::sin(angle), dy = -std::cos(angle);
    const qreal half = (std::abs(w * dx) + std::abs(h * dy)) / 2;
    const QPointF centre(w / 2, h / 2);
    QLinearGradient g(centre - QPointF(dx, dy) * half, centre + QPointF(dx, dy) * half);
    for (const QVariant& stop : stops) {
        const QVariantList pair = stop.toList();
        if (pair.size() == 2) g.setColorAt(std::clamp(pair[0].toDouble(), 0.0, 1.0), pair[1].value<QColor>());
    }
    return g;
}

// --- PaintedBox

PaintedBox::PaintedBox(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

QSGNode* PaintedBox::updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) {
    if (width() < 1 || height() < 1) {
        delete old;
        return nullptr;
    }
    return QQuickPaintedItem::updatePaintNode(old, data);
}

// --- RoundedLight

RoundedLight::RoundedLight(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

void RoundedLight::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) update();
}

void RoundedLight::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemDevicePixelRatioHasChanged) update();
}

QRect RoundedLight::lit_part(qreal dpr) const {
    const QRectF box(0, 0, width(), height());
    if (box.width() < 1 || box.height() < 1 || color_.alpha() == 0) return {};
    const qreal r = std::max<qreal>(reach_, 0);
    const bool fades_out = std::clamp<qreal>(hold_, 0, 1) <= std::clamp<qreal>(fade_end_, 0, 1);
    const QRectF part = fades_out ? box.intersected(QRectF(center_x_ - r, center_y_ - r, 2 * r, 2 * r)) : box;
    if (part.isEmpty()) return {};
    return QRectF(part.topLeft() * dpr, part.size() * dpr).toAlignedRect().intersected(
        QRectF(QPointF(0, 0), box.size() * dpr).toAlignedRect());
}

QSGNode* RoundedLight::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    delete old;
    if (!window()) return nullptr;
    const qreal dpr = window()->effectiveDevicePixelRatio();
    const QRect part = lit_part(dpr);
    if (part.isEmpty()) return nullptr;

    QImage image(part.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-part.topLeft());
        painter.scale(dpr, dpr);
        const qreal w = width(), h = height();
        const qreal r = std::max<qreal>(0, std::min({radius_, w / 2, h / 2}));
        const qreal radii[4] = {r, r, r, r};
        const QPointF centre(center_x_, center_y_);
        QRadialGradient light(centre, std::max<qreal>(reach_, 0.001), centre);
        QColor clear = color_;
        clear.setAlphaF(0);
        light.setColorAt(0, color_);
        light.setColorAt(std::clamp<qreal>(hold_, 0, 1), color_);
        light.setColorAt(std::clamp<qreal>(fade_end_, 0, 1), clear);
        painter.fillPath(rounded_path(QRectF(0, 0, w, h), radii), light);
    }
    QSGImageNode* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(image, QQuickWindow::TextureHasAlphaChannel));
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setRect(QRectF(QPointF(part.topLeft()) / dpr, QSizeF(part.size()) / dpr));
    return node;
}

// --- RoundedBox

RoundedBox::RoundedBox(QQuickItem* parent) : PaintedBox(parent) {
    connect(this, &RoundedBox::changed, this, &RoundedBox::fit_texture);
}

void RoundedBox::geometryChange(const QRectF& now, const QRectF& before) {
    PaintedBox::geometryChange(now, before);
    fit_texture();
}

bool RoundedBox::stretched_gradient() const {
    static constexpr qreal SMALLEST_AREA = 256 * 256;
    if (border_width_ > 0 || width() * height() < SMALLEST_AREA) return false;
    for (qreal corner : corners_)
        if ((corner < 0 ? radius_ : corner) > 0) return false;
    return !gradient_.toMap().value(QStringLiteral("stops")).toList().isEmpty();
}

void RoundedBox::fit_texture() {
    static constexpr int SHRINK = 4;
    // An invalid size is the default: the picture follows the item's size.
    setTextureSize(stretched_gradient() ? QSize(std::max(1, qCeil(width()) / SHRINK), std::max(1, qCeil(height()) / SHRINK))
                                        : QSize());
}

QPainterPath RoundedBox::rounded_shape() const {
    qreal radii[4];
    for (int i = 0; i < 4; ++i) radii[i] = corners_[i] < 0 ? radius_ : corners_[i];
    return rounded_path(QRectF(0, 0, width(), height()), radii);
}

void RoundedBox::paint(QPainter* painter) {
    const qreal w = width(), h = height();
    if (w <= 0 || h <= 0) return;
    painter->setRenderHint(QPainter::Antialiasing);
    qreal radii[4];
    for (int i = 0; i < 4; ++i) radii[i] = corners_[i] < 0 ? radius_ : corners_[i];
    if (stretched_gradient()) {
        // The whole picture, with no antialiased edge: stretched, a partly
        // covered edge texel would fade a band of several pixels.
        if (auto g = angled_gradient(gradient_, w, h)) {
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->fillRect(QRectF(0, 0, qCeil(w), qCeil(h)), *g);
        }
        return;
    }
    QPainterPath shape = rounded_shape();
    if (outline_width_ >= 0) shape = shape.intersected(rounded_path(QRectF(0, 0, outline_width_, h), radii));
    if (auto g = angled_gradient(gradient_, w, h))
        painter->fillPath(shape, *g);
    else
        painter->fillPath(shape, color_);
    if (border_width_ > 0 && border_color_.alpha() > 0) {
        // The border lies inside the box, as a QML Rectangle's does.
        const qreal b = border_width_;
        qreal inner[4];
        for (int i = 0; i < 4; ++i) inner[i] = std::max(0.0, radii[i] - b / 2);
        QPen pen(border_color_, b);
        pen.setJoinStyle(Qt::MiterJoin);
        painter->strokePath(rounded_path(QRectF(b / 2, b / 2, w - b, h - b), inner), pen);
    }
}

// --- BoxShadow

BoxShadow::BoxShadow(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &BoxShadow::changed, this, &BoxShadow::prepare_tile);
}

void BoxShadow::componentComplete() {
    QQuickItem::componentComplete();
    prepare_tile();
}

void BoxShadow::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) {
        prepare_tile();
        update();
    }
}

void BoxShadow::prepare_tile() {
    if (!isComponentComplete() || color_.alpha() == 0) return;
    if (const std::optional<Body> b = body()) prepare_blurred_tile(this, b->size, b->shape, b->radii, b->sigma);
}

qreal BoxShadow::reach() const { return std::ceil(blur_) + std::max(std::abs(offset_x_), std::abs(offset_y_)); }

QImage blurred_shape(const QSize& size, const QRectF& shape, const CornerRadii& radii, qreal sigma) {
    QImage mask(size, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(rounded_path(shape, radii.corner), Qt::black);
    }
    if (sigma <= 0) return mask;

    const int w = size.width(), h = size.height();
    std::vector<float> alpha(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < w; ++x) alpha[static_cast<size_t>(y) * w + x] = qAlpha(line[x]) / 255.0f;
    }
    const int half = static_cast<int>(std::ceil(3 * sigma));
    std::vector<float> kernel(static_cast<size_t>(2 * half + 1));
    float total = 0;
    for (int k = -half; k <= half; ++k) total += kernel[static_cast<size_t>(k + half)] = static_cast<float>(std::exp(-(k * k) / (2 * sigma * sigma)));
    for (float& k : kernel) k /= total;
    blur_rows(alpha, w, h, kernel);
    blur_columns(alpha, w, h, kernel);
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int a = std::clamp(static_cast<int>(std::lround(alpha[static_cast<size_t>(y) * w + x] * 255)), 0, 255);
            line[x] = qRgba(0, 0, 0, a);
        }
    }
    return mask;
}

ShadowTile shadow_tile(const QSize& size, const QRectF& shape, const CornerRadii& radii, qreal sigma) {
    const int half = sigma > 0 ? static_cast<int>(std::ceil(3 * sigma)) : 0;
    const qreal r = std::clamp(radii.largest(), 0.0, std::min(shape.width(), shape.height()) / 2);
    ShadowTile tile{size, shape, 0, 0, 0, 0};
    // The blurred pixels from `first` to `last` see straight edges only, so
    // they are all alike along that axis: one of them stands for all.
    auto collapse = [&](qreal near, qreal far, int& first, int& cut) {
        const int from = static_cast<int>(std::ceil(near + r)) + half;
        const int to = static_cast<int>(std::floor(far - r)) - 1 - half;
        if (to > from) {
            first = from;
            cut = to - from;
        }
    };
    collapse(shape.left(), shape.right(), tile.first_x, tile.cut_x);
    collapse(shape.top(), shape.bottom(), tile.first_y, tile.cut_y);
    tile.size -= QSize(tile.cut_x, tile.cut_y);
    tile.shape.setRight(shape.right() - tile.cut_x);
    tile.shape.setBottom(shape.bottom() - tile.cut_y);
    return tile;
}

namespace {

struct TileKey {
    QSize size;
    QRectF shape;
    CornerRadii radii;
    qreal sigma;
    bool operator==(const TileKey&) const = default;
};

size_t qHash(const TileKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.size.width(), k.size.height(), k.shape.x(), k.shape.y(), k.shape.width(),
                      k.shape.height(), k.radii.corner[0], k.radii.corner[1], k.radii.corner[2], k.radii.corner[3],
                      k.sigma);
}

// The blurred tiles drawn lately (about 16 MiB) and those being blurred,
// shared by every shadow of the process: painting may run on more than one
// render thread, and tiles are made ahead on workers. Never destroyed, so a
// late worker never meets a dead cache.
struct TileCache {
    std::mutex mutex;
    QCache<TileKey, QImage> made{16 * 1024};
    QHash<TileKey, std::shared_future<QImage>> making;
};

TileCache& tile_cache() {
    static auto* cache = new TileCache;
    return *cache;
}

QImage cached_blurred_shape(const TileKey& key) {
    TileCache& cache = tile_cache();
    std::promise<QImage> promise;
    {
        std::unique_lock lock(cache.mutex);
        if (const QImage* found = cache.made.object(key)) return *found;
        if (const auto making = cache.making.constFind(key); making != cache.making.cend()) {
            const std::shared_future<QImage> tile = *making;
            lock.unlock();
            return tile.get();
        }
        cache.making.insert(key, promise.get_future().share());
    }
    QImage tile;
    try {
        tile = blurred_shape(key.size, key.shape, key.radii, key.sigma);
    } catch (...) {
        std::lock_guard lock(cache.mutex);
        cache.making.remove(key);
        promise.set_exception(std::current_exception());
        throw;
    }
    std::lock_guard lock(cache.mutex);
    cache.made.insert(key, new QImage(tile), std::max<qsizetype>(1, tile.sizeInBytes() / 1024));
    cache.making.remove(key);
    promise.set_value(tile);
    return tile;
}

TileKey tile_key(const QSize& size, const QRectF& shape, const CornerRadii& radii, qreal sigma,
                 ShadowTile* tile = nullptr) {
    const ShadowTile t = shadow_tile(size, shape, radii, sigma);
    if (tile) *tile = t;
    return {t.size, t.shape, radii, sigma};
}

}  // namespace

QImage blurred_tile(const QSize& size, const QRectF& shape, const CornerRadii& radii, qreal sigma) {
    return cached_blurred_shape(tile_key(size, shape, radii, sigma));
}

void prepare_blurred_tile(const void* requester, const QSize& size, const QRectF& shape, const CornerRadii& radii,
                          qreal sigma) {
    const TileKey key = tile_key(size, shape, radii, sigma);
    {
        TileCache& cache = tile_cache();
        std::lock_guard lock(cache.mutex);
        if (cache.made.contains(key) || cache.making.contains(key)) return;
    }
    // One worker for every shadow, never destroyed: a shadow whose size or
    // blur moves (a hover's animation) asks for many tiles, and only its
    // latest is worth blurring. A tile dropped here is blurred by the paint
    // that needs it.
    static auto* worker = new BoundedWorker(8);
    worker->post(requester, [key] { cached_blurred_shape(key); });
}

std::optional<BoxShadow::Body> BoxShadow::body() const {
    if (width() <= 0 || height() <= 0) return std::nullopt;
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const qreal r = reach();
    const QRectF shape(r + offset_x_, r + offset_y_, width() - 2 * r, height() - 2 * r);
    if (shape.width() <= 0 || shape.height() <= 0) return std::nullopt;
    const QSize px(static_cast<int>(std::ceil(width() * dpr)), static_cast<int>(std::ceil(height() * dpr)));
    CornerRadii radii;
    for (int i = 0; i < 4; ++i) radii.corner[i] = corners_.corner[i] < 0 ? radius_ : corners_.corner[i];
    return Body{px, QRectF(shape.topLeft() * dpr, shape.size() * dpr), radii.scaled(dpr), blur_ / 2 * dpr, dpr};
}

namespace {

// The nodes of one shadow: its coloured tile as one texture, which this
// node owns (its parts only borrow it), and the parts drawing it.
class ShadowNode : public QSGNode {
public:
    ~ShadowNode() override { delete texture; }

    QSGTexture* texture = nullptr;
    std::optional<TileKey> key;
    QColor color;
};

// The tile's pixels of one axis, in stretches: the tile's pixels from
// `from` on for `count` of them are drawn over `length` pixels from `at`.
struct Stretch {
    int from, count, at, length;
};

std::vector<Stretch> stretches(int tile_length, int first, int cut) {
    if (cut == 0) return {{0, tile_length, 0, tile_length}};
    return {{0, first + 1, 0, first + 1}, {first, 1, first + 1, cut},
            {first + 1, tile_length - first - 1, first + 1 + cut, tile_length - first - 1}};
}

}  // namespace

QSGNode* BoxShadow::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const std::optional<Body> b = color_.alpha() == 0 ? std::nullopt : body();
    if (!b || !window()) {
        delete old;
        return nullptr;
    }
    // A new node each time, keeping the old one's texture while it still
    // serves. The software renderer keeps no position for a plain node it
    // already draws: parts put under it later would be drawn at the
    // window's corner, and a shadow whose blur, offset, colour or size
    // changed after its first frame (a hovered button's glow) would leave
    // its place.
    auto* node = new ShadowNode;
    if (auto* before = static_cast<ShadowNode*>(old)) {
        std::swap(node->texture, before->texture);
        node->key = before->key;
        node->color = before->color;
        delete before;
    }
    ShadowTile t;
    const TileKey key = tile_key(b->size, b->shape, b->radii, b->sigma, &t);
    if (!node->texture || node->key != key || node->color != color_) {
        QImage tile = cached_blurred_shape(key);
        {
            QPainter tint(&tile);
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(tile.rect(), color_);
        }
        delete node->texture;
        node->texture = window()->createTextureFromImage(tile, QQuickWindow::TextureHasAlphaChannel);
        node->key = key;
        node->color = color_;
    }
    // Whole device pixels copied as they are: the parts meet without seams
    // and the stretched ones repeat their single row or column exactly.
    for (const Stretch& row : stretches(t.size.height(), t.first_y, t.cut_y))
        for (const Stretch& column : stretches(t.size.width(), t.first_x, t.cut_x)) {
            QSGImageNode* part = window()->createImageNode();
            part->setTexture(node->texture);
            part->setOwnsTexture(false);
            part->setFiltering(QSGTexture::Nearest);
            part->setSourceRect(QRectF(column.from, row.from, column.count, row.count));
            part->setRect(QRectF(column.at / b->dpr, row.at / b->dpr, column.length / b->dpr, row.length / b->dpr));
            node->appendChildNode(part);
        }
    return node;
}

}  // namespace pm
