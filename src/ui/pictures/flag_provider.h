// The country flags of the billing pickers: "image://flag/N" draws cell N
// of the flag sheet (16 columns of 44 × 33 px cells, row by row), cut from
// the sheet decoded once for the whole process. A cell outside the sheet,
// or an id that is not a cell number, gives a null image. With
// "?corner=R" the cell is scaled to the requested size and its corners are
// cut round with radius R (in the requested image's pixels).
#pragma once

#include <QImage>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>

namespace pm {

// Cell `cell` of the flag sheet, at its own size (44 × 33).
QImage flag_cell(int cell);

// `flag` scaled to `box` with its corners cut round at radius `corner`;
// `flag` unchanged when `box` is empty.
QImage rounded_flag(const QImage& flag, const QSize& box, double corner);

class FlagImageProvider : public QQuickImageProvider {
public:
    FlagImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString& id, QSize* size, const QSize& requested) override;
};

}  // namespace pm
