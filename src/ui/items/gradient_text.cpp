#include "ui/items/gradient_text.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>

namespace pm {

void GradientTextLine::paint(QPainter* painter) {
    if (text_.isEmpty() || width() <= 0) return;
    QLinearGradient gradient(0, 0, width(), 0);
    gradient.setColorAt(0, from_);
    gradient.setColorAt(1, to_);
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setFont(font_);
    painter->setPen(QPen(QBrush(gradient), 1));
    // Laid out as a whole, so that right-to-left text reads in its order.
    painter->setLayoutDirection(text_.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    painter->drawText(QRectF(0, baseline_ - QFontMetricsF(font_, painter->device()).ascent(), width(), height()),
                      Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop | Qt::TextSingleLine, text_);
}

}  // namespace pm
