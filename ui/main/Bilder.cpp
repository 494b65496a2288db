#include "ui/main/Bilder.h"

#include <QPainter>
#include <QPolygon>

namespace {

const QColor Cyan(0, 255, 255);
const QColor Dunkelcyan(0, 128, 128);

// An arrow pointing right on a 16 x 16 grid; the others are this one turned.
QPolygon PfeilNachRechts() {
    return QPolygon({{1, 5}, {8, 5}, {8, 1}, {14, 7}, {14, 8}, {8, 14}, {8, 10}, {1, 10}});
}

void Pfeil(QPainter& maler, int drehung) {
    maler.translate(8, 8);
    maler.rotate(drehung);
    maler.translate(-8, -8);
    maler.setPen(Qt::black);
    maler.setBrush(Cyan);
    maler.drawPolygon(PfeilNachRechts());
}

void Dreieck(QPainter& maler, const QPolygon& ecken, const QColor& fuellung, const QColor& rand) {
    maler.setPen(rand);
    maler.setBrush(fuellung);
    maler.drawPolygon(ecken);
}

}  // namespace

QPixmap BildZeichnen(TBild bild) {
    QPixmap bitmap(16, 16);
    bitmap.fill(Qt::transparent);
    QPainter maler(&bitmap);
    maler.setRenderHint(QPainter::Antialiasing, false);
    switch (bild) {
        case TBild::PfeilRechts:
            Pfeil(maler, 0);
            break;
        case TBild::PfeilLinks:
            Pfeil(maler, 180);
            break;
        case TBild::PfeilHoch:
            Pfeil(maler, 270);
            break;
        case TBild::PfeilRunter:
            Pfeil(maler, 90);
            break;
        case TBild::DreieckeAuseinander:
            Dreieck(maler, QPolygon({{6, 3}, {6, 12}, {1, 7}}), Dunkelcyan, Dunkelcyan);
            Dreieck(maler, QPolygon({{9, 3}, {9, 12}, {14, 7}}), Dunkelcyan, Dunkelcyan);
            break;
        case TBild::DreieckeMitBalken:
            Dreieck(maler, QPolygon({{7, 0}, {13, 6}, {1, 6}}), Cyan, Cyan);
            Dreieck(maler, QPolygon({{7, 15}, {13, 9}, {1, 9}}), Cyan, Cyan);
            maler.fillRect(2, 7, 11, 2, Qt::black);
            break;
        case TBild::Raute:
            maler.setPen(Qt::black);
            maler.setBrush(Qt::NoBrush);
            maler.drawPolygon(QPolygon({{7, 1}, {14, 8}, {7, 15}, {0, 8}}));
            break;
        case TBild::DreieckLinks:
            Dreieck(maler, QPolygon({{11, 3}, {11, 12}, {5, 7}}), Qt::black, Qt::black);
            break;
        case TBild::DreieckRechts:
            Dreieck(maler, QPolygon({{5, 3}, {5, 12}, {11, 7}}), Qt::black, Qt::black);
            break;
    }
    return bitmap;
}
