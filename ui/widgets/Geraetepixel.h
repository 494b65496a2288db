// Painting in whole device pixels: both calendars' lines, fills and frames and
// the button pictures. The rounding itself is TGeraetemass's (ui/grids).
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include "ui/grids/Geraetemass.h"
#include "ui/grids/Rechteck.h"

// The device pixels per logical pixel of what a painter paints on: the
// screen's ratio when a widget paints itself, the target's when it is grabbed
// or rendered into an image. The widget's own ratio knows only the first.
inline double GeraetePixel(const QPainter& maler) {
    const double welt = maler.worldTransform().m11();
    const double v = welt != 0 ? maler.deviceTransform().m11() / welt : 1.0;
    return v > 0 ? v : 1.0;
}

// A grid model's rectangle as Qt's.
inline QRect AlsQRect(const TRechteck& r) { return QRect(r.Links, r.Oben, r.Breite, r.Hoehe); }
inline TRechteck AlsRechteck(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// Fills and frames given in device pixels, painted through logical
// coordinates that land exactly on those pixels.
class TGeraetePinsel {
public:
    explicit TGeraetePinsel(QPainter& maler) : maler_(maler), mass_(GeraetePixel(maler)) {}

    const TGeraetemass& Mass() const { return mass_; }
    // A one-pixel line, in device pixels.
    int Strich() const { return mass_.Strich(); }
    // A device point in the painter's logical coordinates.
    QPointF Logisch(int x, int y) const { return {mass_.LogischGenau(x), mass_.LogischGenau(y)}; }
    // A device rectangle in logical coordinates, to clip or fill there.
    QRectF Logisch(const TRechteck& geraet) const {
        return {mass_.LogischGenau(geraet.Links), mass_.LogischGenau(geraet.Oben),
                mass_.LogischGenau(geraet.Breite), mass_.LogischGenau(geraet.Hoehe)};
    }
    void Fuellen(const TRechteck& geraet, const QColor& farbe) {
        maler_.fillRect(Logisch(geraet), farbe);
    }
    // A frame of `breite` device pixels inside the rectangle.
    void Rahmen(const TRechteck& g, int breite, const QColor& farbe) {
        Fuellen({g.Links, g.Oben, g.Breite, breite}, farbe);
        Fuellen({g.Links, g.Unten() - breite, g.Breite, breite}, farbe);
        Fuellen({g.Links, g.Oben + breite, breite, g.Hoehe - 2 * breite}, farbe);
        Fuellen({g.Rechts() - breite, g.Oben + breite, breite, g.Hoehe - 2 * breite}, farbe);
    }
    // A dotted frame one device pixel wide, inside the rectangle.
    void Punktrahmen(const TRechteck& g, const QColor& farbe) {
        maler_.save();
        maler_.scale(1.0 / mass_.Verhaeltnis(), 1.0 / mass_.Verhaeltnis());
        maler_.setPen(QPen(farbe, 0, Qt::DotLine));
        maler_.setBrush(Qt::NoBrush);
        maler_.drawRect(AlsQRect(g).adjusted(0, 0, -1, -1));
        maler_.restore();
    }

private:
    QPainter& maler_;
    TGeraetemass mass_;
};
