#include "ui/widgets/TCalendar.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>

#include "ui/widgets/Ereignisse.h"
#include "ui/widgets/Farbwahl.h"
#include "ui/widgets/Geraetepixel.h"
#include "ui/widgets/Tastenkuerzel.h"
#include "ui/widgets/Texte.h"

namespace {

// One notch of a common mouse wheel.
constexpr int RadRaste = 120;

}  // namespace

TCalendar::TCalendar(QWidget* parent) : QWidget(parent), auswahl_(raster_.Selektiert()) {
    setFocusPolicy(Qt::StrongFocus);
    GroessenBerechnen(devicePixelRatioF());
    SchriftenSetzen();
}

void TCalendar::SchriftenSetzen() {
    texte_.SetSchrift(font());
    QFont fett = font();
    fett.setBold(true);
    fett_.SetSchrift(fett);
}

void TCalendar::SetFeiertage(std::string_view code) {
    raster_.SetFeiertage(code);
    update();
}

QString TCalendar::Feiertag(TDate datum) const {
    const TFeiertagskalender& feiertage = raster_.Feiertage();
    return feiertage.Code().empty() ? QString() : AusUtf8(feiertage.Name(datum));
}

bool TCalendar::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    // A holiday's name where the pointer rests on its day; nothing elsewhere.
    const auto* hilfe = static_cast<QHelpEvent*>(event);
    TZelle zelle;
    const std::string_view name =
        ZelleBei(hilfe->pos(), zelle) ? raster_.FeiertagInZelle(zelle) : std::string_view();
    if (name.empty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(hilfe->globalPos(), AusUtf8(name), this,
                           ZellRechteck(zelle.Spalte, zelle.Zeile));
    }
    return true;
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
    ansage_.DatumGeaendert();
    // A copy, so that a handler may replace OnChange while it runs.
    const auto handler = OnChange;
    if (handler) handler();
}

QRect TCalendar::ZellRechteck(int spalte, int zeile) const {
    return AlsQRect(raster_.Mass().Logisch(raster_.ZellRechteck({spalte, zeile})));
}

QString TCalendar::ZellText(int spalte, int zeile) const {
    return AusUtf8(raster_.ZellText({spalte, zeile}));
}

int TCalendar::SelektierteSpalte() const { return auswahl_.Spalte; }
int TCalendar::SelektierteZeile() const { return auswahl_.Zeile; }

void TCalendar::GroessenBerechnen(double pixelVerhaeltnis) {
    // The whole widget is the client area: no frame is drawn.
    raster_.SetFlaeche(width(), height(), pixelVerhaeltnis);
}

bool TCalendar::ZelleBei(QPointF punkt, TZelle& zelle) const {
    return raster_.ZelleBei(punkt.x(), punkt.y(), zelle);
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
    // Laid out for what is painted on, so that lines and fills meet whole device pixels.
    TGeraetePinsel pinsel(maler);
    GroessenBerechnen(pinsel.Mass().Verhaeltnis());
    if (raster_.SpaltenBreite() <= 0 || raster_.ZeilenHoehe() <= 0) return;

    const TFlaeche auswahl = Auswahl(pal);
    const QColor& auswahlGrund = auswahl.Grund;
    const QColor& auswahlText = auswahl.Text;
    const QColor linie = pal.color(QPalette::Mid);
    const QFontMetrics metrik(font());

    // The few pixels that the division by 7 leaves at the right and bottom
    // edges stay in the window colour.
    for (int i = 1; i < TKalenderRaster::Spalten; ++i) {
        pinsel.Fuellen(raster_.SenkrechteLinie(i), linie);
    }
    for (int i = 1; i < TKalenderRaster::Zeilen; ++i) {
        pinsel.Fuellen(raster_.WaagerechteLinie(i), linie);
    }
    for (int zeile = 0; zeile < TKalenderRaster::Zeilen; ++zeile) {
        for (int spalte = 0; spalte < TKalenderRaster::Spalten; ++spalte) {
            const TZelle zelle{spalte, zeile};
            const bool kopf = zeile == 0;
            const bool selektiert = !kopf && zelle == auswahl_;
            pinsel.Fuellen(
                raster_.ZellRechteck(zelle),
                selektiert ? auswahlGrund : pal.color(kopf ? QPalette::Button : QPalette::Base));
        }
    }
    if (hasFocus() && auswahl_.Zeile >= TKalenderRaster::ErsteWochenzeile) {
        // One device pixel wide, on the selected cell's edge.
        pinsel.Punktrahmen(raster_.ZellRechteck(auswahl_), auswahlText);
    }

    const TGeraetemass& mass = pinsel.Mass();
    const int textHoehe = metrik.height();
    const QPointF aufGrundlinie(0, metrik.ascent());
    // Holidays: bold, in their colour on the cell and on the selection's fill.
    const bool feiertage = !raster_.Feiertage().Code().empty();
    QColor feiertagsFarbe;
    QColor feiertagAufAuswahl;
    QColor feiertagsMarke;
    QColor markeAufAuswahl;
    if (feiertage) {
        feiertagsFarbe = FeiertagsText(pal.color(QPalette::Base), pal.color(QPalette::Text));
        feiertagAufAuswahl = FeiertagsText(auswahlGrund, auswahlText);
        feiertagsMarke = FeiertagsMarke(pal.color(QPalette::Base), pal.color(QPalette::Text));
        markeAufAuswahl = FeiertagsMarke(auswahlGrund, auswahlText);
    }
    bool fettGesetzt = false;
    QColor stiftFarbe;
    for (int zeile = 0; zeile < TKalenderRaster::Zeilen; ++zeile) {
        const bool kopf = zeile == 0;
        for (int spalte = 0; spalte < TKalenderRaster::Spalten; ++spalte) {
            const TZelle zelle{spalte, zeile};
            const int tag = kopf ? 0 : raster_.TagInZelle(zelle);
            if (!kopf && tag == 0) continue;
            const bool feiertag = feiertage && !kopf && !raster_.FeiertagInZelle(zelle).empty();
            if (feiertag != fettGesetzt) {
                fettGesetzt = feiertag;
                maler.setFont(feiertag ? fett_.Schrift() : font());
            }
            const TTextvorrat::TText& text =
                kopf       ? texte_.Kopf((raster_.StartOfWeek() + spalte) % 7 + 1)
                : feiertag ? fett_.Zahl(tag)
                           : texte_.Zahl(tag);
            const TKalenderRaster::TRechteck r = raster_.ZellRechteck(zelle);
            const bool selektiert = !kopf && zelle == auswahl_;
            QColor farbe =
                selektiert ? auswahlText : pal.color(kopf ? QPalette::ButtonText : QPalette::Text);
            // Where the ground leaves a holiday no colour of its own (the
            // selection's fill, a red desktop), a line under it marks it.
            const bool unterstrichen =
                feiertag && (selektiert ? feiertagAufAuswahl == auswahlText
                                        : feiertagsFarbe == pal.color(QPalette::Text));
            if (feiertag) farbe = selektiert ? feiertagAufAuswahl : feiertagsFarbe;
            if (farbe != stiftFarbe) {
                stiftFarbe = farbe;
                maler.setPen(farbe);
            }
            // Centred as in whole pixels: at a ratio of 1 the left edge is the
            // cell's plus (cell width - text width) div 2, the top likewise.
            const QPointF ecke =
                pinsel.Logisch(mass.MittigLinks(r, text.Breite), mass.MittigOben(r, textHoehe));
            // Cut to its cell only where it does not fit: a clip costs as much
            // as the text.
            const bool passt =
                mass.Geraet(text.Breite) <= r.Breite && mass.Geraet(textHoehe) <= r.Hoehe;
            if (!passt) maler.setClipRect(pinsel.Logisch(r));
            // Drawn, not as the static text: at a fractional ratio that would
            // smooth the strokes onto other device pixels than before.
            maler.drawText(ecke + aufGrundlinie, text.Text.text());
            if (!passt) maler.setClipping(false);
            if (unterstrichen) {
                const TKalenderRaster::TRechteck strich{
                    mass.MittigLinks(r, text.Breite),
                    mass.MittigOben(r, textHoehe) + mass.Geraet(metrik.ascent() + 1),
                    mass.Geraet(text.Breite), pinsel.Strich()};
                if (strich.Oben + strich.Hoehe <= r.Oben + r.Hoehe) {
                    pinsel.Fuellen(strich, selektiert ? markeAufAuswahl : feiertagsMarke);
                }
            }
        }
    }
}

void TCalendar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    GroessenBerechnen(devicePixelRatioF());
    update();
}

void TCalendar::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A new palette or style, or a screen of another pixel ratio: painted anew.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) update();
    if (event->type() == QEvent::FontChange) SchriftenSetzen();
}

void TCalendar::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) return;
    TZelle zelle;
    ziehen_ =
        ZelleBei(event->position(), zelle) && zelle.Zeile >= TKalenderRaster::ErsteWochenzeile;
    if (ziehen_) Auswaehlen(zelle);
}

void TCalendar::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (!ziehen_ || !(event->buttons() & Qt::LeftButton)) return;
    TZelle zelle;
    if (ZelleBei(event->position(), zelle)) Auswaehlen(zelle);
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
    // The Menu key and Shift+F10 open the context menu at the selected day,
    // as a right click there does.
    if (KontextmenueTaste(*this, ZellRechteck(auswahl_.Spalte, auswahl_.Zeile).center(), *event)) {
        return;
    }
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
    KontextmenueOeffnen(*PopupMenu, *event);
}

void TCalendar::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();  // the focus rectangle
    ansage_.FokusErhalten();
}

void TCalendar::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}
