#include "ui/window/page_memory.h"

#include <QQmlEngine>
#include <QTimer>
#include <malloc.h>

#include "ui/window/app_window.h"
#include "ui/window/ui_state.h"

namespace pm {

void release_memory_of_left_pages(AppWindow& window, QQmlEngine& engine) {
    auto* timer = new QTimer(&engine);
    timer->setSingleShot(true);
    timer->setInterval(PAGE_MEMORY_DELAY_MS);
    QObject::connect(timer, &QTimer::timeout, &engine, [&engine] {
        engine.collectGarbage();
        malloc_trim(0);
    });
    const auto restart = [timer] { timer->start(); };
    QObject::connect(&window.ui(), &UiState::current_page_changed, timer, restart);
    QObject::connect(&window.ui(), &UiState::app_state_changed, timer, restart);
}

}  // namespace pm
