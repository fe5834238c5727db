// The one animation clock of the UI: milliseconds since it was first read,
// advanced on every animation frame while some binding reads it. Spinners
// and pulsing placeholders compute their phase from it, so they all move in
// step whenever they were created.
#pragma once

#include <QAbstractAnimation>
#include <QElapsedTimer>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace pm {

class AnimationClock : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Elapsed time in milliseconds, a double: read `elapsed_ms % period`
    // for a phase that keeps its precision however long the program runs.
    Q_PROPERTY(double elapsed_ms READ elapsed_ms NOTIFY elapsed_ms_changed)

public:
    static AnimationClock* instance();
    static AnimationClock* create(QQmlEngine*, QJSEngine*);

    double elapsed_ms() const { return elapsed_ms_; }
    // Readers connected to the clock; frames are produced only while > 0.
    int readers() const { return readers_; }

    Q_SIGNAL void elapsed_ms_changed();

protected:
    void connectNotify(const QMetaMethod& signal) override;
    void disconnectNotify(const QMetaMethod& signal) override;

private:
    class Ticker : public QAbstractAnimation {
    public:
        explicit Ticker(AnimationClock& clock) : clock_(clock) {}
        int duration() const override { return -1; }

    protected:
        void updateCurrentTime(int) override { clock_.tick(); }

    private:
        AnimationClock& clock_;
    };

    AnimationClock();
    void tick();

    QElapsedTimer since_;
    Ticker ticker_;
    double elapsed_ms_ = 0;
    int readers_ = 0;
};

}  // namespace pm
