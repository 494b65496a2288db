#include "ui/widgets/Bildschirmlage.h"

#include <gtest/gtest.h>

namespace {

struct Umzug {
    const char* name;
    QRect fenster;
    QRect alt;
    QRect neu;
    QPoint erwartet;
};

TEST(AufMonitorVerschobenTest, BehaeltDenAbstandUndZiehtDasFensterAufDenNeuenMonitor) {
    const QRect links(0, 0, 1920, 1080);
    const QRect rechts(1920, 0, 1920, 1080);
    const QRect oben(0, -1080, 1920, 1080);
    const QRect klein(1920, 200, 1280, 720);
    const QRect negativ(-1280, 0, 1280, 1024);
    const Umzug faelle[] = {
        {"side by side, right to left", QRect(2109, 137, 300, 350), rechts, links, {189, 137}},
        {"side by side, left to right", QRect(189, 137, 300, 350), links, rechts, {2109, 137}},
        {"stacked, top to bottom", QRect(100, -980, 300, 350), oben, links, {100, 100}},
        {"onto a smaller monitor: pulled left and up",
         QRect(1500, 900, 726, 510),
         links,
         klein,
         {1920 + 1280 - 726, 200 + 720 - 510}},
        {"onto a monitor at a negative origin",
         QRect(1700, 700, 300, 350),
         links,
         negativ,
         {-300, 1024 - 350}},
        {"from a negative origin", QRect(-1200, 10, 300, 350), negativ, links, {80, 10}},
        {"wider than the new monitor: its right edge on it",
         QRect(0, 0, 1500, 300),
         links,
         klein,
         {1920 + 1280 - 1500, 200}},
    };
    for (const Umzug& f : faelle) {
        EXPECT_EQ(AufMonitorVerschoben(f.fenster, f.alt, f.neu), f.erwartet) << f.name;
    }
}

TEST(AufDesktopZentriertTest, HalbiertDenRestplatzNieUnterNull) {
    struct Fall {
        QSize fenster;
        QRect desktop;
        QPoint erwartet;
    };
    const Fall faelle[] = {
        {{726, 510}, {0, 0, 1920, 1080}, {597, 285}},
        {{726, 510}, {0, 0, 1024, 768}, {149, 129}},
        {{727, 511}, {0, 0, 1024, 768}, {148, 128}},        // div rounds toward zero
        {{726, 510}, {0, 0, 3840, 1080}, {1557, 285}},      // two monitors side by side
        {{726, 510}, {-1920, 0, 3840, 1080}, {1557, 285}},  // the origin does not enter
        {{2000, 1200}, {0, 0, 1920, 1080}, {0, 0}},         // never negative
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(AufDesktopZentriert(f.fenster, f.desktop), f.erwartet)
            << f.fenster.width() << "x" << f.fenster.height();
    }
}

TEST(Bildschirmlage, NurWaylandVerschweigtDieFensterpositionen) {
    EXPECT_FALSE(FensterpositionenBekannt(QStringLiteral("wayland")));
    EXPECT_FALSE(FensterpositionenBekannt(QStringLiteral("wayland-egl")));
    EXPECT_TRUE(FensterpositionenBekannt(QStringLiteral("xcb")));
    EXPECT_TRUE(FensterpositionenBekannt(QStringLiteral("offscreen")));
    EXPECT_TRUE(FensterpositionenBekannt(QStringLiteral("windows")));
}

}  // namespace
