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

#include "ui/widgets/Ereignisse.h"

namespace {

using TRaster = TMonatsKalenderRaster;

QRect Q(const TRaster::TRechteck& r) { return QRect(r.Links, r.Oben, r.Breite, r.Hoehe); }

QString Text(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

// A check of the clock at least this often, so that a clock set by hand or a
// machine waking from sleep is noticed soon.
constexpr int LaengsteWartezeit = 10 * 60 * 1000;

// The frame that marks today, in the cell and in the today line.
const QColor HeuteFarbe(192, 0, 0);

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

void TMonthCalendar::SetWochenregel(const TWochenregel& regel) {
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
    return QStringLiteral("Heute: ") + Text(DatumZuText(raster_.Heute()));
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
            breiteste, metrik.horizontalAdvance(Text(Datumseinstellungen().KurzeTagesnamen[t])));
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
        const QString name = Text(einst.KurzeTagesnamen[tag]);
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
    const QColor grau = pal.color(QPalette::Disabled, QPalette::Text);
    const QColor titelGrund = TitleBackColor();
    const QColor titelText = pal.color(QPalette::HighlightedText);
    const QColor linie = pal.color(QPalette::Mid);
    const QColor auswahlGrund = pal.color(QPalette::Highlight);
    const QColor auswahlText = pal.color(QPalette::HighlightedText);
    // Week numbers in the text colour, so that they stand apart from the grey days.
    const QColor wocheText = text;

    KopfVorbereiten();
    // Static texts are placed by their top edge.
    const int textOben = (masse.ZellHoehe - metrik.height()) / 2;

    const TDate auswahl = raster_.Auswahl();
    const TDate heute = raster_.Heute();
    for (int i = 0; i < raster_.Anzahl(); ++i) {
        const QRect monat = Q(raster_.MonatsRechteck(i));
        if (!monat.intersects(bereich)) continue;

        // Title band with month name and year.
        const QRect titel = Q(raster_.TitelRechteck(i));
        maler.fillRect(titel, titelGrund);
        const TRaster::TMonat mj = raster_.Monat(i);
        const QString titelTextS =
            Text(einst.LangeMonatsnamen[mj.Monat]) + QLatin1Char(' ') + QString::number(mj.Jahr);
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
            const QRect k = Q(raster_.KopfRechteck(i, spalte));
            const int tag = raster_.WochentagInSpalte(spalte);
            maler.drawStaticText(k.left() + (k.width() - kopfBreite_[tag]) / 2, k.top() + textOben,
                                 kopf_[tag]);
        }
        const QRect erste = Q(raster_.ZellRechteck(i, 0, 0));
        const QRect letzte = Q(raster_.ZellRechteck(i, TRaster::Wochenzeilen - 1, 6));
        maler.fillRect(QRect(erste.left(), erste.top() - 2, letzte.right() - erste.left() + 1, 1),
                       linie);

        // Week numbers, right of them a line.
        if (raster_.Wochennummern()) {
            maler.fillRect(
                QRect(erste.left() - 2, erste.top(), 1, letzte.bottom() - erste.top() + 1), linie);
            maler.setPen(wocheText);
            for (int zeile = 0; zeile < TRaster::Wochenzeilen; ++zeile) {
                const int w = raster_.Woche(i, zeile);
                if (w <= 0) continue;
                const QRect r = Q(raster_.WochenRechteck(i, zeile));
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
                const QRect r = Q(raster_.ZellRechteck(i, zeile, spalte));
                const bool ausgewaehlt = z.Datum == auswahl && !z.Grau;
                QColor farbe = z.Grau ? grau : text;
                if (ausgewaehlt) {
                    maler.fillRect(r, auswahlGrund);
                    farbe = auswahlText;
                }
                if (farbe != stiftFarbe) {
                    stiftFarbe = farbe;
                    maler.setPen(farbe);
                }
                maler.drawStaticText(r.left() + (r.width() - zahlenBreite_[z.Tag]) / 2,
                                     r.top() + textOben, zahlen_[z.Tag]);
                if ((z.Datum == heute && !z.Grau) || (ausgewaehlt && hasFocus())) {
                    if (z.Datum == heute && !z.Grau) {
                        maler.setPen(HeuteFarbe);
                        maler.drawRect(r.adjusted(0, 0, -1, -1));
                    }
                    if (ausgewaehlt && hasFocus()) {
                        QPen stift(auswahlText);
                        stift.setStyle(Qt::DotLine);
                        maler.setPen(stift);
                        maler.drawRect(r.adjusted(1, 1, -2, -2));
                    }
                    stiftFarbe = QColor();
                }
            }
        }
    }

    // The arrows, in the title bands of the top row's outer months.
    for (const bool vor : {false, true}) {
        const QRect p = Q(raster_.PfeilRechteck(vor));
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
    const QRect zeile = Q(raster_.HeuteRechteck());
    if (zeile.intersects(bereich) && zeile.height() > 0) {
        const int markeBreite = masse.ZellBreite;
        const QRect marke(zeile.left() + 4, zeile.top() + (zeile.height() - masse.ZellHoehe) / 2,
                          markeBreite, masse.ZellHoehe);
        maler.setPen(HeuteFarbe);
        maler.drawRect(marke.adjusted(0, 0, -1, -1));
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
    } else if (t.Art == TRaster::TArt::Heute) {
        raster_.Auswaehlen(raster_.Heute());
        update();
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
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
    raster_.Taste(taste);
    update();
}

void TMonthCalendar::contextMenuEvent(QContextMenuEvent* event) {
    if (PopupMenu == nullptr) {
        QWidget::contextMenuEvent(event);
        return;
    }
    event->accept();
    PopupMenu->popup(event->globalPos());
}

void TMonthCalendar::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();  // the focus frame on the selection
}

void TMonthCalendar::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}
