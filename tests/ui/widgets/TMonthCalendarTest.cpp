// The multi-month calendar widget, driven by simulated mouse and key input on
// a shown window, with a settable clock.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "dates/Datum.h"
#include "dates/Wochenregel.h"
#include "tests/support/Farbmessung.h"
#include "tests/support/Fehlermerker.h"
#include "tests/ui/grids/MonatsKalenderDruck.h"
#include "ui/widgets/Ereignisse.h"
#include "ui/widgets/Farbwahl.h"
#include "ui/widgets/Geraetepixel.h"
#include "ui/widgets/TForm.h"
#include "ui/widgets/TMonthCalendar.h"
#include "ui/widgets/Texte.h"

namespace {

using TRaster = TMonatsKalenderRaster;
using namespace std::chrono;

// Date value of a calendar day, by std::chrono rather than by the code under test.
TDate Wert(int jahr, unsigned monat, unsigned tag) {
    constexpr sys_days nullpunkt = year{1899} / December / 30;
    return static_cast<TDate>((sys_days{year{jahr} / month{monat} / day{tag}} - nullpunkt).count());
}

// 1 = Sunday .. 7 = Saturday, by std::chrono.
int ChronoWochentag(int jahr, unsigned monat, unsigned tag) {
    return static_cast<int>(weekday{sys_days{year{jahr} / month{monat} / day{tag}}}.c_encoding()) +
           1;
}

TLokaleZeit Zeit(int jahr, int monat, int tag, int stunde = 10, int minute = 30, int sekunde = 0,
                 int ms = 0) {
    return TLokaleZeit{jahr, monat, tag, stunde, minute, sekunde, ms};
}

const TWochenregel Deutsch{2, 4};  // Monday first, ISO weeks
const TWochenregel Usa{1, 1};      // Sunday first, the week of 1 January is week 1

class TMonthCalendarTest : public ::testing::Test {
protected:
    void SetUp() override {
        DatumseinstellungenSetzen(TDatumseinstellungen::Rueckfall());
        UhrSetzen([] { return Zeit(2024, 2, 5); });  // Monday, 5 February 2024
        WochenregelSetzen(Deutsch);
        fenster_ = std::make_unique<QWidget>();
        fenster_->resize(760, 540);
        kalender_ = new TMonthCalendar(fenster_.get());
        kalender_->setFont(StandardSchrift(11));
        kalender_->SetWeekNumbers(true);
        // Away from the window's corner, so that coordinates must be mapped.
        kalender_->setGeometry(13, 17, 726, 510);
        kalender_->OnClick = [this] { klickDaten_.push_back(kalender_->Date()); };
        fenster_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster_.get()));
    }

    void TearDown() override {
        fenster_.reset();
        UhrSetzen({});
        WochenregelSetzen(TWochenregel::Rueckfall());
    }

    QWindow* Fenster() const { return fenster_->windowHandle(); }
    QPoint ImFenster(QPoint p) const { return kalender_->mapTo(fenster_.get(), p); }
    static QPoint Mitte(const TRaster::TRechteck& r) {
        return QPoint(r.Links + r.Breite / 2, r.Oben + r.Hoehe / 2);
    }
    void Klick(QPoint imKalender) {
        QTest::mouseClick(Fenster(), Qt::LeftButton, {}, ImFenster(imKalender));
    }

    std::unique_ptr<QWidget> fenster_;
    TMonthCalendar* kalender_ = nullptr;
    std::vector<TDate> klickDaten_;  // the selection as each OnClick saw it
};

TEST_F(TMonthCalendarTest, BeginntAufHeuteMitMarkiertemHeute) {
    EXPECT_EQ(kalender_->Date(), Wert(2024, 2, 5));
    EXPECT_EQ(kalender_->Heute(), Wert(2024, 2, 5));
    EXPECT_EQ(kalender_->Raster().ErsterMonat(), (TRaster::TMonat{2024, 2}));
    EXPECT_GE(kalender_->Raster().Anzahl(), 2);
}

TEST_F(TMonthCalendarTest, SetDateVerwirftDieUhrzeitRolltInDieSichtOhneKlick) {
    kalender_->SetDate(Wert(1945, 5, 30) + 0.75);
    EXPECT_EQ(kalender_->Date(), Wert(1945, 5, 30));
    EXPECT_EQ(kalender_->Raster().ErsterMonat(), (TRaster::TMonat{1945, 5}));
    EXPECT_TRUE(klickDaten_.empty());
}

struct Regelfall {
    const char* name;
    TWochenregel regel;
};

class TMonthCalendarKlicks : public TMonthCalendarTest,
                             public ::testing::WithParamInterface<Regelfall> {};

// Every day of every shown month, clicked where the weekday and the first
// day's column put it, selects that day before OnClick runs.
TEST_P(TMonthCalendarKlicks, JederTagJedesMonatsTrifftSeinDatum) {
    const TWochenregel regel = GetParam().regel;
    kalender_->SetWochenregel(regel);
    kalender_->SetDate(Wert(2024, 8, 15));
    const TRaster& r = kalender_->Raster();
    const TRaster::TMonat erster = r.ErsterMonat();
    const int anzahl = r.Anzahl();
    ASSERT_GE(anzahl, 4);
    int klicks = 0;
    for (int i = 0; i < anzahl; ++i) {
        const TRaster::TMonat m = r.Monat(i);
        const auto monat = static_cast<unsigned>(m.Monat);
        const int spalteDesErsten =
            (ChronoWochentag(m.Jahr, monat, 1) - regel.ErsterWochentag + 7) % 7;
        const unsigned tage = static_cast<unsigned>(
            (year_month_day_last{year{m.Jahr}, month_day_last{month{monat}}}).day());
        for (unsigned tag = 1; tag <= tage; ++tag) {
            const int k = spalteDesErsten + static_cast<int>(tag) - 1;
            const int zeile = k / 7;
            const int spalte = k % 7;
            // The header over the column names the day's weekday.
            EXPECT_EQ(r.WochentagInSpalte(spalte), ChronoWochentag(m.Jahr, monat, tag));
            Klick(Mitte(r.ZellRechteck(i, zeile, spalte)));
            ++klicks;
            ASSERT_EQ(klickDaten_.size(), static_cast<std::size_t>(klicks));
            EXPECT_EQ(klickDaten_.back(), Wert(m.Jahr, monat, tag))
                << m.Jahr << "-" << m.Monat << "-" << tag;
            // A click on a shown day never scrolls.
            EXPECT_EQ(r.ErsterMonat(), erster);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TMonthCalendar, TMonthCalendarKlicks,
                         ::testing::Values(Regelfall{"de_DE", Deutsch}, Regelfall{"en_US", Usa}),
                         [](const auto& fall) { return std::string(fall.param.name); });

TEST_F(TMonthCalendarTest, DruckenInnenLoslassenAussenLoestNichtsAus) {
    const TRaster& r = kalender_->Raster();
    int i = 0, zeile = 0, spalte = 0;
    ASSERT_TRUE(r.ZelleVon(Wert(2024, 2, 20), i, zeile, spalte));
    const QPoint tag = ImFenster(Mitte(r.ZellRechteck(i, zeile, spalte)));
    // Outside the control, inside the window.
    QTest::mousePress(Fenster(), Qt::LeftButton, {}, tag);
    QTest::mouseRelease(Fenster(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(klickDaten_.empty());
    EXPECT_EQ(kalender_->Date(), Wert(2024, 2, 5));
    // Pressed outside, released on the day: no click either.
    QTest::mousePress(Fenster(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(Fenster(), Qt::LeftButton, {}, tag);
    EXPECT_TRUE(klickDaten_.empty());
    EXPECT_EQ(kalender_->Date(), Wert(2024, 2, 5));
    // The right button selects nothing and raises nothing.
    QTest::mouseClick(Fenster(), Qt::RightButton, {}, tag);
    EXPECT_TRUE(klickDaten_.empty());
    EXPECT_EQ(kalender_->Date(), Wert(2024, 2, 5));
}

TEST_F(TMonthCalendarTest, PfeileBlaetternEinenMonatUndLassenDieAuswahl) {
    const TRaster& r = kalender_->Raster();
    Klick(Mitte(r.PfeilRechteck(true)));
    EXPECT_EQ(r.ErsterMonat(), (TRaster::TMonat{2024, 3}));
    Klick(Mitte(r.PfeilRechteck(true)));
    EXPECT_EQ(r.ErsterMonat(), (TRaster::TMonat{2024, 4}));
    Klick(Mitte(r.PfeilRechteck(false)));
    EXPECT_EQ(r.ErsterMonat(), (TRaster::TMonat{2024, 3}));
    EXPECT_EQ(kalender_->Date(), Wert(2024, 2, 5));
    // Each completed click raises OnClick; the selection is still the old day.
    EXPECT_EQ(klickDaten_, (std::vector<TDate>(3, Wert(2024, 2, 5))));
}

TEST_F(TMonthCalendarTest, MausradBlaettertEinenMonatJeRaste) {
    const TRaster& r = kalender_->Raster();
    const auto drehen = [this](int achtelGrad) {
        const QPointF p(kalender_->width() / 2.0, kalender_->height() / 2.0);
        QWheelEvent rad(p, kalender_->mapToGlobal(p), QPoint(), QPoint(0, achtelGrad), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(kalender_, &rad);
        EXPECT_TRUE(rad.isAccepted());
    };
    drehen(-120);  // towards the user: on
    EXPECT_EQ(r.ErsterMonat(), (TRaster::TMonat{2024, 3}));
    drehen(2 * 120);  // two notches away: back two
    EXPECT_EQ(r.ErsterMonat(), (TRaster::TMonat{2024, 1}));
    drehen(-60);  // half a notch does nothing yet, the other half a month
    EXPECT_EQ(r.ErsterMonat(), (TRaster::TMonat{2024, 1}));
    drehen(-60);
    EXPECT_EQ(r.ErsterMonat(), (TRaster::TMonat{2024, 2}));
    EXPECT_EQ(kalender_->Date(), Wert(2024, 2, 5));
    EXPECT_TRUE(klickDaten_.empty());
    // At the range's start the wheel stops as the arrows do.
    kalender_->SetDate(Wert(1, 1, 1));
    drehen(120);
    EXPECT_EQ(r.ErsterMonat(), (TRaster::TMonat{1, 1}));
}

TEST_F(TMonthCalendarTest, GrauerTagWaehltUndBlaettert) {
    const TRaster& r = kalender_->Raster();
    // February 2024 begins on a Thursday: Monday 29 January stands before it.
    ASSERT_EQ(r.Zelle(0, 0, 0).Datum, Wert(2024, 1, 29));
    Klick(Mitte(r.ZellRechteck(0, 0, 0)));
    EXPECT_EQ(kalender_->Date(), Wert(2024, 1, 29));
    EXPECT_EQ(r.ErsterMonat(), (TRaster::TMonat{2024, 1}));
    EXPECT_EQ(klickDaten_, (std::vector<TDate>{Wert(2024, 1, 29)}));
}

TEST_F(TMonthCalendarTest, HeutezeileWaehltHeute) {
    kalender_->SetDate(Wert(1999, 7, 1));
    Klick(Mitte(kalender_->Raster().HeuteRechteck()) -
          QPoint(kalender_->Raster().HeuteRechteck().Breite / 4, 0));
    EXPECT_EQ(kalender_->Date(), Wert(2024, 2, 5));
    EXPECT_EQ(klickDaten_, (std::vector<TDate>{Wert(2024, 2, 5)}));
}

struct Tastendruck {
    Qt::Key taste;
    Qt::KeyboardModifiers mod;
    TDate nach;
};

TEST_F(TMonthCalendarTest, TastaturBewegtDieAuswahlOhneKlick) {
    kalender_->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return kalender_->hasFocus(); }));
    const int anzahl = kalender_->Raster().Anzahl();
    const Tastendruck folge[] = {
        {Qt::Key_Right, {}, Wert(2024, 2, 6)},
        {Qt::Key_Down, {}, Wert(2024, 2, 13)},
        {Qt::Key_Left, {}, Wert(2024, 2, 12)},
        {Qt::Key_Up, {}, Wert(2024, 2, 5)},
        {Qt::Key_Up, {}, Wert(2024, 1, 29)},
        {Qt::Key_PageDown, {}, Wert(2024, 2, 29)},
        {Qt::Key_PageDown, {}, Wert(2024, 3, 29)},
        {Qt::Key_PageUp, {}, Wert(2024, 2, 29)},
        {Qt::Key_End, {}, Wert(2024, 2, 29)},
        {Qt::Key_Home, {}, Wert(2024, 2, 1)},
        {Qt::Key_PageDown, Qt::ControlModifier, Wert(2025, 2, 1)},
        {Qt::Key_PageUp, Qt::ControlModifier, Wert(2024, 2, 1)},
    };
    for (const Tastendruck& t : folge) {
        QTest::keyClick(kalender_, t.taste, t.mod);
        EXPECT_EQ(kalender_->Date(), t.nach) << t.taste;
        // The selection is always in view.
        int i = -1, zeile = 0, spalte = 0;
        EXPECT_TRUE(kalender_->Raster().ZelleVon(t.nach, i, zeile, spalte)) << t.taste;
    }
    // Up from 29 January scrolled back; Ctrl+Page Down scrolled forward.
    EXPECT_EQ(kalender_->Raster().Anzahl(), anzahl);
    EXPECT_TRUE(klickDaten_.empty());
}

// A panel over the middle of the calendar, as the year window's size panel
// lies: while it shows, each day a key or SetDate selects, and the day
// selected when it opens, lies beside it; hidden, the months do not move.
TEST_F(TMonthCalendarTest, DerGewaehlteTagBleibtNebenDemWasDarueberLiegt) {
    auto* decke = new QWidget(fenster_.get());
    decke->setGeometry(13 + 235, 17 + 161, 255, 153);
    decke->setAutoFillBackground(true);
    kalender_->Ueberdeckung = decke;
    const auto verdeckt = [&] {
        int i = -1, zeile = 0, spalte = 0;
        if (!kalender_->Raster().ZelleVon(kalender_->Date(), i, zeile, spalte)) return true;
        const QRect zelle = AlsQRect(
            kalender_->Raster().Mass().Logisch(kalender_->Raster().ZellRechteck(i, zeile, spalte)));
        return zelle.translated(kalender_->pos()).intersects(decke->geometry());
    };
    // Some day of the year lies under the panel where it is hidden.
    decke->hide();
    const int erster = kalender_->Raster().ErsterMonatsIndex();
    TDate darunter = 0;
    const TRaster::TMonat von = kalender_->Raster().Monat(0);
    const TRaster::TMonat bis = kalender_->Raster().Monat(kalender_->Raster().Anzahl() - 1);
    const TDate ende = bis.Monat == 12 ? Wert(bis.Jahr + 1, 1, 1)
                                       : Wert(bis.Jahr, static_cast<unsigned>(bis.Monat) + 1, 1);
    for (TDate d = Wert(von.Jahr, static_cast<unsigned>(von.Monat), 1); d < ende && darunter == 0;
         ++d) {
        kalender_->SetDate(d);
        if (verdeckt()) darunter = d;
    }
    ASSERT_NE(darunter, 0);
    EXPECT_EQ(kalender_->Raster().ErsterMonatsIndex(), erster) << "hidden, nothing scrolls";

    decke->show();
    kalender_->AuswahlFreilegen();
    EXPECT_FALSE(verdeckt());
    kalender_->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return kalender_->hasFocus(); }));
    for (int schritt = 0; schritt < 120; ++schritt) {
        QTest::keyClick(kalender_, schritt < 60 ? Qt::Key_Right : Qt::Key_Down);
        ASSERT_FALSE(verdeckt()) << schritt;
    }
    for (TDate d = Wert(2024, 1, 1); d < Wert(2025, 1, 1); d += 3) {
        kalender_->SetDate(d);
        ASSERT_FALSE(verdeckt()) << d;
    }
    // Where the panel leaves no place, the day stays where it was.
    decke->setGeometry(fenster_->rect());
    kalender_->SetDate(darunter);
    const int vorher = kalender_->Raster().ErsterMonatsIndex();
    kalender_->AuswahlFreilegen();
    EXPECT_EQ(kalender_->Raster().ErsterMonatsIndex(), vorher);
    EXPECT_EQ(kalender_->Date(), darunter);
}

TEST_F(TMonthCalendarTest, EingabeUndLeertasteSindEinKlickAufDenGewaehltenTag) {
    kalender_->setFocus();
    QTest::keyClick(kalender_, Qt::Key_Right);
    QTest::keyClick(kalender_, Qt::Key_Return);
    QTest::keyClick(kalender_, Qt::Key_Down);
    QTest::keyClick(kalender_, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(kalender_, Qt::Key_Space);
    EXPECT_EQ(klickDaten_,
              (std::vector<TDate>{Wert(2024, 2, 6), Wert(2024, 2, 13), Wert(2024, 2, 13)}));
}

// Gaining and losing the focus changes only the frame on the selected day:
// that cell is all that is painted again, not every month.
TEST_F(TMonthCalendarTest, FokusMaltNurDieZelleDerAuswahlNeu) {
    struct TMalbereich : QObject {
        QRegion bereich;
        bool eventFilter(QObject* /*ziel*/, QEvent* event) override {
            if (event->type() == QEvent::Paint)
                bereich += static_cast<QPaintEvent*>(event)->region();
            return false;
        }
    } maler;
    const TRaster& r = kalender_->Raster();
    QRect zelle;
    for (int zeile = 0; zeile < TRaster::Wochenzeilen; ++zeile) {
        for (int spalte = 0; spalte < TRaster::Tagesspalten; ++spalte) {
            const TRaster::TTagZelle z = r.Zelle(0, zeile, spalte);
            if (z.Belegt && !z.Grau && z.Datum == Wert(2024, 2, 5)) {
                const TRaster::TRechteck e = r.ZellRechteck(0, zeile, spalte);
                zelle = AlsQRect(e);
            }
        }
    }
    ASSERT_FALSE(zelle.isEmpty());
    kalender_->clearFocus();
    QTest::qWait(20);  // whatever the show left to paint
    kalender_->installEventFilter(&maler);
    for (const bool fokus : {true, false}) {
        maler.bereich = QRegion();
        if (fokus) {
            kalender_->setFocus();
        } else {
            kalender_->clearFocus();
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return kalender_->hasFocus() == fokus; }));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !maler.bereich.isEmpty(); }));
        QTest::qWait(20);
        EXPECT_EQ(maler.bereich, QRegion(zelle)) << (fokus ? "focus in" : "focus out");
    }
    kalender_->removeEventFilter(&maler);
}

TEST_F(TMonthCalendarTest, KontextmenueOeffnetPopupMenu) {
    QMenu menue;
    menue.addAction(QStringLiteral("Heute"));
    kalender_->PopupMenu = &menue;
    const QPoint punkt(120, 200);
    QContextMenuEvent ereignis(QContextMenuEvent::Mouse, punkt, kalender_->mapToGlobal(punkt));
    QApplication::sendEvent(kalender_, &ereignis);
    EXPECT_TRUE(ereignis.isAccepted());
    EXPECT_TRUE(QTest::qWaitFor([&] { return menue.isVisible(); }));
    EXPECT_EQ(menue.pos(), kalender_->mapToGlobal(punkt));
    menue.close();
    EXPECT_TRUE(klickDaten_.empty());

    // The Menu key and Shift+F10 open it at the selected day; no day is clicked.
    const TRaster& r = kalender_->Raster();
    int monat = 0, zeile = 0, spalte = 0;
    ASSERT_TRUE(r.ZelleVon(r.Auswahl(), monat, zeile, spalte));
    const QRect tag = AlsQRect(r.Mass().Logisch(r.ZellRechteck(monat, zeile, spalte)));
    for (const auto& [taste, umschalt] :
         {std::pair{Qt::Key_Menu, Qt::NoModifier}, std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
        QTest::keyClick(kalender_, taste, umschalt);
        EXPECT_TRUE(QTest::qWaitFor([&] { return menue.isVisible(); })) << taste;
        EXPECT_EQ(menue.pos(), kalender_->mapToGlobal(tag.center())) << taste;
        // Its first item chosen, as a reader hears it and Return takes it.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return menue.activeAction() == menue.actions().value(0);
        })) << taste;
        menue.close();
    }
    QTest::keyClick(kalender_, Qt::Key_F10);
    EXPECT_FALSE(menue.isVisible()) << "F10 alone belongs to the menu bar";
    // By the mouse, nothing is chosen before the pointer moves.
    QContextMenuEvent maus(QContextMenuEvent::Mouse, punkt, kalender_->mapToGlobal(punkt));
    QApplication::sendEvent(kalender_, &maus);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menue.isVisible(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(menue.activeAction(), nullptr);
    menue.close();
    EXPECT_TRUE(klickDaten_.empty());

    // Without a menu the event goes on to the parent.
    kalender_->PopupMenu = nullptr;
    QContextMenuEvent ohne(QContextMenuEvent::Keyboard, punkt, kalender_->mapToGlobal(punkt));
    QApplication::sendEvent(kalender_, &ohne);
    EXPECT_FALSE(ohne.isAccepted());
}

TEST_F(TMonthCalendarTest, FehlerImKlickHandlerEndetAnDerGrenze) {
    std::vector<std::string> gezeigt;
    FehlerAnzeigeSetzen(FehlerMerken(gezeigt));
    kalender_->OnClick = [] { throw EConvertError("'x' ist kein gültiges Datum"); };
    const TRaster& r = kalender_->Raster();
    Klick(Mitte(r.ZellRechteck(0, 2, 3)));
    FehlerAnzeigeSetzen({});
    EXPECT_EQ(gezeigt, (std::vector<std::string>{"'x' ist kein gültiges Datum"}));
    EXPECT_EQ(kalender_->Date(), r.Zelle(0, 2, 3).Datum);
}

// The colour of the frame's left edge in the middle of a day's cell.
QColor Rahmenfarbe(TMonthCalendar& k, TDate datum) {
    int i = 0, zeile = 0, spalte = 0;
    if (!k.Raster().ZelleVon(datum, i, zeile, spalte)) return {};
    const TRaster::TRechteck r = k.Raster().ZellRechteck(i, zeile, spalte);
    return k.grab().toImage().pixelColor(r.Links, r.Oben + r.Hoehe / 2);
}

TEST_F(TMonthCalendarTest, HeuteFolgtDerUhrUeberMitternacht) {
    const QColor rot(192, 0, 0);
    fenster_.reset();
    // A new control shortly before midnight.
    UhrSetzen([] { return Zeit(2024, 2, 28, 23, 59, 59, 850); });
    fenster_ = std::make_unique<QWidget>();
    fenster_->resize(400, 400);
    kalender_ = new TMonthCalendar(fenster_.get());
    kalender_->setGeometry(0, 0, 400, 400);
    kalender_->SetDate(Wert(2024, 2, 1));
    fenster_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster_.get()));
    EXPECT_EQ(kalender_->HeuteZeile(), AusUtf8("Heute: " + DatumZuText(Wert(2024, 2, 28))));
    EXPECT_EQ(Rahmenfarbe(*kalender_, Wert(2024, 2, 28)), rot);
    EXPECT_NE(Rahmenfarbe(*kalender_, Wert(2024, 2, 29)), rot);

    // The clock passes midnight; the control notices without being asked.
    UhrSetzen([] { return Zeit(2024, 2, 29, 0, 0, 0, 100); });
    EXPECT_TRUE(QTest::qWaitFor([this] { return kalender_->Heute() == Wert(2024, 2, 29); }, 3000));
    EXPECT_EQ(kalender_->HeuteZeile(), AusUtf8("Heute: " + DatumZuText(Wert(2024, 2, 29))));
    EXPECT_EQ(Rahmenfarbe(*kalender_, Wert(2024, 2, 29)), rot);
    EXPECT_NE(Rahmenfarbe(*kalender_, Wert(2024, 2, 28)), rot);
    // The selection stays where it was.
    EXPECT_EQ(kalender_->Date(), Wert(2024, 2, 1));

    // The timer is armed again: a day later, shortly before the next midnight...
    UhrSetzen([] { return Zeit(2024, 2, 29, 23, 59, 59, 900); });
    kalender_->HeuteAktualisieren();
    UhrSetzen([] { return Zeit(2024, 3, 1, 0, 0, 0, 50); });
    EXPECT_TRUE(QTest::qWaitFor([this] { return kalender_->Heute() == Wert(2024, 3, 1); }, 3000));
}

// At the font the year window gives it, every text fits its place.
TEST_F(TMonthCalendarTest, TexteHabenPlatzInIhrerSchrift) {
    for (int pixel : {11, 13, 20}) {
        kalender_->setFont(StandardSchrift(pixel));
        const QFontMetrics metrik(kalender_->font());
        QFont fett = kalender_->font();
        fett.setBold(true);
        const QFontMetrics fettMetrik(fett);
        const TRaster& r = kalender_->Raster();
        const TRaster::TMasse& m = r.Masse();
        SCOPED_TRACE(pixel);
        EXPECT_GE(m.ZellHoehe, metrik.height());
        EXPECT_GE(m.TitelHoehe, fettMetrik.height());
        for (int t = 1; t <= 7; ++t) {
            EXPECT_LT(metrik.horizontalAdvance(AusUtf8(Datumseinstellungen().KurzeTagesnamen[t])),
                      m.ZellBreite);
        }
        EXPECT_LT(metrik.horizontalAdvance(QStringLiteral("00")), m.ZellBreite);
        // The longest title leaves room for both arrows.
        const int titel = fettMetrik.horizontalAdvance(QStringLiteral("September 2024"));
        EXPECT_LT(titel + 2 * r.PfeilRechteck(false).Breite, r.MonatsBreite());
        EXPECT_LT(fettMetrik.horizontalAdvance(kalender_->HeuteZeile()) + 2 * m.ZellBreite,
                  r.HeuteRechteck().Breite);
    }
}

TEST_F(TMonthCalendarTest, TitelbandInDerHervorhebungsfarbe) {
    const TRaster::TRechteck titel = kalender_->Raster().TitelRechteck(1);
    auto farbe = [&] {
        return kalender_->grab().toImage().pixelColor(titel.Links + 2, titel.Oben + 2);
    };
    // The palette's highlight where the highlight text is readable on it ...
    QPalette tief = kalender_->palette();
    tief.setColor(QPalette::Highlight, QColor(0, 70, 140));
    kalender_->setPalette(tief);
    EXPECT_EQ(farbe(), QColor(0, 70, 140));
    // ... and deepened just enough where it is not (white on #308cc6 is 3.7:1).
    QPalette hell = tief;
    hell.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    hell.setColor(QPalette::HighlightedText, Qt::white);
    kalender_->setPalette(hell);
    EXPECT_EQ(farbe(), kalender_->TitelGrund());
    EXPECT_NE(farbe(), QColor(0x30, 0x8c, 0xc6));
    EXPECT_GE(Kontrast(farbe(), Qt::white), AbgeleiteterTextKontrast);
    EXPECT_LT(Kontrast(farbe(), Qt::white), AbgeleiteterTextKontrast + 0.3);
    kalender_->SetTitleBackColor(QColor(10, 120, 30));
    EXPECT_EQ(farbe(), QColor(10, 120, 30));
}

// Today's frame on the selected day, where no one colour stands out from
// both the white cells and a blue fill (#2050a0): a red edge against the
// cells and a second edge inside it against the fill and the red edge, the
// fill inside both; where one colour does, one edge of it (the light default).
TEST_F(TMonthCalendarTest, HeuterahmenAufDerAuswahlStehtVonZelleUndFuellungAb) {
    QPalette p = kalender_->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0x20, 0x50, 0xa0));
    p.setColor(QPalette::HighlightedText, Qt::white);
    kalender_->setPalette(p);
    kalender_->clearFocus();
    ASSERT_EQ(kalender_->Date(), kalender_->Heute());
    const TMonthCalendar::THeuteRahmen farben = kalender_->HeuteRahmen(true);
    ASSERT_TRUE(farben.Innen.isValid());
    for (const double s : {1.0, 2.0}) {
        SCOPED_TRACE(s);
        const QImage bild = farbmessung::Gerendert(*kalender_, s);
        const TRaster& r = kalender_->Raster();
        int i = 0, zeile = 0, spalte = 0;
        ASSERT_TRUE(r.ZelleVon(Wert(2024, 2, 5), i, zeile, spalte));
        const QRect g = AlsQRect(r.ZellRechteck(i, zeile, spalte));
        const int k = static_cast<int>(s);
        const QRgb aussen = bild.pixel(g.left(), g.center().y());
        const QRgb innen = bild.pixel(g.left() + k, g.center().y());
        const QRgb fuellung = bild.pixel(g.left() + 2 * k, g.top() + 2 * k);
        EXPECT_EQ(aussen, farben.Aussen.rgb());
        EXPECT_EQ(innen, farben.Innen.rgb());
        EXPECT_EQ(fuellung, AuswahlGrund(kalender_->palette()).rgb());
        EXPECT_EQ(farbmessung::Laeufe(bild, aussen, true, g.center().y()).front(), k);
        const QRgb zelle = bild.pixel(g.right() + 3, g.top() + 2 * k);  // Tuesday the 6th
        ASSERT_EQ(zelle, QColor(Qt::white).rgb());
        EXPECT_GE(farbmessung::Verhaeltnis(aussen, zelle), 3.0);
        EXPECT_GE(farbmessung::Verhaeltnis(innen, fuellung), 3.0);
        EXPECT_GE(farbmessung::Verhaeltnis(innen, aussen), 3.0);
        // The fill only inside both edges.
        QRect fuellFlaeche;
        for (int y = g.top() - 2; y <= g.bottom() + 2; ++y) {
            for (int x = g.left() - 2; x <= g.right() + 2; ++x) {
                if (bild.pixel(x, y) == fuellung) fuellFlaeche |= QRect(x, y, 1, 1);
            }
        }
        EXPECT_EQ(fuellFlaeche, g.adjusted(2 * k, 2 * k, -2 * k, -2 * k));
    }
    // Not selected, the cell has the one red edge against its ground.
    kalender_->SetDate(Wert(2024, 2, 6));
    EXPECT_FALSE(kalender_->HeuteRahmen(false).Innen.isValid());
    EXPECT_EQ(kalender_->HeuteRahmenFarbe(), kalender_->HeuteRahmen(false).Aussen);
    // The light default reaches both with one colour.
    kalender_->setPalette(QPalette());
    EXPECT_FALSE(kalender_->HeuteRahmen(true).Innen.isValid());
}

// --- painted at the scale factors of a desktop ---

class TMonthCalendarSkala : public TMonthCalendarTest,
                            public ::testing::WithParamInterface<double> {};

// From the painted pixels: today's frame lies on its cell's device pixels, as
// wide all round as a logical pixel rounded, and the selection's fill stays
// inside it; the line under each month's weekday names and the line beside its
// week numbers are equally wide in every month.
TEST_P(TMonthCalendarSkala, HeuterahmenUmschliesstDieAuswahlUndAlleLinienSindGleichBreit) {
    const double s = GetParam();
    const int strich = std::max(1, static_cast<int>(std::lround(s)));
    const auto geraet = [s](int logisch) { return static_cast<int>(std::lround(logisch * s)); };
    const QImage bild = farbmessung::Gerendert(*kalender_, s);
    // The model's rectangles in device pixels of the render, and the same
    // layout in logical pixels, rounded here.
    const TRaster& geraetRaster = kalender_->Raster();
    ASSERT_EQ(geraetRaster.PixelVerhaeltnis(), s);
    TRaster raster = geraetRaster;
    raster.SetPixelVerhaeltnis(1.0);
    int i = 0, zeile = 0, spalte = 0;
    ASSERT_TRUE(raster.ZelleVon(Wert(2024, 2, 5), i, zeile, spalte));
    const TRaster::TRechteck z = raster.ZellRechteck(i, zeile, spalte);
    const QRect g(geraet(z.Links), geraet(z.Oben), geraet(z.Links + z.Breite) - geraet(z.Links),
                  geraet(z.Oben + z.Hoehe) - geraet(z.Oben));
    EXPECT_EQ(AlsQRect(geraetRaster.ZellRechteck(i, zeile, spalte)), g);
    const QRgb rahmen = kalender_->HeuteRahmenFarbe().rgb();
    const QRgb fuellung = AuswahlGrund(kalender_->palette()).rgb();
    QRect rahmenFlaeche, fuellFlaeche;
    const QRect umgebung = g.adjusted(-4, -4, 4, 4);
    for (int y = umgebung.top(); y <= umgebung.bottom(); ++y) {
        for (int x = umgebung.left(); x <= umgebung.right(); ++x) {
            if (bild.pixel(x, y) == rahmen) rahmenFlaeche |= QRect(x, y, 1, 1);
            if (bild.pixel(x, y) == fuellung) fuellFlaeche |= QRect(x, y, 1, 1);
        }
    }
    EXPECT_EQ(rahmenFlaeche, g);
    EXPECT_EQ(fuellFlaeche, g.adjusted(strich, strich, -strich, -strich));
    const int mitteY = g.center().y();
    EXPECT_EQ(farbmessung::Laeufe(bild, rahmen, true, mitteY), (std::vector<int>{strich, strich}));

    const QRgb linie = kalender_->palette().color(QPalette::Mid).rgb();
    ASSERT_GT(raster.Anzahl(), 4);
    for (int m = 0; m < raster.Anzahl(); ++m) {
        // Down the middle of the Wednesday column from the title to the first
        // week row, and across week row 2 left of the first day.
        const TRaster::TRechteck titel = raster.TitelRechteck(m);
        const TRaster::TRechteck tag = raster.ZellRechteck(m, 0, 2);
        const int x = geraet(tag.Links + tag.Breite / 2);
        int lauf = 0, laeufe = 0, breite = 0;
        for (int y = geraet(titel.Oben + titel.Hoehe); y < geraet(tag.Oben); ++y) {
            if (bild.pixel(x, y) == linie) {
                ++lauf;
            } else if (lauf > 0) {
                ++laeufe;
                breite = lauf;
                lauf = 0;
            }
        }
        EXPECT_EQ(laeufe, 1) << "month " << m;
        EXPECT_EQ(breite, strich) << "month " << m;
        const TRaster::TRechteck woche = raster.WochenRechteck(m, 2);
        const TRaster::TRechteck erster = raster.ZellRechteck(m, 2, 0);
        const int y = geraet(woche.Oben + woche.Hoehe / 2);
        std::vector<int> quer;
        lauf = 0;
        for (int xx = geraet(woche.Links + woche.Breite / 2); xx < geraet(erster.Links); ++xx) {
            if (bild.pixel(xx, y) == linie) {
                ++lauf;
            } else if (lauf > 0) {
                quer.push_back(lauf);
                lauf = 0;
            }
        }
        if (lauf > 0) quer.push_back(lauf);
        EXPECT_EQ(quer, std::vector<int>{strich}) << "month " << m;
    }
}

INSTANTIATE_TEST_SUITE_P(TMonthCalendar, TMonthCalendarSkala,
                         ::testing::Values(1.0, 1.25, 1.5, 1.75, 2.0));

// A calendar given its font when it is built measures for that font, as one
// given the font afterwards does; a later font change measures again.
TEST(TMonthCalendarSchrift, MitSchriftGebautMisstWieNachherGesetzt) {
    const auto masse = [](const TMonthCalendar& k) {
        const TRaster::TMasse& m = k.Raster().Masse();
        return std::vector<int>{m.ZellBreite, m.ZellHoehe, m.TitelHoehe, m.KopfHoehe,
                                m.HeuteHoehe, m.Abstand,   m.Rand};
    };
    QWidget eltern;
    eltern.setFont(StandardSchrift(13));
    for (int groesse : {8, 11, 13, 24}) {
        TMonthCalendar nachher(&eltern);
        nachher.setFont(StandardSchrift(groesse));
        const TMonthCalendar gleich(&eltern, StandardSchrift(groesse));
        EXPECT_EQ(masse(gleich), masse(nachher)) << groesse;
        EXPECT_EQ(gleich.font().pixelSize(), groesse);

        TMonthCalendar umgestellt(&eltern, StandardSchrift(groesse));
        umgestellt.setFont(StandardSchrift(groesse + 10));
        TMonthCalendar gross(&eltern);
        gross.setFont(StandardSchrift(groesse + 10));
        EXPECT_EQ(masse(umgestellt), masse(gross)) << groesse;
        EXPECT_NE(masse(umgestellt), masse(gleich)) << groesse;
    }
}

}  // namespace
