#include "ui/pictures/rounded_picture.h"

#include <QPainter>
#include <algorithm>

#include "files/images.h"
#include "ui/pictures/pictures_results.h"
#include "ui/pictures/shot_provider.h"

namespace pm {
namespace {

// Where a picture lies when it covers a box with its proportions kept, its
// top edge on the box's and centred across.
QRectF covering_top_rect(const QSizeF& picture, const QSizeF& box) {
    if (picture.isEmpty() || box.isEmpty()) return {};
    const qreal scale = std::max(box.width() / picture.width(), box.height() / picture.height());
    const QSizeF drawn = picture * scale;
    return {(box.width() - drawn.width()) / 2, 0, drawn.width(), drawn.height()};
}

}  // namespace

RoundedPicture::RoundedPicture(QQuickItem* parent) : RoundedBox(parent) {}

void RoundedPicture::set_address(const QString& v) {
    if (v == address_) return;
    address_ = v;
    take_picture();
}

void RoundedPicture::set_revision(int v) {
    if (v == revision_) return;
    revision_ = v;
    take_picture();
}

void RoundedPicture::set_ask_store(bool v) {
    if (v == ask_store_) return;
    ask_store_ = v;
    take_picture();
}

void RoundedPicture::take_picture() {
    const std::string address = address_.toStdString();
    picture_ = ui_image(find_cached_image(address));
    if (picture_.isNull() && ask_store_ && !address.empty()) ask_for_shot(address);
    update();
    emit changed();
}

void RoundedPicture::paint(QPainter* painter) {
    RoundedBox::paint(painter);
    const QRectF at = covering_top_rect(picture_.size(), size());
    if (at.isEmpty()) return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipPath(rounded_shape());
    painter->drawImage(at, picture_);
}

}  // namespace pm
