// Device pixels and the grid models' rectangles on the painter's side.
//
// The device pixels per logical pixel of what a painter paints on: the
// screen's ratio when a widget paints itself, the target's when it is grabbed
// or rendered into an image. The widget's own ratio knows only the first.
#pragma once

#include <QPainter>
#include <QRect>

#include "ui/grids/Rechteck.h"

inline double GeraetePixel(const QPainter& maler) {
    const double welt = maler.worldTransform().m11();
    const double v = welt != 0 ? maler.deviceTransform().m11() / welt : 1.0;
    return v > 0 ? v : 1.0;
}

// A grid model's rectangle as Qt's.
inline QRect AlsQRect(const TRechteck& r) { return QRect(r.Links, r.Oben, r.Breite, r.Hoehe); }
