#include "ui/widgets/TCalendar.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWheelEvent>
#include <algorithm>
#include "ui/widgets/Ereignisse.h"
#include "ui/widgets/Texte.h"

namespace {

// One notch of a common mouse wheel.
constexpr int RadRaste = 120;

}  // namespace

TCalendar::TCalendar(QWidget* parent) : QWidget(parent), auswahl_(raster_.Selektiert()) {
    setFocusPolicy(Qt::StrongFocus);
    GroessenBerechnen();
}

TDate TCalendar::CalendarDate() const { return raster_.Datum(); }
int TCalendar::Year() const { return raster_.Year(); }
int TCalendar::Month() const { return raster_.Month(); }
int TCalendar::Day() const { return raster_.Day(); }

void TCalendar::SetYear(int value) {
    if (raster_.SetYear(value)) Geaendert();
}

void TCalendar::SetMonth(int value) {
    if (raster_.SetMonth(value)) Geaendert();
}

void TCalendar::SetDay(int value) {
    if (raster_.SetDay(value)) Geaendert();
}

void TCalendar::PrevMonth() {
    raster_.MonatSchritt(-1);
    Geaendert();
}

void TCalendar::NextMonth() {
    raster_.MonatSchritt(+1);
    Geaendert();
}

int TCalendar::StartOfWeek() const { return raster_.StartOfWeek(); }

void TCalendar::SetStartOfWeek(int start) {
    raster_.SetStartOfWeek(start);
    // The date stays; only its cell moves.
    auswahl_ = raster_.Selektiert();
    update();
}

void TCalendar::Geaendert() {
    UseCurrentDate = false;
    auswahl_ = raster_.Selektiert();
    update();
    melder_.Melden();
    // A copy, so that a handler may replace OnChange while it runs.
    const auto handler = OnChange;
    if (handler) handler();
}

QRect TCalendar::ZellRechteck(int spalte, int zeile) const {
    return QRect(spalte * (spaltenBreite_ + gitterlinienBreite_),
                 zeile * (zeilenHoehe_ + gitterlinienBreite_), spaltenBreite_, zeilenHoehe_);
}

QString TCalendar::ZellText(int spalte, int zeile) const {
    return AusUtf8(raster_.ZellText({spalte, zeile}));
}

int TCalendar::SelektierteSpalte() const { return auswahl_.Spalte; }
int TCalendar::SelektierteZeile() const { return auswahl_.Zeile; }

void TCalendar::GroessenBerechnen() {
    // The whole widget is the client area: no frame is drawn.
    const int senkrechte = (TKalenderRaster::Spalten - 1) * gitterlinienBreite_;
    const int waagerechte = (TKalenderRaster::Zeilen - 1) * gitterlinienBreite_;
    spaltenBreite_ = std::max(0, (width() - senkrechte) / TKalenderRaster::Spalten);
    zeilenHoehe_ = std::max(0, (height() - waagerechte) / TKalenderRaster::Zeilen);
}

bool TCalendar::ZelleBei(QPoint punkt, TZelle& zelle) const {
    const int schrittX = spaltenBreite_ + gitterlinienBreite_;
    const int schrittY = zeilenHoehe_ + gitterlinienBreite_;
    if (spaltenBreite_ <= 0 || zeilenHoehe_ <= 0 || punkt.x() < 0 || punkt.y() < 0) return false;
    // A grid line counts to the cell before it.
    const int spalte = punkt.x() / schrittX;
    const int zeile = punkt.y() / schrittY;
    if (spalte >= TKalenderRaster::Spalten || zeile >= TKalenderRaster::Zeilen) return false;
    zelle = {spalte, zeile};
    return true;
}

bool TCalendar::Auswaehlen(TZelle zelle) {
    if (ReadOnly || raster_.TagInZelle(zelle) == 0) return false;
    if (zelle != auswahl_) {
        auswahl_ = zelle;
        update();
    }
    return true;
}

void TCalendar::TagAusAuswahl() {
    const int tag = raster_.TagInZelle(auswahl_);
    if (tag != 0) HandlerAusfuehren([&] { SetDay(tag); });
}

void TCalendar::paintEvent(QPaintEvent* /*event*/) {
    QPainter maler(this);
    const QPalette& pal = palette();
    maler.fillRect(rect(), pal.color(QPalette::Base));
    if (spaltenBreite_ <= 0 || zeilenHoehe_ <= 0) return;

    // The lines between the cells; the few pixels that the division by 7
    // leaves at the right and bottom edges stay in the window colour.
    const int gesamtBreite = TKalenderRaster::Spalten * spaltenBreite_ +
                             (TKalenderRaster::Spalten - 1) * gitterlinienBreite_;
    const int gesamtHoehe = TKalenderRaster::Zeilen * zeilenHoehe_ +
                            (TKalenderRaster::Zeilen - 1) * gitterlinienBreite_;
    const QColor linie = pal.color(QPalette::Mid);
    for (int i = 1; i < TKalenderRaster::Spalten; ++i) {
        maler.fillRect(ZellRechteck(i, 0).left() - gitterlinienBreite_, 0, gitterlinienBreite_,
                       gesamtHoehe, linie);
    }
    for (int i = 1; i < TKalenderRaster::Zeilen; ++i) {
        maler.fillRect(0, ZellRechteck(0, i).top() - gitterlinienBreite_, gesamtBreite,
                       gitterlinienBreite_, linie);
    }

    const QFontMetrics metrik(font());
    for (int zeile = 0; zeile < TKalenderRaster::Zeilen; ++zeile) {
        for (int spalte = 0; spalte < TKalenderRaster::Spalten; ++spalte) {
            const QRect zelle = ZellRechteck(spalte, zeile);
            const bool kopf = zeile == 0;
            const bool selektiert = !kopf && TZelle{spalte, zeile} == auswahl_;
            QColor grund = pal.color(kopf ? QPalette::Button : QPalette::Base);
            QColor schrift = pal.color(kopf ? QPalette::ButtonText : QPalette::Text);
            if (selektiert) {
                grund = pal.color(QPalette::Highlight);
                schrift = pal.color(QPalette::HighlightedText);
            }
            maler.fillRect(zelle, grund);

            const QString text = ZellText(spalte, zeile);
            if (!text.isEmpty()) {
                const int links =
                    zelle.left() + (zelle.width() - metrik.horizontalAdvance(text)) / 2;
                const int oben = zelle.top() + (zelle.height() - metrik.height()) / 2;
                maler.save();
                maler.setClipRect(zelle);
                maler.setPen(schrift);
                maler.drawText(links, oben + metrik.ascent(), text);
                maler.restore();
            }
            if (selektiert && hasFocus()) {
                maler.save();
                QPen stift(schrift);
                stift.setStyle(Qt::DotLine);
                maler.setPen(stift);
                maler.setBrush(Qt::NoBrush);
                maler.drawRect(zelle.adjusted(0, 0, -1, -1));
                maler.restore();
            }
        }
    }
}

void TCalendar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    GroessenBerechnen();
    update();
}

void TCalendar::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) return;
    TZelle zelle;
    ziehen_ = ZelleBei(event->position().toPoint(), zelle) &&
              zelle.Zeile >= TKalenderRaster::ErsteWochenzeile;
    if (ziehen_) Auswaehlen(zelle);
}

void TCalendar::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (!ziehen_ || !(event->buttons() & Qt::LeftButton)) return;
    TZelle zelle;
    if (ZelleBei(event->position().toPoint(), zelle)) Auswaehlen(zelle);
}

void TCalendar::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) return;
    ziehen_ = false;
    TagAusAuswahl();
}

void TCalendar::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click arrives here instead of as a press. It
    // selects nothing and starts no drag; the release after it finds the
    // selection on the date's cell and so changes nothing.
    event->accept();
    ziehen_ = false;
}

void TCalendar::keyPressEvent(QKeyEvent* event) {
    using TZug = TKalenderRaster::TZug;
    const bool strg = event->modifiers() & Qt::ControlModifier;
    TZug zug;
    switch (event->key()) {
        case Qt::Key_Left:
            zug = TZug::Links;
            break;
        case Qt::Key_Right:
            zug = TZug::Rechts;
            break;
        case Qt::Key_Up:
            zug = TZug::Hoch;
            break;
        case Qt::Key_Down:
            zug = TZug::Runter;
            break;
        case Qt::Key_Home:
            zug = strg ? TZug::Anfang : TZug::Zeilenanfang;
            break;
        case Qt::Key_End:
            zug = strg ? TZug::Ende : TZug::Zeilenende;
            break;
        case Qt::Key_PageUp:
            zug = TZug::SeiteHoch;
            break;
        case Qt::Key_PageDown:
            zug = TZug::SeiteRunter;
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
    Auswaehlen(raster_.Zug(auswahl_, zug));
    TagAusAuswahl();
}

void TCalendar::wheelEvent(QWheelEvent* event) {
    const int drehung = event->angleDelta().y();
    if (drehung == 0) {
        event->ignore();
        return;
    }
    event->accept();
    // A turn away from the user is negative rows (up). Fine-grained wheels send
    // parts of a notch; they count once a whole notch is together.
    // More than the grid's height at once ends at the edge anyway.
    const int grenze = TKalenderRaster::Zeilen * RadRaste;
    radRest_ = std::clamp(radRest_ + std::clamp(drehung, -grenze, grenze), -grenze, grenze);
    while (radRest_ >= RadRaste || radRest_ <= -RadRaste) {
        const int zeilen = radRest_ > 0 ? -1 : 1;
        radRest_ += zeilen * RadRaste;
        Auswaehlen(raster_.Rad(auswahl_, zeilen));
        TagAusAuswahl();
    }
}

void TCalendar::contextMenuEvent(QContextMenuEvent* event) {
    if (PopupMenu == nullptr) {
        QWidget::contextMenuEvent(event);
        return;
    }
    event->accept();
    PopupMenu->popup(event->globalPos());
}

void TCalendar::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();  // the focus rectangle
    melder_.FokusMelden();
}

void TCalendar::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}
