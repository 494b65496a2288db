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

QPoint ErreichbareLage(const QPoint& ecke, const QSize& groesse, const QSize& griff,
                       const QList<QRect>& bildschirme) {
    // Bounds from a settings file may lie anywhere in 32 bits: no sum of them
    // may overflow.
    using L = long long;
    const L links = ecke.x();
    const L oben = ecke.y();
    const L rechts = links + groesse.width();  // one past the last pixel
    const L unten = oben + groesse.height();
    const L bandUnten = oben + std::min(griff.height(), groesse.height());
    const L griffBreite = std::min(griff.width(), groesse.width());
    const QRect* ziel = nullptr;
    L zielFlaeche = -1;
    L zielAbstand = 0;
    for (const QRect& schirm : bildschirme) {
        const L sl = schirm.x();
        const L so = schirm.y();
        const L sr = sl + schirm.width();
        const L su = so + schirm.height();
        const L breit = std::max<L>(0, std::min(rechts, sr) - std::max(links, sl));
        if (oben >= so && bandUnten <= su && breit >= griffBreite) return ecke;
        const L hoch = std::max<L>(0, std::min(unten, su) - std::max(oben, so));
        // How far the window lies beside the screen, each way.
        const L dx = std::max({L{0}, sl - rechts, links - sr});
        const L dy = std::max({L{0}, so - unten, oben - su});
        const L flaeche = breit * hoch;
        const L abstand = dx * dx + dy * dy;
        if (flaeche > zielFlaeche || (flaeche == zielFlaeche && abstand < zielAbstand)) {
            ziel = &schirm;
            zielFlaeche = flaeche;
            zielAbstand = abstand;
        }
    }
    if (ziel == nullptr) return ecke;
    // Left and top last, so that they win where the window is the larger.
    const L x =
        std::max<L>(ziel->x(), std::min<L>(links, L{ziel->x()} + ziel->width() - groesse.width()));
    const L y =
        std::max<L>(ziel->y(), std::min<L>(oben, L{ziel->y()} + ziel->height() - groesse.height()));
    return {static_cast<int>(x), static_cast<int>(y)};
}

bool FensterpositionenBekannt(const QString& plattform) {
    return !plattform.startsWith(QStringLiteral("wayland"));
}
