// A button's picture, painted as shapes at the moment the button is painted:
// crisp at any scale (every edge on whole device pixels, nothing blended) and
// in colours chosen against the button's face of the palette in use.
#pragma once

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QPointF>
#include <functional>

class QPainter;

class TGlyph {
public:
    // What the shapes are painted against.
    struct TUmgebung {
        QPalette Palette;  // its current colour group is the button's state
        QColor Grund;      // the face the picture stands on
        int Strich = 1;    // a one-pixel line, in device pixels
        // The lightest and the darkest pixel of the face under the picture, as
        // the style paints it (often a gradient, lighter than the palette's
        // button colour); both Grund where the face is not known.
        QColor Hell;
        QColor Dunkel;
    };
    // Paints on a grid of the picture's size in logical pixels, its corner at
    // the origin, without antialiasing.
    using TZeichnen = std::function<void(QPainter& maler, const TUmgebung& umgebung)>;

    TGlyph() = default;  // no picture
    TGlyph(int breite, int hoehe, TZeichnen zeichnen);

    bool Leer() const { return !zeichnen_; }
    int Breite() const { return breite_; }
    int Hoehe() const { return hoehe_; }

    // Paints the picture with its corner at a logical point, snapped to the
    // device pixel grid of the painter's device; `hell` and `dunkel` as in
    // TUmgebung (invalid: `grund`).
    void Zeichnen(QPainter& maler, QPointF ecke, const QPalette& palette, const QColor& grund,
                  const QColor& hell = QColor(), const QColor& dunkel = QColor()) const;
    // The picture alone, made at a device pixel ratio on a transparent ground.
    QImage Bild(double verhaeltnis = 1.0, const QPalette& palette = QPalette(),
                const QColor& grund = QColor()) const;

private:
    int breite_ = 0;
    int hoehe_ = 0;
    TZeichnen zeichnen_;
};
