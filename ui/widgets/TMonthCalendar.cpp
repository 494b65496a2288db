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
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "ui/widgets/Ereignisse.h"
#include "ui/widgets/Farbwahl.h"
#include "ui/widgets/Geraetepixel.h"
#include "ui/widgets/Texte.h"

namespace {

using TRaster = TMonatsKalenderRaster;

// A check of the clock at least this often, so that a clock set by hand or a
// machine waking from sleep is noticed soon.
constexpr int LaengsteWartezeit = 10 * 60 * 1000;

// The cell of the selected day where it is shown (not as a grey neighbour
// day); empty when no month shows it.
QRect AuswahlRechteck(const TRaster& raster) {
    int i = 0;
    int zeile = 0;
    int spalte = 0;
    if (!raster.ZelleVon(raster.Auswahl(), i, zeile, spalte)) return {};
    return AlsQRect(raster.ZellRechteck(i, zeile, spalte));
}

// The frame that marks today, in the cell and in the today line; on a ground
// where it would not stand out it is moved toward the text colour.
const QColor HeuteFarbe(192, 0, 0);

// Lines, fills and frames of the calendar in whole device pixels: a logical
// rectangle's edges rounded to the device grid, painted through a rectangle
// that maps exactly onto those pixels.
class TGeraetePinsel {
public:
    TGeraetePinsel(QPainter& maler, double verhaeltnis)
        : maler_(maler),
          v_(verhaeltnis),
          strich_(std::max(1, static_cast<int>(std::lround(verhaeltnis)))) {}

    int Strich() const { return strich_; }  // a one-pixel line, in device pixels
    int Geraet(int logisch) const { return static_cast<int>(std::lround(logisch * v_)); }
    QRect Geraet(const QRect& r) const {
        const int links = Geraet(r.left());
        const int oben = Geraet(r.top());
        return QRect(links, oben, Geraet(r.left() + r.width()) - links,
                     Geraet(r.top() + r.height()) - oben);
    }
    void Fuellen(const QRect& geraet, const QColor& farbe) {
        maler_.fillRect(
            QRectF(geraet.x() / v_, geraet.y() / v_, geraet.width() / v_, geraet.height() / v_),
            farbe);
    }
    // A frame of `breite` device pixels inside the rectangle.
    void Rahmen(const QRect& g, int breite, const QColor& farbe) {
        Fuellen(QRect(g.left(), g.top(), g.width(), breite), farbe);
        Fuellen(QRect(g.left(), g.top() + g.height() - breite, g.width(), breite), farbe);
        Fuellen(QRect(g.left(), g.top() + breite, breite, g.height() - 2 * breite), farbe);
        Fuellen(
            QRect(g.left() + g.width() - breite, g.top() + breite, breite, g.height() - 2 * breite),
            farbe);
    }
    // A dotted frame one device pixel wide, inside the rectangle.
    void Punktrahmen(const QRect& g, const QColor& farbe) {
        maler_.save();
        maler_.scale(1.0 / v_, 1.0 / v_);
        maler_.setPen(QPen(farbe, 0, Qt::DotLine));
        maler_.setBrush(Qt::NoBrush);
        maler_.drawRect(g.adjusted(0, 0, -1, -1));
        maler_.restore();
    }

private:
    QPainter& maler_;
    double v_;
    int strich_;
};

}  // namespace

TMonthCalendar::TMonthCalendar(QWidget* parent)
    : QWidget(parent), raster_(HeutigesDatum(), HeutigesDatum(), Wochenregel()) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    mitternacht_.setSingleShot(true);
    // A coarse timer may fire several percent early, hours before midnight.
    mitternacht_.setTimerType(Qt::PreciseTimer);
    connect(&mitternacht_, &QTimer::timeout, this, [this] { HeuteAktualisieren(); });
    MasseBerechnen();
    WeckerStellen();
}

TDate TMonthCalendar::Date() const { return raster_.Auswahl(); }

void TMonthCalendar::SetDate(TDate datum) {
    raster_.Auswaehlen(datum);
    update();
    melder_.Melden();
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

QColor TMonthCalendar::TitelGrund() const {
    return TextGrund(TitleBackColor(), palette().color(QPalette::HighlightedText));
}

QColor TMonthCalendar::HeuteRahmenFarbe() const {
    const QPalette& pal = palette();
    return Abgesetzt(HeuteFarbe, pal.color(QPalette::Base), MarkenKontrast,
                     pal.color(QPalette::Text));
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
    for (std::size_t n = 1; n < zahlen_.size(); ++n) {
        const QString zahl = QString::number(n);
        zahlen_[n] = QStaticText(zahl);
        zahlen_[n].setTextFormat(Qt::PlainText);
        zahlen_[n].prepare(QTransform(), font());
        zahlenBreite_[n] = metrik.horizontalAdvance(zahl);
    }

    kopfBreite_.fill(-1);  // laid out again at the next paint, in this font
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

void TMonthCalendar::KopfVorbereiten() {
    const TDatumseinstellungen& einst = Datumseinstellungen();
    for (int tag = 1; tag <= 7; ++tag) {
        const QString name = AusUtf8(einst.KurzeTagesnamen[tag]);
        if (name == kopf_[tag].text() && kopfBreite_[tag] >= 0) continue;
        kopf_[tag] = QStaticText(name);
        kopf_[tag].setTextFormat(Qt::PlainText);
        kopf_[tag].prepare(QTransform(), font());
        kopfBreite_[tag] = QFontMetrics(font()).horizontalAdvance(name);
    }
}

void TMonthCalendar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    raster_.SetGroesse(width(), height());
}

void TMonthCalendar::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) MasseBerechnen();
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

void TMonthCalendar::paintEvent(QPaintEvent* event) {
    QPainter maler(this);
    const QPalette& pal = palette();
    const QRect bereich = event->rect();
    maler.fillRect(bereich, pal.color(QPalette::Base));

    const TRaster::TMasse& masse = raster_.Masse();
    const TDatumseinstellungen& einst = Datumseinstellungen();
    const QFontMetrics metrik(font());
    QFont fett = font();
    fett.setBold(true);
    const QFontMetrics fettMetrik(fett);

    const QColor text = pal.color(QPalette::Text);
    const QColor grau = GrauText(pal);
    const QColor titelGrund = TitelGrund();
    const QColor titelText = pal.color(QPalette::HighlightedText);
    const QColor linie = pal.color(QPalette::Mid);
    const QColor auswahlGrund = AuswahlGrund(pal);
    const QColor auswahlText = pal.color(QPalette::HighlightedText);
    const QColor heuteRahmen = HeuteRahmenFarbe();
    TGeraetePinsel pinsel(maler, GeraetePixel(maler));
    // Week numbers in the text colour, so that they stand apart from the grey days.
    const QColor wocheText = text;

    KopfVorbereiten();
    // Static texts are placed by their top edge.
    const int textOben = (masse.ZellHoehe - metrik.height()) / 2;

    const TDate auswahl = raster_.Auswahl();
    const TDate heute = raster_.Heute();
    for (int i = 0; i < raster_.Anzahl(); ++i) {
        const QRect monat = AlsQRect(raster_.MonatsRechteck(i));
        if (!monat.intersects(bereich)) continue;

        // Title band with month name and year.
        const QRect titel = AlsQRect(raster_.TitelRechteck(i));
        maler.fillRect(titel, titelGrund);
        const TRaster::TMonat mj = raster_.Monat(i);
        const QString titelTextS =
            AusUtf8(einst.LangeMonatsnamen[mj.Monat]) + QLatin1Char(' ') + QString::number(mj.Jahr);
        maler.setFont(fett);
        maler.setPen(titelText);
        const int tx =
            titel.left() + (titel.width() - fettMetrik.horizontalAdvance(titelTextS)) / 2;
        const int ty =
            titel.top() + (titel.height() - fettMetrik.height()) / 2 + fettMetrik.ascent();
        maler.drawText(tx, ty, titelTextS);
        maler.setFont(font());

        // Weekday header and the line below it.
        maler.setPen(text);
        for (int spalte = 0; spalte < TRaster::Tagesspalten; ++spalte) {
            const QRect k = AlsQRect(raster_.KopfRechteck(i, spalte));
            const int tag = raster_.WochentagInSpalte(spalte);
            maler.drawStaticText(k.left() + (k.width() - kopfBreite_[tag]) / 2, k.top() + textOben,
                                 kopf_[tag]);
        }
        const QRect erste = AlsQRect(raster_.ZellRechteck(i, 0, 0));
        const QRect letzte = AlsQRect(raster_.ZellRechteck(i, TRaster::Wochenzeilen - 1, 6));
        const int linksG = pinsel.Geraet(erste.left());
        pinsel.Fuellen(QRect(linksG, pinsel.Geraet(erste.top() - 2),
                             pinsel.Geraet(letzte.right() + 1) - linksG, pinsel.Strich()),
                       linie);

        // Week numbers, right of them a line.
        if (raster_.Wochennummern()) {
            const int obenG = pinsel.Geraet(erste.top());
            pinsel.Fuellen(QRect(pinsel.Geraet(erste.left() - 2), obenG, pinsel.Strich(),
                                 pinsel.Geraet(letzte.bottom() + 1) - obenG),
                           linie);
            maler.setPen(wocheText);
            for (int zeile = 0; zeile < TRaster::Wochenzeilen; ++zeile) {
                const int w = raster_.Woche(i, zeile);
                if (w <= 0) continue;
                const QRect r = AlsQRect(raster_.WochenRechteck(i, zeile));
                maler.drawStaticText(r.left() + (r.width() - zahlenBreite_[w]) / 2,
                                     r.top() + textOben, zahlen_[w]);
            }
        }

        // The days.
        maler.setPen(text);
        QColor stiftFarbe = text;
        for (int zeile = 0; zeile < TRaster::Wochenzeilen; ++zeile) {
            for (int spalte = 0; spalte < TRaster::Tagesspalten; ++spalte) {
                const TRaster::TTagZelle z = raster_.Zelle(i, zeile, spalte);
                if (!z.Belegt) continue;
                const QRect r = AlsQRect(raster_.ZellRechteck(i, zeile, spalte));
                const bool ausgewaehlt = z.Datum == auswahl && !z.Grau;
                QColor farbe = z.Grau ? grau : text;
                if (ausgewaehlt) {
                    pinsel.Fuellen(pinsel.Geraet(r), auswahlGrund);
                    farbe = auswahlText;
                }
                if (farbe != stiftFarbe) {
                    stiftFarbe = farbe;
                    maler.setPen(farbe);
                }
                maler.drawStaticText(r.left() + (r.width() - zahlenBreite_[z.Tag]) / 2,
                                     r.top() + textOben, zahlen_[z.Tag]);
                if ((z.Datum == heute && !z.Grau) || (ausgewaehlt && hasFocus())) {
                    // On the same device pixels as the fill, so the fill never
                    // shows outside the frame.
                    const QRect g = pinsel.Geraet(r);
                    if (z.Datum == heute && !z.Grau) pinsel.Rahmen(g, pinsel.Strich(), heuteRahmen);
                    if (ausgewaehlt && hasFocus()) {
                        const int s = pinsel.Strich();
                        pinsel.Punktrahmen(g.adjusted(s, s, -s, -s), auswahlText);
                    }
                }
            }
        }
    }

    // The arrows, in the title bands of the top row's outer months.
    for (const bool vor : {false, true}) {
        const QRect p = AlsQRect(raster_.PfeilRechteck(vor));
        if (p.isEmpty() || !p.intersects(bereich)) continue;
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
        maler.setPen(Qt::NoPen);
        maler.setBrush(titelText);
        maler.drawPolygon(dreieck);
        maler.setBrush(Qt::NoBrush);
    }

    // The today line: the mark, then "Heute: " and the date.
    const QRect zeile = AlsQRect(raster_.HeuteRechteck());
    if (zeile.intersects(bereich) && zeile.height() > 0) {
        const int markeBreite = masse.ZellBreite;
        const QRect marke(zeile.left() + 4, zeile.top() + (zeile.height() - masse.ZellHoehe) / 2,
                          markeBreite, masse.ZellHoehe);
        pinsel.Rahmen(pinsel.Geraet(marke), pinsel.Strich(), heuteRahmen);
        maler.setFont(fett);
        maler.setPen(text);
        const QString heuteText = HeuteZeile();
        maler.drawText(
            marke.right() + 6,
            zeile.top() + (zeile.height() - fettMetrik.height()) / 2 + fettMetrik.ascent(),
            heuteText);
    }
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
        melder_.Melden();
    } else if (t.Art == TRaster::TArt::Heute) {
        raster_.Auswaehlen(raster_.Heute());
        update();
        melder_.Melden();
    }
    // A copy, so that a handler may replace OnClick while it runs.
    const auto handler = OnClick;
    HandlerAusfuehren(handler);
}

void TMonthCalendar::keyPressEvent(QKeyEvent* event) {
    using TTaste = TRaster::TTaste;
    const bool strg = event->modifiers() & Qt::ControlModifier;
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
    update();
    melder_.Melden();
}

void TMonthCalendar::contextMenuEvent(QContextMenuEvent* event) {
    if (PopupMenu == nullptr) {
        QWidget::contextMenuEvent(event);
        return;
    }
    event->accept();
    PopupMenu->popup(event->globalPos());
}

// Only the focus frame on the selection changes. QWidget's own handlers would
// repaint the whole control, and so paint every month twice when the window is
// first shown and the focus arrives after its first paint.
void TMonthCalendar::focusInEvent(QFocusEvent* /*event*/) {
    update(AuswahlRechteck(raster_));
    melder_.FokusMelden();
}

void TMonthCalendar::focusOutEvent(QFocusEvent* /*event*/) { update(AuswahlRechteck(raster_)); }
