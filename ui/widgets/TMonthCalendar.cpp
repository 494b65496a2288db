#include "ui/widgets/TMonthCalendar.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>
#include <QResizeEvent>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "ui/widgets/Ereignisse.h"
#include "ui/widgets/Farbwahl.h"
#include "ui/widgets/Geraetepixel.h"
#include "ui/widgets/Tastenkuerzel.h"
#include "ui/widgets/Texte.h"

namespace {

using TRaster = TMonatsKalenderRaster;

// A check of the clock at least this often, so that a clock set by hand or a
// machine waking from sleep is noticed soon.
constexpr int LaengsteWartezeit = 10 * 60 * 1000;

// The cell of the selected day where it is shown (not as a grey neighbour
// day), in device pixels; empty when no month shows it.
TRechteck AuswahlRechteck(const TRaster& raster) {
    int i = 0;
    int zeile = 0;
    int spalte = 0;
    if (!raster.ZelleVon(raster.Auswahl(), i, zeile, spalte)) return {};
    return raster.ZellRechteck(i, zeile, spalte);
}

// A device rectangle of the model in the widget's logical pixels.
QRect Logisch(const TRaster& raster, const TRechteck& geraet) {
    return AlsQRect(raster.Mass().Logisch(geraet));
}

bool Schneiden(const TRechteck& a, const TRechteck& b) {
    return AlsQRect(a).intersects(AlsQRect(b));
}

// The frame that marks today, in the cell and in the today line; on a ground
// where it would not stand out it is moved toward the text colour.
const QColor HeuteFarbe(192, 0, 0);

}  // namespace

TMonthCalendar::TMonthCalendar(QWidget* parent) : TMonthCalendar(parent, nullptr) {}

TMonthCalendar::TMonthCalendar(QWidget* parent, const QFont& schrift)
    : TMonthCalendar(parent, &schrift) {}

TMonthCalendar::TMonthCalendar(QWidget* parent, const QFont* schrift)
    : QWidget(parent), raster_(HeutigesDatum(), HeutigesDatum(), Wochenregel()) {
    if (schrift != nullptr) setFont(*schrift);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    mitternacht_.setSingleShot(true);
    // A coarse timer may fire several percent early, hours before midnight.
    mitternacht_.setTimerType(Qt::PreciseTimer);
    connect(&mitternacht_, &QTimer::timeout, this, [this] { HeuteAktualisieren(); });
    MasseBerechnen();
    gebaut_ = true;
    WeckerStellen();
}

TDate TMonthCalendar::Date() const { return raster_.Auswahl(); }

void TMonthCalendar::SetFeiertage(std::string_view code) {
    raster_.SetFeiertage(code);
    update();
}

bool TMonthCalendar::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    // A holiday's name where the pointer rests on its day; nothing elsewhere.
    const auto* hilfe = static_cast<QHelpEvent*>(event);
    const TRaster::TTreffer t = raster_.Treffer(hilfe->pos().x(), hilfe->pos().y());
    const std::string_view name =
        t.Art == TRaster::TArt::Tag ? raster_.Feiertag(t.Datum) : std::string_view();
    if (name.empty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(hilfe->globalPos(), AusUtf8(name), this);
    }
    return true;
}

void TMonthCalendar::SetDate(TDate datum) {
    raster_.Auswaehlen(datum);
    AuswahlFreilegen();
    update();
    ansage_.DatumGeaendert();
}

void TMonthCalendar::SetWeekNumbers(bool an) {
    raster_.SetWochennummern(an);
    update();
}

bool TMonthCalendar::WeekNumbers() const { return raster_.Wochennummern(); }

void TMonthCalendar::SetTitleBackColor(const QColor& farbe) {
    titelFarbe_ = farbe;
    update();
}

QColor TMonthCalendar::TitleBackColor() const {
    return titelFarbe_.isValid() ? titelFarbe_ : palette().color(QPalette::Highlight);
}

TFlaeche TMonthCalendar::Titel() const {
    const QPalette& pal = palette();
    return Hervorgehoben(TitleBackColor(), pal.color(QPalette::HighlightedText),
                         pal.color(QPalette::Base));
}

TMonthCalendar::THeuteRahmen TMonthCalendar::HeuteRahmen(bool aufAuswahl) const {
    const QPalette& pal = palette();
    const QColor grund = pal.color(QPalette::Base);
    const QColor text = pal.color(QPalette::Text);
    const QColor aufGrund = Abgesetzt(HeuteFarbe, grund, MarkenKontrast, text);
    if (!aufAuswahl) return {aufGrund, {}};
    const TFlaeche auswahl = Auswahl(pal);
    const QColor beide = AbgesetztVonBeiden(HeuteFarbe, grund, auswahl.Grund, MarkenKontrast, text);
    if (beide.isValid()) return {beide, {}};
    // The edge inside stands out from the fill, and from the outer edge where
    // it can.
    QColor innen =
        AbgesetztVonBeiden(HeuteFarbe, auswahl.Grund, aufGrund, MarkenKontrast, auswahl.Text);
    if (!innen.isValid())
        innen = Abgesetzt(HeuteFarbe, auswahl.Grund, MarkenKontrast, auswahl.Text);
    return {aufGrund, innen};
}

QColor TMonthCalendar::HeuteRahmenFarbe() const {
    return HeuteRahmen(raster_.Heute() == raster_.Auswahl()).Aussen;
}

void TMonthCalendar::SetWochenregel(const TWochenregel& regel) {
    eigeneRegel_ = true;
    RegelAnwenden(regel);
}

void TMonthCalendar::RegelAnwenden(const TWochenregel& regel) {
    raster_.SetWochenregel(regel);
    // The selection stays; the months are laid out anew.
    raster_.Auswaehlen(raster_.Auswahl());
    update();
}

TDate TMonthCalendar::Heute() const { return raster_.Heute(); }

void TMonthCalendar::HeuteAktualisieren() {
    const TDate heute = HeutigesDatum();
    if (heute != raster_.Heute()) {
        raster_.SetHeute(heute);
        update();
    }
    WeckerStellen();
}

QString TMonthCalendar::HeuteZeile() const {
    return QStringLiteral("Heute: ") + AusUtf8(DatumZuText(raster_.Heute()));
}

void TMonthCalendar::WeckerStellen() {
    const TLokaleZeit z = UhrLesen();
    const int vergangen = ((z.Stunde * 60 + z.Minute) * 60 + z.Sekunde) * 1000 + z.Millisekunde;
    // A little after midnight, so that the clock reads the new day.
    const int bisMitternacht = std::max(0, 24 * 60 * 60 * 1000 - vergangen) + 20;
    mitternacht_.start(std::min(bisMitternacht, LaengsteWartezeit));
}

void TMonthCalendar::MasseBerechnen() {
    const QFontMetrics metrik(font());
    QFont fett = font();
    fett.setBold(true);
    const QFontMetrics fettMetrik(fett);
    const int h = metrik.height();

    int breiteste = metrik.horizontalAdvance(QStringLiteral("00"));
    for (int t = 1; t <= 7; ++t) {
        breiteste = std::max(
            breiteste, metrik.horizontalAdvance(AusUtf8(Datumseinstellungen().KurzeTagesnamen[t])));
    }
    texte_.SetSchrift(font());
    fett_.SetSchrift(fett);
    TRaster::TMasse m;
    m.ZellBreite = breiteste + std::max(6, h / 2);
    m.ZellHoehe = h + std::max(2, h / 5);
    m.TitelHoehe = fettMetrik.height() + std::max(6, h / 2);
    m.KopfHoehe = h + 3;
    m.HeuteHoehe = h + std::max(6, h / 2);
    m.Abstand = std::max(8, m.ZellBreite / 2);
    m.Rand = 4;
    raster_.SetMasse(m);
    update();
}

QSize TMonthCalendar::sizeHint() const {
    const TRaster::TMasse& m = raster_.Masse();
    return QSize(raster_.MonatsBreite() + 2 * m.Rand,
                 raster_.MonatsHoehe() + m.HeuteHoehe + 2 * m.Rand);
}

void TMonthCalendar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    raster_.SetGroesse(width(), height());
    raster_.SetPixelVerhaeltnis(devicePixelRatioF());
    AuswahlFreilegen();
}

void TMonthCalendar::AuswahlFreilegen() {
    if (Ueberdeckung == nullptr || !Ueberdeckung->isVisible()) return;
    const QRect decke(mapFromGlobal(Ueberdeckung->mapToGlobal(QPoint(0, 0))), Ueberdeckung->size());
    const auto frei = [&] {
        const QRect zelle = Logisch(raster_, AuswahlRechteck(raster_));
        return !zelle.isEmpty() && !zelle.intersects(decke);
    };
    if (frei()) return;
    // One month further each way in turn, later places first; back where it
    // was when no place is free.
    const int anfang = raster_.ErsterMonatsIndex();
    for (int weite = 1; weite < raster_.Anzahl(); ++weite) {
        for (const int richtung : {-1, 1}) {
            raster_.Blaettern(richtung * weite);
            if (frei()) {
                update();
                return;
            }
            raster_.Blaettern(anfang - raster_.ErsterMonatsIndex());
        }
    }
}

void TMonthCalendar::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange && gebaut_) MasseBerechnen();
    if (event->type() == QEvent::LocaleChange) {
        // The application has read the locale again (LocaleLesen): the week
        // rule, unless one was set, and the weekday names' widths follow it.
        if (!eigeneRegel_) RegelAnwenden(Wochenregel());
        MasseBerechnen();
    }
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) update();
}

void TMonthCalendar::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    HeuteAktualisieren();
}

struct TMonthCalendar::TMalzeug {
    QPainter& Maler;
    TGeraetePinsel Pinsel;
    TRechteck Bereich;  // what is to be painted, in device pixels
    QFont Fett;
    QFontMetrics FettMetrik;
    int TextOben;  // a number's top below its cell's
    QColor Text;
    QColor Grau;
    TFlaeche Titel;
    QColor Linie;
    TFlaeche Auswahl;
    THeuteRahmen Heute;         // on the cell
    THeuteRahmen HeuteAuswahl;  // on the cell while it is selected
    bool Feiertage = false;     // a choice of holidays is made
    QColor Feiertag;            // a holiday's number on its cell
    QColor FeiertagAuswahl;     // on the selection's fill
    QColor FeiertagMarke;       // a line under it where it has no colour of its own
    QColor MarkeAuswahl;        // the same on the selection's fill
};

void TMonthCalendar::paintEvent(QPaintEvent* event) {
    QPainter maler(this);
    const QPalette& pal = palette();
    maler.fillRect(event->rect(), pal.color(QPalette::Base));
    TGeraetePinsel pinsel(maler);
    // The rectangles for what is painted on: the screen, or an image grabbed.
    raster_.SetPixelVerhaeltnis(pinsel.Mass().Verhaeltnis());
    QFont fett = font();
    fett.setBold(true);
    TMalzeug z{maler,
               pinsel,
               raster_.Mass().Geraet(AlsRechteck(event->rect())),
               fett,
               QFontMetrics(fett),
               (raster_.Masse().ZellHoehe - QFontMetrics(font()).height()) / 2,
               pal.color(QPalette::Text),
               GrauText(pal),
               Titel(),
               pal.color(QPalette::Mid),
               Auswahl(pal),
               HeuteRahmen(false),
               HeuteRahmen(true),
               false,
               {},
               {},
               {},
               {}};
    if (!raster_.Feiertage().Code().empty()) {
        z.Feiertage = true;
        z.Feiertag = FeiertagsText(pal.color(QPalette::Base), z.Text);
        z.FeiertagAuswahl = FeiertagsText(z.Auswahl.Grund, z.Auswahl.Text);
        z.FeiertagMarke = FeiertagsMarke(pal.color(QPalette::Base), z.Text);
        z.MarkeAuswahl = FeiertagsMarke(z.Auswahl.Grund, z.Auswahl.Text);
    }

    for (int i = 0; i < raster_.Anzahl(); ++i) {
        if (!Schneiden(raster_.MonatsRechteck(i), z.Bereich)) continue;
        TitelMalen(z, i);
        TageMalen(z, i);
    }
    HeuteZeileMalen(z);
}

// The band with month name and year; in the top row's outer months the arrow.
void TMonthCalendar::TitelMalen(TMalzeug& z, int i) const {
    const TRechteck titel = raster_.TitelRechteck(i);
    z.Pinsel.Fuellen(titel, z.Titel.Grund);
    const TRaster::TMonat mj = raster_.Monat(i);
    const QString text = AusUtf8(Datumseinstellungen().LangeMonatsnamen[mj.Monat]) +
                         QLatin1Char(' ') + QString::number(mj.Jahr);
    z.Maler.setFont(z.Fett);
    z.Maler.setPen(z.Titel.Text);
    const QRect l = Logisch(raster_, titel);
    z.Maler.drawText(l.left() + (l.width() - z.FettMetrik.horizontalAdvance(text)) / 2,
                     l.top() + (l.height() - z.FettMetrik.height()) / 2 + z.FettMetrik.ascent(),
                     text);
    z.Maler.setFont(font());

    for (const bool vor : {false, true}) {
        if (i != (vor ? raster_.Spalten() - 1 : 0)) continue;
        const QRect p = Logisch(raster_, raster_.PfeilRechteck(vor));
        if (p.isEmpty()) continue;
        const int s = std::max(3, p.height() / 4);
        const QPoint mitte = p.center();
        QPolygon dreieck;
        if (vor) {
            dreieck << QPoint(mitte.x() - s / 2, mitte.y() - s)
                    << QPoint(mitte.x() + s / 2 + 1, mitte.y())
                    << QPoint(mitte.x() - s / 2, mitte.y() + s);
        } else {
            dreieck << QPoint(mitte.x() + s / 2, mitte.y() - s)
                    << QPoint(mitte.x() - s / 2 - 1, mitte.y())
                    << QPoint(mitte.x() + s / 2, mitte.y() + s);
        }
        z.Maler.setPen(Qt::NoPen);
        z.Maler.setBrush(z.Titel.Text);
        z.Maler.drawPolygon(dreieck);
        z.Maler.setBrush(Qt::NoBrush);
    }
}

// The weekday names with the line under them, the week numbers with the line
// beside them, and the days: the selected one filled, today framed.
void TMonthCalendar::TageMalen(TMalzeug& z, int i) const {
    // Texts are placed in logical pixels, by their top edge.
    const auto zeichnen = [&](const TRechteck& r, const TTextvorrat::TText& text) {
        const QRect l = Logisch(raster_, r);
        z.Maler.drawStaticText(l.left() + (l.width() - text.Breite) / 2, l.top() + z.TextOben,
                               text.Text);
    };
    z.Maler.setPen(z.Text);
    for (int spalte = 0; spalte < TRaster::Tagesspalten; ++spalte) {
        const int tag = raster_.WochentagInSpalte(spalte);
        zeichnen(raster_.KopfRechteck(i, spalte), texte_.Kopf(tag));
    }
    z.Pinsel.Fuellen(raster_.KopfLinie(i), z.Linie);

    if (raster_.Wochennummern()) {
        z.Pinsel.Fuellen(raster_.WochenLinie(i), z.Linie);
        // In the text colour, so that they stand apart from the grey days.
        for (int zeile = 0; zeile < TRaster::Wochenzeilen; ++zeile) {
            const int w = raster_.Woche(i, zeile);
            if (w > 0) zeichnen(raster_.WochenRechteck(i, zeile), texte_.Zahl(w));
        }
    }

    const TDate auswahl = raster_.Auswahl();
    const TDate heute = raster_.Heute();
    const bool fokus = hasFocus();
    QColor stiftFarbe = z.Text;
    for (int zeile = 0; zeile < TRaster::Wochenzeilen; ++zeile) {
        for (int spalte = 0; spalte < TRaster::Tagesspalten; ++spalte) {
            const TRaster::TTagZelle zelle = raster_.Zelle(i, zeile, spalte);
            if (!zelle.Belegt) continue;
            const TRechteck r = raster_.ZellRechteck(i, zeile, spalte);
            const bool ausgewaehlt = zelle.Datum == auswahl && !zelle.Grau;
            // Marked in its own month; a grey day is marked where its month is shown.
            const bool feiertag =
                z.Feiertage && !zelle.Grau && !raster_.Feiertag(zelle.Datum).empty();
            QColor farbe = zelle.Grau ? z.Grau : z.Text;
            if (ausgewaehlt) {
                z.Pinsel.Fuellen(r, z.Auswahl.Grund);
                farbe = z.Auswahl.Text;
            }
            if (feiertag) farbe = ausgewaehlt ? z.FeiertagAuswahl : z.Feiertag;
            if (farbe != stiftFarbe) {
                stiftFarbe = farbe;
                z.Maler.setPen(farbe);
            }
            if (feiertag) {
                const TTextvorrat::TText& zahl = fett_.Zahl(zelle.Tag);
                z.Maler.setFont(z.Fett);
                zeichnen(r, zahl);
                z.Maler.setFont(font());
                // Where the ground leaves it no colour of its own (the
                // selection's fill, a red desktop), a line under it marks it.
                if (farbe == (ausgewaehlt ? z.Auswahl.Text : z.Text)) {
                    const TGeraetemass& m = raster_.Mass();
                    const QRect l = Logisch(raster_, r);
                    const TRechteck linie{
                        m.Geraet(l.left() + (l.width() - zahl.Breite) / 2),
                        m.Geraet(l.top() + z.TextOben + z.FettMetrik.ascent() + 1),
                        m.Geraet(zahl.Breite), z.Pinsel.Strich()};
                    if (linie.Oben + linie.Hoehe <= r.Oben + r.Hoehe) {
                        z.Pinsel.Fuellen(linie, ausgewaehlt ? z.MarkeAuswahl : z.FeiertagMarke);
                    }
                }
            } else {
                zeichnen(r, texte_.Zahl(zelle.Tag));
            }
            // On the same device pixels as the fill, so the fill never shows
            // outside the frame; a second edge inside it where the fill needs one.
            const int s = z.Pinsel.Strich();
            int rahmen = 0;
            if (zelle.Datum == heute && !zelle.Grau) {
                const THeuteRahmen& farben = ausgewaehlt ? z.HeuteAuswahl : z.Heute;
                z.Pinsel.Rahmen(r, s, farben.Aussen);
                rahmen = s;
                if (farben.Innen.isValid()) {
                    z.Pinsel.Rahmen({r.Links + s, r.Oben + s, r.Breite - 2 * s, r.Hoehe - 2 * s}, s,
                                    farben.Innen);
                    rahmen = 2 * s;
                }
            }
            if (ausgewaehlt && fokus) {
                const int d = std::max(s, rahmen);
                z.Pinsel.Punktrahmen({r.Links + d, r.Oben + d, r.Breite - 2 * d, r.Hoehe - 2 * d},
                                     z.Auswahl.Text);
            }
        }
    }
}

// The line at the bottom: the today mark, then "Heute: " and the date.
void TMonthCalendar::HeuteZeileMalen(TMalzeug& z) const {
    const TRechteck zeile = raster_.HeuteRechteck();
    if (zeile.Hoehe <= 0 || !Schneiden(zeile, z.Bereich)) return;
    const TRechteck marke = raster_.HeuteMarke();
    z.Pinsel.Rahmen(marke, z.Pinsel.Strich(), z.Heute.Aussen);
    z.Maler.setFont(z.Fett);
    z.Maler.setPen(z.Text);
    const QRect l = Logisch(raster_, zeile);
    z.Maler.drawText(Logisch(raster_, marke).right() + 6,
                     l.top() + (l.height() - z.FettMetrik.height()) / 2 + z.FettMetrik.ascent(),
                     HeuteZeile());
    z.Maler.setFont(font());
}

void TMonthCalendar::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) return;
    gedrueckt_ = true;
    const QPoint p = event->position().toPoint();
    const TRaster::TTreffer t = raster_.Treffer(p.x(), p.y());
    // The arrows act at once, as a scroll bar's do.
    if (t.Art == TRaster::TArt::Zurueck || t.Art == TRaster::TArt::Vor) {
        if (raster_.Blaettern(t.Art == TRaster::TArt::Vor ? 1 : -1)) update();
    }
}

void TMonthCalendar::wheelEvent(QWheelEvent* event) {
    event->accept();
    // One month per notch (120 eighths of a degree), as one arrow click; a
    // wheel that turns in smaller steps adds them up. Turned away from the
    // user, the view goes back.
    radRest_ += event->angleDelta().y();
    const int monate = -(radRest_ / 120);
    radRest_ %= 120;
    if (monate != 0 && raster_.Blaettern(monate)) update();
}

void TMonthCalendar::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || !gedrueckt_) return;
    gedrueckt_ = false;
    const QPoint p = event->position().toPoint();
    if (!rect().contains(p)) return;
    const TRaster::TTreffer t = raster_.Treffer(p.x(), p.y());
    if (t.Art == TRaster::TArt::Tag) {
        raster_.Auswaehlen(t.Datum);
        update();
        ansage_.DatumGeaendert();
    } else if (t.Art == TRaster::TArt::Heute) {
        raster_.Auswaehlen(raster_.Heute());
        update();
        ansage_.DatumGeaendert();
    }
    // A copy, so that a handler may replace OnClick while it runs.
    const auto handler = OnClick;
    HandlerAusfuehren(handler);
}

void TMonthCalendar::keyPressEvent(QKeyEvent* event) {
    using TTaste = TRaster::TTaste;
    const bool strg = event->modifiers() & Qt::ControlModifier;
    // The Menu key and Shift+F10 open the context menu at the selected day,
    // as a right click there does.
    if (KontextmenueTaste(*this, Logisch(raster_, AuswahlRechteck(raster_)).center(), *event)) {
        return;
    }
    TTaste taste;
    switch (event->key()) {
        case Qt::Key_Left:
            taste = TTaste::Links;
            break;
        case Qt::Key_Right:
            taste = TTaste::Rechts;
            break;
        case Qt::Key_Up:
            taste = TTaste::Hoch;
            break;
        case Qt::Key_Down:
            taste = TTaste::Runter;
            break;
        case Qt::Key_PageUp:
            taste = strg ? TTaste::JahrZurueck : TTaste::SeiteHoch;
            break;
        case Qt::Key_PageDown:
            taste = strg ? TTaste::JahrVor : TTaste::SeiteRunter;
            break;
        case Qt::Key_Home:
            taste = strg ? TTaste::Anzeigeanfang : TTaste::Monatsanfang;
            break;
        case Qt::Key_End:
            taste = strg ? TTaste::Anzeigeende : TTaste::Monatsende;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space: {
            // Taken as a click on the selected day.
            event->accept();
            const auto handler = OnClick;
            HandlerAusfuehren(handler);
            return;
        }
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
    raster_.Taste(taste);
    AuswahlFreilegen();
    update();
    ansage_.DatumGeaendert();
}

void TMonthCalendar::contextMenuEvent(QContextMenuEvent* event) {
    if (PopupMenu == nullptr) {
        QWidget::contextMenuEvent(event);
        return;
    }
    event->accept();
    KontextmenueOeffnen(*PopupMenu, *event);
}

// Only the focus frame on the selection changes. QWidget's own handlers would
// repaint the whole control, and so paint every month twice when the window is
// first shown and the focus arrives after its first paint.
void TMonthCalendar::focusInEvent(QFocusEvent* /*event*/) {
    update(Logisch(raster_, AuswahlRechteck(raster_)));
    ansage_.FokusErhalten();
}

void TMonthCalendar::focusOutEvent(QFocusEvent* /*event*/) {
    update(Logisch(raster_, AuswahlRechteck(raster_)));
}
