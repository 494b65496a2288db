#include "ui/widgets/TGlyph.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/widgets/Geraetepixel.h"

TGlyph::TGlyph(int breite, int hoehe, TZeichnen zeichnen)
    : breite_(breite), hoehe_(hoehe), zeichnen_(std::move(zeichnen)) {}

void TGlyph::Zeichnen(QPainter& maler, QPointF ecke, const QPalette& palette,
                      const QColor& grund) const {
    if (Leer()) return;
    const double v = GeraetePixel(maler);
    const auto geraet = [v](double logisch) { return static_cast<int>(std::lround(logisch * v)); };
    maler.save();
    // From here on in device pixels: the corner and the size whole pixels, the
    // shapes' grid stretched onto them.
    maler.scale(1.0 / v, 1.0 / v);
    maler.translate(geraet(ecke.x()), geraet(ecke.y()));
    maler.scale(static_cast<double>(std::max(1, geraet(breite_))) / breite_,
                static_cast<double>(std::max(1, geraet(hoehe_))) / hoehe_);
    maler.setRenderHint(QPainter::Antialiasing, false);
    zeichnen_(maler, TUmgebung{palette, grund.isValid() ? grund : palette.color(QPalette::Button),
                               std::max(1, static_cast<int>(std::lround(v)))});
    maler.restore();
}

QImage TGlyph::Bild(double verhaeltnis, const QPalette& palette, const QColor& grund) const {
    const auto geraet = [verhaeltnis](int logisch) {
        return std::max(1, static_cast<int>(std::lround(logisch * verhaeltnis)));
    };
    QImage bild(geraet(std::max(1, breite_)), geraet(std::max(1, hoehe_)),
                QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(verhaeltnis);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    Zeichnen(maler, QPointF(0, 0), palette, grund);
    return bild;
}
