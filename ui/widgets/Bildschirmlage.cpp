#include "ui/widgets/Bildschirmlage.h"

#include <algorithm>

QPoint AufMonitorVerschoben(const QRect& fenster, const QRect& alterMonitor,
                            const QRect& neuerMonitor) {
    QPoint ecke = neuerMonitor.topLeft() + (fenster.topLeft() - alterMonitor.topLeft());
    // QRect's right() and bottom() are the last pixel inside.
    const int ueberRechts = ecke.x() + fenster.width() - (neuerMonitor.x() + neuerMonitor.width());
    const int ueberUnten = ecke.y() + fenster.height() - (neuerMonitor.y() + neuerMonitor.height());
    if (ueberRechts > 0) ecke.rx() -= ueberRechts;
    if (ueberUnten > 0) ecke.ry() -= ueberUnten;
    return ecke;
}

QPoint AufDesktopZentriert(const QSize& fenster, const QRect& desktop) {
    return {std::max(0, (desktop.width() - fenster.width()) / 2),
            std::max(0, (desktop.height() - fenster.height()) / 2)};
}

bool FensterpositionenBekannt(const QString& plattform) {
    return !plattform.startsWith(QStringLiteral("wayland"));
}
