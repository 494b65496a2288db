#include "ui/widgets/Bildschirmlage.h"

#include <algorithm>

QPoint AufMonitorVerschoben(const QRect& fenster, const QRect& alter_monitor,
                            const QRect& neuer_monitor) {
    QPoint ecke = neuer_monitor.topLeft() + (fenster.topLeft() - alter_monitor.topLeft());
    // QRect's right() and bottom() are the last pixel inside.
    const int ueber_rechts =
        ecke.x() + fenster.width() - (neuer_monitor.x() + neuer_monitor.width());
    const int ueber_unten =
        ecke.y() + fenster.height() - (neuer_monitor.y() + neuer_monitor.height());
    if (ueber_rechts > 0) ecke.rx() -= ueber_rechts;
    if (ueber_unten > 0) ecke.ry() -= ueber_unten;
    return ecke;
}

QPoint AufDesktopZentriert(const QSize& fenster, const QRect& desktop) {
    return {std::max(0, (desktop.width() - fenster.width()) / 2),
            std::max(0, (desktop.height() - fenster.height()) / 2)};
}
