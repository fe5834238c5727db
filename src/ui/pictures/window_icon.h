// The program's window icon: the brand logo at the sizes a window manager
// is given for a scalable icon (16 to 128 px), drawn on a worker thread
// while the window is built, then handed to the application.
#pragma once

#include <QIcon>
#include <QImage>
#include <future>
#include <vector>

namespace pm {

// Starts drawing the logo's pictures; callable once the application exists.
std::future<std::vector<QImage>> draw_window_icon();

// The icon made of those pictures (on the UI thread).
QIcon window_icon(std::vector<QImage> pictures);

}  // namespace pm
