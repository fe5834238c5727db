// The country flags of the billing pickers: "image://flag/N" draws cell N
// of the flag sheet (16 columns of 44 × 33 px cells, row by row), cut from
// the sheet decoded once for the whole process. A cell outside the sheet,
// or an id that is not a cell number, gives a null image.
#pragma once

#include <QImage>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>

namespace pm {

// Cell `cell` of the flag sheet, at its own size (44 × 33).
QImage flag_cell(int cell);

class FlagImageProvider : public QQuickImageProvider {
public:
    FlagImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString& id, QSize* size, const QSize& requested) override;
};

}  // namespace pm
