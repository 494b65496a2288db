// A timer that is either idle or armed. Enabling an armed timer does not restart
// its interval; a handler that disables it makes it fire once.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <stdexcept>

// No timer could be had from the system.
class EOutOfResources : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TTimer : public QObject {
    Q_OBJECT
public:
    explicit TTimer(QObject* parent);

    bool Enabled() const { return timer_.isActive(); }
    void SetEnabled(bool enabled);
    int Interval() const { return timer_.interval(); }
    void SetInterval(int ms);

    std::function<void()> OnTimer;

private:
    QTimer timer_;
};
