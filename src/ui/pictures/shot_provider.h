// Site screenshots for the screens: "image://shot/<address>?r=<revision>"
// serves the picture store's decoded picture of the address, on whatever
// thread the Image loads (never decoding anything itself, so nothing over
// the store's limits is ever read), and asks the store for a picture it
// does not hold yet. A screen passes
// UiState.pictures_revision as r, so that a picture that arrives later is
// read again.
#pragma once

#include <QImage>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>
#include <string>

namespace pm {

class AppWindow;

// The address of an id: the text before its last "?r=", percent-decoded.
std::string shot_address(const QString& id);

// The window whose picture loads the provider starts; nullptr for none (the
// provider then only serves what the store holds).
void set_shot_window(AppWindow* window);

// Asks that window for a picture the store does not hold yet, from any
// thread (the request goes to the UI thread).
void ask_for_shot(const std::string& address);

class ShotImageProvider : public QQuickImageProvider {
public:
    ShotImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString& id, QSize* size, const QSize& requested) override;
};

}  // namespace pm
