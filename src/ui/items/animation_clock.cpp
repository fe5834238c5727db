#include "ui/items/animation_clock.h"

#include <QMetaMethod>

#include "ui/window/qml_singleton.h"

namespace pm {

AnimationClock::AnimationClock() : ticker_(*this) { since_.start(); }

AnimationClock* AnimationClock::instance() {
    static auto* clock = new AnimationClock;  // lives as long as the process
    return clock;
}

AnimationClock* AnimationClock::create(QQmlEngine*, QJSEngine*) { return cpp_owned_singleton(instance()); }

void AnimationClock::tick() {
    elapsed_ms_ = static_cast<double>(since_.nsecsElapsed()) / 1e6;
    emit elapsed_ms_changed();
}

void AnimationClock::connectNotify(const QMetaMethod& signal) {
    if (signal != QMetaMethod::fromSignal(&AnimationClock::elapsed_ms_changed)) return;
    if (readers_++ == 0) {
        // The first reader is connecting from inside its own evaluation:
        // the value is refreshed without a signal.
        elapsed_ms_ = static_cast<double>(since_.nsecsElapsed()) / 1e6;
        // Starting runs a first frame at once: start after the reader's
        // evaluation instead.
        QMetaObject::invokeMethod(
            this, [this] {
                if (readers_ > 0 && ticker_.state() != QAbstractAnimation::Running) ticker_.start();
            },
            Qt::QueuedConnection);
    }
}

void AnimationClock::disconnectNotify(const QMetaMethod& signal) {
    // An invalid method is a disconnection of every signal at once.
    if (signal.isValid() && signal != QMetaMethod::fromSignal(&AnimationClock::elapsed_ms_changed)) return;
    if (readers_ > 0 && --readers_ == 0) ticker_.stop();
}

}  // namespace pm
