// Where a window goes on the desktop, as pure functions of rectangles, so that
// layouts of several monitors can be checked without them.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// The top left corner of a window moved from its monitor to another: the same
// offset from the new monitor's corner as from the old one's, then moved left
// and up as far as needed for its right and bottom edges to lie on the new
// monitor.
QPoint AufMonitorVerschoben(const QRect& fenster, const QRect& alterMonitor,
                            const QRect& neuerMonitor);

// The top left corner that centres a window of this size on the desktop:
// (desktop size - window size) div 2 in each direction, never negative. The
// desktop's own origin does not enter.
QPoint AufDesktopZentriert(const QSize& fenster, const QRect& desktop);

// The top left corner that keeps a window's caption within reach: where its
// top band (`griff.height()` pixels of its outer height) lies on one of the
// screens from top to bottom and over `griff.width()` pixels of its width (all
// of it, when narrower), the corner stays: the caption can be grabbed there.
// Otherwise the window goes onto the screen that holds most of it (the nearest
// one when none does), moved by as little as puts it wholly there; where it is
// larger than that screen, its left and top edges lie on the screen's.
QPoint ErreichbareLage(const QPoint& ecke, const QSize& groesse, const QSize& griff,
                       const QList<QRect>& bildschirme);

// Whether the windows of a Qt platform (QGuiApplication::platformName()) learn
// where they are: Wayland tells a client no window position, so what a window
// reports there is no place on the screen.
bool FensterpositionenBekannt(const QString& plattform);
