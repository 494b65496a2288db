#include "ui/widgets/TTimer.h"

#include "ui/widgets/Ereignisse.h"

TTimer::TTimer(QObject* parent) : QObject(parent) {
    timer_.setTimerType(Qt::CoarseTimer);
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, [this] { HandlerAusfuehren(OnTimer); });
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled == timer_.isActive()) return;
    if (!enabled) {
        timer_.stop();
        return;
    }
    timer_.start();
    if (!timer_.isActive()) throw EOutOfResources("Nicht genügend Timer verfügbar");
}

void TTimer::SetInterval(int ms) {
    if (ms == timer_.interval()) return;
    timer_.setInterval(ms);  // restarts an armed timer with the new interval
}
