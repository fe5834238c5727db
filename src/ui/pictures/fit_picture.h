// Fitting a picture into a requested size, shared by the picture providers
// and by the build step that shrinks the brand pictures beforehand.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace pm {

// The size a picture of `natural` size takes in `requested`: fitted keeping
// its aspect ratio; one side asked gives the other from the ratio; no side
// asked gives its own.
QSize fitted_size(const QSize& requested, const QSize& natural);

// A brand picture shrunk to fit the requested size keeping its aspect ratio,
// never enlarged: a larger or invalid size gives its own pixels.
QImage fit_brand_mark(const QImage& picture, const QSize& requested);

// The name of the picture the build shrinks the brand picture NAME to for a
// requested size W x H: "NAME-WxH".
QString shrunk_brand_name(const QString& name, const QSize& requested);

}  // namespace pm
