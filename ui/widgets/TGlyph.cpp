#include "ui/widgets/TGlyph.h"

#include <QPainter>
#include <algorithm>
#include <utility>

#include "ui/widgets/Geraetepixel.h"

TGlyph::TGlyph(int breite, int hoehe, TZeichnen zeichnen)
    : breite_(breite), hoehe_(hoehe), zeichnen_(std::move(zeichnen)) {}

void TGlyph::Zeichnen(QPainter& maler, QPointF ecke, const QPalette& palette, const QColor& grund,
                      const QColor& hell, const QColor& dunkel) const {
    if (Leer()) return;
    const TGeraetemass mass(GeraetePixel(maler));
    maler.save();
    // From here on in device pixels: the corner and the size whole pixels, the
    // shapes' grid stretched onto them.
    maler.scale(1.0 / mass.Verhaeltnis(), 1.0 / mass.Verhaeltnis());
    maler.translate(mass.Geraet(ecke.x()), mass.Geraet(ecke.y()));
    maler.scale(static_cast<double>(mass.Strich(breite_)) / breite_,
                static_cast<double>(mass.Strich(hoehe_)) / hoehe_);
    maler.setRenderHint(QPainter::Antialiasing, false);
    const QColor flaeche = grund.isValid() ? grund : palette.color(QPalette::Button);
    zeichnen_(maler, TUmgebung{palette, flaeche, mass.Strich(), hell.isValid() ? hell : flaeche,
                               dunkel.isValid() ? dunkel : flaeche});
    maler.restore();
}

QImage TGlyph::Bild(double verhaeltnis, const QPalette& palette, const QColor& grund) const {
    const TGeraetemass mass(verhaeltnis);
    QImage bild(mass.Strich(std::max(1, breite_)), mass.Strich(std::max(1, hoehe_)),
                QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(verhaeltnis);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    Zeichnen(maler, QPointF(0, 0), palette, grund);
    return bild;
}
