// The multi-month calendar widget, driven by simulated mouse and key input on
// a shown window, with a settable clock.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <memory>
#include <ostream>
#include <vector>

#include "dates/datum.h"
#include "dates/wochenregel.h"
#include "ui/widgets/TForm.h"
#include "ui/widgets/TMonthCalendar.h"

void PrintTo(const TMonatsKalenderRaster::TMonat& m, std::ostream* os) {
    *os << m.Monat << "/" << m.Jahr;
}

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
        kalender_->OnClick = [this] { klick_daten_.push_back(kalender_->Date()); };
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
    std::vector<TDate> klick_daten_;  // the selection as each OnClick saw it
};

TEST_F(TMonthCalendarTest, StartsOnTodayWithTodayMarked) {
    EXPECT_EQ(kalender_->Date(), Wert(2024, 2, 5));
    EXPECT_EQ(kalender_->Heute(), Wert(2024, 2, 5));
    EXPECT_EQ(kalender_->Raster().ErsterMonat(), (TRaster::TMonat{2024, 2}));
    EXPECT_GE(kalender_->Raster().Anzahl(), 2);
}

TEST_F(TMonthCalendarTest, SetDateDropsTheTimeScrollsIntoViewAndRaisesNoClick) {
    kalender_->SetDate(Wert(1945, 5, 30) + 0.75);
    EXPECT_EQ(kalender_->Date(), Wert(1945, 5, 30));
    EXPECT_EQ(kalender_->Raster().ErsterMonat(), (TRaster::TMonat{1945, 5}));
    EXPECT_TRUE(klick_daten_.empty());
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
        const int spalte_des_ersten =
            (ChronoWochentag(m.Jahr, monat, 1) - regel.ErsterWochentag + 7) % 7;
        const unsigned tage = static_cast<unsigned>(
            (year_month_day_last{year{m.Jahr}, month_day_last{month{monat}}}).day());
        for (unsigned tag = 1; tag <= tage; ++tag) {
            const int k = spalte_des_ersten + static_cast<int>(tag) - 1;
            const int zeile = k / 7;
            const int spalte = k % 7;
            // The header over the column names the day's weekday.
            EXPECT_EQ(r.WochentagInSpalte(spalte), ChronoWochentag(m.Jahr, monat, tag));
            Klick(Mitte(r.ZellRechteck(i, zeile, spalte)));
            ++klicks;
            ASSERT_EQ(klick_daten_.size(), static_cast<std::size_t>(klicks));
            EXPECT_EQ(klick_daten_.back(), Wert(m.Jahr, monat, tag))
                << m.Jahr << "-" << m.Monat << "-" << tag;
            // A click on a shown day never scrolls.
            EXPECT_EQ(r.ErsterMonat(), erster);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TMonthCalendar, TMonthCalendarKlicks,
                         ::testing::Values(Regelfall{"de_DE", Deutsch}, Regelfall{"en_US", Usa}),
                         [](const auto& fall) { return std::string(fall.param.name); });

}  // namespace
