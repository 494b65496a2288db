// Which controls a window shows at all, pixel by pixel at its edges and at the
// edges of a panel that its window clips.
#include "ui/zugang/Sichtbarkeit.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace {

TEST(Sichtbarkeit, DerLetztePixelImFensterZaehltDerErsteDaneben) {
    // A window of 300 x 200 with a panel that reaches 50 px past its right
    // edge: the panel's controls there are clipped by the window, not by the panel.
    QWidget fenster;
    fenster.resize(300, 200);
    auto* tafel = new QWidget(&fenster);
    tafel->setGeometry(250, 100, 100, 80);
    const QSize g(40, 20);
    struct Fall {
        const char* name;
        QWidget* eltern;
        QPoint ecke;
        bool ausserhalb;
    };
    const Fall faelle[] = {
        {"left edge: its last column at x = 0", &fenster, {-39, 50}, false},
        {"left edge: wholly left of x = 0", &fenster, {-40, 50}, true},
        {"top edge: its last row at y = 0", &fenster, {50, -19}, false},
        {"top edge: wholly above y = 0", &fenster, {50, -20}, true},
        {"right edge: its first column at x = 299", &fenster, {299, 50}, false},
        {"right edge: its first column at x = 300", &fenster, {300, 50}, true},
        {"bottom edge: its first row at y = 199", &fenster, {50, 199}, false},
        {"bottom edge: its first row at y = 200", &fenster, {50, 200}, true},
        {"corner: its one pixel at (299, 199)", &fenster, {299, 199}, false},
        {"corner: diagonally beside it", &fenster, {300, 200}, true},
        {"in the panel: its first column at the window's x = 299", tafel, {49, 10}, false},
        {"in the panel, but at the window's x = 300", tafel, {50, 10}, true},
        {"in the panel: its first row at the panel's last", tafel, {0, 79}, false},
        {"below the panel, though inside the window", tafel, {0, 80}, true},
        {"left of the panel: its last column at the panel's first", tafel, {-39, 10}, false},
        {"wholly left of the panel, though inside the window", tafel, {-40, 10}, true},
    };
    for (const Fall& f : faelle) {
        QWidget kind(f.eltern);
        kind.setGeometry(QRect(f.ecke, g));
        EXPECT_EQ(AusserhalbDesFensters(&kind), f.ausserhalb) << f.name;
    }
}

}  // namespace
