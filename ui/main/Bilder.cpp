#include "ui/main/Bilder.h"

#include <QPainter>
#include <QPolygon>
#include <utility>

#include "ui/widgets/Farbwahl.h"

namespace {

const QColor Cyan(0, 255, 255);
const QColor Dunkelcyan(0, 128, 128);

// A colour of the picture, or a deeper or lighter one where it would vanish
// on the face. Styles paint the face as a gradient around the palette's
// button colour, so a colour that has to move goes as far as a text's
// contrast, and so keeps a mark's contrast over the whole gradient; where the
// face is lighter or darker than the palette says (a dark red button under a
// light gradient), against its lightest and darkest pixel under the picture.
QColor Farbe(const QColor& wunsch, const TGlyph::TUmgebung& u) {
    const auto aufFlaeche = [&u](const QColor& f) {
        return Kontrast(f, u.Hell) >= MarkenKontrast && Kontrast(f, u.Dunkel) >= MarkenKontrast;
    };
    const QColor ersatz = u.Palette.color(QPalette::ButtonText);
    if (Kontrast(wunsch, u.Grund) >= MarkenKontrast && aufFlaeche(wunsch)) return wunsch;
    const QColor bisher = Kontrast(wunsch, u.Grund) >= MarkenKontrast
                              ? wunsch
                              : Abgesetzt(wunsch, u.Grund, TextKontrast, ersatz);
    if (aufFlaeche(bisher)) return bisher;
    if (aufFlaeche(wunsch)) return wunsch;
    for (const double mindest : {TextKontrast, MarkenKontrast}) {
        const QColor f = AbgesetztVonBeiden(wunsch, u.Hell, u.Dunkel, mindest, ersatz);
        if (f.isValid()) return f;
    }
    return bisher;
}

// Lines as wide as a pixel of the grid at any scale.
QPen Stift(const QColor& farbe, const TGlyph::TUmgebung& u) {
    QPen stift(farbe, u.Strich);
    stift.setCosmetic(true);
    stift.setJoinStyle(Qt::MiterJoin);
    return stift;
}

// An arrow pointing right on a 16 x 16 grid; the others are this one turned.
QPolygon PfeilNachRechts() {
    return QPolygon({{1, 5}, {8, 5}, {8, 1}, {14, 7}, {14, 8}, {8, 14}, {8, 10}, {1, 10}});
}

void Pfeil(QPainter& maler, const TGlyph::TUmgebung& u, int drehung) {
    maler.translate(8, 8);
    maler.rotate(drehung);
    maler.translate(-8, -8);
    // The outline carries the shape; the cyan inside may be as light as the face.
    maler.setPen(Stift(Farbe(Qt::black, u), u));
    maler.setBrush(Cyan);
    maler.drawPolygon(PfeilNachRechts());
}

void Dreieck(QPainter& maler, const TGlyph::TUmgebung& u, const QPolygon& ecken,
             const QColor& farbe) {
    const QColor f = Farbe(farbe, u);
    maler.setPen(Stift(f, u));
    maler.setBrush(f);
    maler.drawPolygon(ecken);
}

TGlyph Bild(TGlyph::TZeichnen zeichnen) { return TGlyph(16, 16, std::move(zeichnen)); }

}  // namespace

TGlyph BildZeichnen(TBild bild) {
    using U = TGlyph::TUmgebung;
    switch (bild) {
        case TBild::PfeilRechts:
            return Bild([](QPainter& m, const U& u) { Pfeil(m, u, 0); });
        case TBild::PfeilLinks:
            return Bild([](QPainter& m, const U& u) { Pfeil(m, u, 180); });
        case TBild::PfeilHoch:
            return Bild([](QPainter& m, const U& u) { Pfeil(m, u, 270); });
        case TBild::PfeilRunter:
            return Bild([](QPainter& m, const U& u) { Pfeil(m, u, 90); });
        case TBild::DreieckeAuseinander:
            return Bild([](QPainter& m, const U& u) {
                Dreieck(m, u, QPolygon({{6, 3}, {6, 12}, {1, 7}}), Dunkelcyan);
                Dreieck(m, u, QPolygon({{9, 3}, {9, 12}, {14, 7}}), Dunkelcyan);
            });
        case TBild::DreieckeMitBalken:
            return Bild([](QPainter& m, const U& u) {
                Dreieck(m, u, QPolygon({{7, 0}, {13, 6}, {1, 6}}), Cyan);
                Dreieck(m, u, QPolygon({{7, 15}, {13, 9}, {1, 9}}), Cyan);
                m.fillRect(2, 7, 11, 2, Farbe(Qt::black, u));
            });
        case TBild::Raute:
            return Bild([](QPainter& m, const U& u) {
                m.setPen(Stift(Farbe(Qt::black, u), u));
                m.setBrush(Qt::NoBrush);
                m.drawPolygon(QPolygon({{7, 1}, {14, 8}, {7, 15}, {0, 8}}));
            });
        case TBild::DreieckLinks:
            return Bild([](QPainter& m, const U& u) {
                Dreieck(m, u, QPolygon({{11, 3}, {11, 12}, {5, 7}}), Qt::black);
            });
        case TBild::DreieckRechts:
            return Bild([](QPainter& m, const U& u) {
                Dreieck(m, u, QPolygon({{5, 3}, {5, 12}, {11, 7}}), Qt::black);
            });
    }
    return TGlyph();
}
