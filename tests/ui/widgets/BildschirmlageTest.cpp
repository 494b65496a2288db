#include "ui/widgets/Bildschirmlage.h"

#include <gtest/gtest.h>

#include <ostream>

// A corner reads as (x, y) in a failure, not as its bytes.
void PrintTo(const QPoint& p, std::ostream* os) { *os << "(" << p.x() << ", " << p.y() << ")"; }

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

TEST(ErreichbareLageTest, EineUnerreichbareTitelleisteKommtAufDenBildschirm) {
    const QRect links(0, 0, 1024, 768);
    const QRect rechts(1024, 0, 1280, 1024);
    const QList<QRect> einer{links};
    const QList<QRect> zwei{links, rechts};
    const QSize griff(136, 39);  // caption and menu bar, and a width to grab them by
    struct Fall {
        const char* name;
        QList<QRect> bildschirme;
        QPoint ecke;
        QSize groesse;
        QPoint erwartet;
    };
    constexpr int Max = 2147483647;
    constexpr int Min = -Max - 1;
    const Fall faelle[] = {
        {"on the screen: stays", einer, {189, 137}, {300, 350}, {189, 137}},
        {"partly off the right, caption to grab: stays", einer, {850, 100}, {300, 350}, {850, 100}},
        {"partly off the left, caption to grab: stays",
         einer,
         {-150, 100},
         {300, 350},
         {-150, 100}},
        {"bottom off the screen: stays", einer, {100, 700}, {300, 350}, {100, 700}},
        {"too little caption on the screen", einer, {-200, 100}, {300, 350}, {0, 100}},
        {"too little caption on the right", einer, {900, 100}, {300, 350}, {1024 - 300, 100}},
        {"caption above the screen", einer, {100, -5}, {300, 350}, {100, 0}},
        {"caption below the screen", einer, {100, 740}, {300, 350}, {100, 768 - 350}},
        {"the big window as openbox placed it", einer, {-1996, 0}, {1026, 789}, {0, 0}},
        {"far off, as large as the screen", einer, {5000, 5000}, {1024, 768}, {0, 0}},
        {"narrower than the grip, wholly on", einer, {0, 0}, {100, 39}, {0, 0}},
        // At each edge: exactly the grip on the screen, and one pixel less.
        {"exactly the grip's width on the right: stays", einer, {888, 100}, {300, 350}, {888, 100}},
        {"one pixel less on the right", einer, {889, 100}, {300, 350}, {1024 - 300, 100}},
        {"exactly the grip's width on the left: stays",
         einer,
         {-164, 100},
         {300, 350},
         {-164, 100}},
        {"one pixel less on the left", einer, {-165, 100}, {300, 350}, {0, 100}},
        {"caption's top row at the screen's top: stays", einer, {100, 0}, {300, 350}, {100, 0}},
        // Partly off the right as well, so that a move would show.
        {"caption's top row at the screen's top, partly off the right: stays",
         einer,
         {850, 0},
         {300, 350},
         {850, 0}},
        {"caption's top row one above the screen", einer, {100, -1}, {300, 350}, {100, 0}},
        {"caption band's last row at the screen's bottom: stays",
         einer,
         {100, 768 - 39},
         {300, 350},
         {100, 768 - 39}},
        {"caption band's last row one below the screen",
         einer,
         {100, 768 - 38},
         {300, 350},
         {100, 768 - 350}},
        {"narrower than the grip, all of it on the right: stays",
         einer,
         {924, 100},
         {100, 39},
         {924, 100}},
        {"narrower than the grip, one pixel off the right",
         einer,
         {925, 100},
         {100, 39},
         {924, 100}},
        {"exactly the grip's width on the second screen's right: stays",
         zwei,
         {2304 - 136, 600},
         {300, 350},
         {2304 - 136, 600}},
        {"one pixel less on the second screen's right",
         zwei,
         {2304 - 135, 600},
         {300, 350},
         {2304 - 300, 600}},
        {"on the second screen: stays", zwei, {1100, 900}, {300, 350}, {1100, 900}},
        {"off the second screen's bottom edge goes there",
         zwei,
         {1500, 1100},
         {300, 350},
         {1500, 1024 - 350}},
        {"below the first screen, beside the second: the nearest",
         zwei,
         {500, 900},
         {300, 350},
         {500, 768 - 350}},
        {"the 32-bit extremes", einer, {Max, Min}, {1026, 789}, {0, 0}},
        {"no screen known: stays", {}, {-5000, 7}, {300, 350}, {-5000, 7}},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(ErreichbareLage(f.ecke, f.groesse, griff, f.bildschirme), f.erwartet) << f.name;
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
