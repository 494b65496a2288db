// The holidays in the year window: the choice comes from the main window, the
// calendar marks its holidays (readable in every palette, also on the
// selected day and on today) and names them in a tooltip.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QTest>
#include <QToolTip>
#include <iomanip>
#include <iostream>

#include "tests/dates/TestHilfen.h"
#include "tests/support/Farbmessung.h"
#include "tests/ui/year/BeideFenster.h"
#include "ui/widgets/Geraetepixel.h"

namespace {

using farbmessung::Gerendert;
using farbmessung::TextVerhaeltnis;
using testhilfen::D;
using TRaster = TMonatsKalenderRaster;

// A day's cell in the calendar's logical pixels; empty when not shown.
QRect Zelle(const TMonthCalendar& k, TDate datum) {
    const TRaster& r = k.Raster();
    int i = 0, zeile = 0, spalte = 0;
    if (!r.ZelleVon(datum, i, zeile, spalte)) return {};
    return AlsQRect(r.Mass().Logisch(r.ZellRechteck(i, zeile, spalte)));
}

struct Unit2FeiertageTest : ::testing::Test, TBeideFenster {
    void Zeigen() {
        form->SpinEdit1->SetValue(726);
        form->SpinEdit2->SetValue(510);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
};

TEST_F(Unit2FeiertageTest, DieWahlDesHauptfenstersMaltSofortImJahresfenster) {
    Zeigen();
    TMonthCalendar* k = form->MonthCalendar1;
    k->SetDate(D(2024, 12, 10));
    EXPECT_EQ(form->FeiertagsCode(), "");
    const QImage vorher = Gerendert(*k);
    form1->FeiertageWaehlen("BY");
    EXPECT_EQ(form->FeiertagsCode(), "BY");
    const QImage mit = Gerendert(*k);
    // Changed where the holidays stand, and nowhere else: the 25th is, the
    // 24th is not.
    const QRect erster = Zelle(*k, D(2024, 12, 25));
    const QRect heiligabend = Zelle(*k, D(2024, 12, 24));
    ASSERT_FALSE(erster.isEmpty());
    EXPECT_NE(mit.copy(erster), vorher.copy(erster));
    EXPECT_EQ(mit.copy(heiligabend), vorher.copy(heiligabend));
    EXPECT_EQ(k->Feiertag(D(2024, 12, 25)), QStringLiteral("1. Weihnachtstag"));

    form1->FeiertageWaehlen("");
    EXPECT_EQ(form->FeiertagsCode(), "");
    EXPECT_EQ(Gerendert(*k), vorher) << "no choice paints as before";
}

TEST_F(Unit2FeiertageTest, EinSpaeterErstelltesJahresfensterUebernimmtDieGeladeneWahl) {
    TEinstellungsordner ordner;
    ordner.Schreiben(QStringLiteral("data1.ini"),
                     Data1AmLayoutplatz + "[Feiertage]\r\nLand=HH\r\n");
    TForm1 haupt([](const QString&) {});
    haupt.EinstellungsDatei = [&ordner] { return ordner.Pfad(QStringLiteral("data1.ini")); };
    Form1 = &haupt;
    haupt.FormCreate();
    TForm2 jahr([](const QString&) {});
    jahr.EinstellungsDatei = [&ordner] { return ordner.Pfad(QStringLiteral("data2.ini")); };
    Form2 = &jahr;
    jahr.FormCreate();
    EXPECT_EQ(jahr.FeiertagsCode(), "HH");
    EXPECT_EQ(jahr.MonthCalendar1->Feiertag(D(2024, 10, 31)), QStringLiteral("Reformationstag"));
    Form2 = form.get();
    Form1 = form1.get();
}

TEST_F(Unit2FeiertageTest, EinTooltipNenntDenFeiertagAuchAufGrauenTagen) {
    Zeigen();
    form1->FeiertageWaehlen("BY");
    TMonthCalendar* k = form->MonthCalendar1;
    k->SetDate(D(2024, 12, 10));
    const auto tip = [k](QPoint p) {
        QToolTip::hideText();
        // It fades out a moment later.
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        QHelpEvent hilfe(QEvent::ToolTip, p, k->mapToGlobal(p));
        QApplication::sendEvent(k, &hilfe);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tip(Zelle(*k, D(2024, 12, 26)).center()), QStringLiteral("2. Weihnachtstag"));
    EXPECT_EQ(tip(Zelle(*k, D(2024, 12, 27)).center()), QString());
    EXPECT_EQ(tip(QPoint(1, 1)), QString()) << "outside every day";
}

struct Unit2FeiertagsKontrastTest : ::testing::TestWithParam<int>, TBeideFenster {};

// Today (a holiday, framed), the selected day (a holiday, filled) and a
// holiday on its plain cell: each number 4.5:1 against its ground, and none
// lost on the fill or inside today's frame.
TEST_P(Unit2FeiertagsKontrastTest, FeiertageStehenAufJedemGrundAb) {
    const farbmessung::Palette p = farbmessung::PaletteNr(GetParam());
    UhrSetzen([] { return TLokaleZeit{2024, 12, 25, 10, 0, 0, 0}; });
    form->MonthCalendar1->HeuteAktualisieren();
    form->setPalette(p.Farben);
    form->SpinEdit1->SetValue(726);
    form->SpinEdit2->SetValue(510);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    TMonthCalendar* k = form->MonthCalendar1;
    k->SetDate(D(2024, 12, 26));
    form1->FeiertageWaehlen("BY");
    const QImage bild = Gerendert(*k);
    form1->FeiertageWaehlen("");
    const QImage ohne = Gerendert(*k);
    struct Messung {
        const char* was;
        TDate datum;
        int innen;  // pixels inside frames and fill edges
    };
    const Messung messungen[] = {{"heute", D(2024, 12, 25), 3},
                                 {"gewählt", D(2024, 12, 26), 2},
                                 {"Feiertag", D(2025, 1, 6), 0}};
    for (const Messung& m : messungen) {
        const QRect r = Zelle(*k, m.datum).adjusted(m.innen, m.innen, -m.innen, -m.innen);
        ASSERT_FALSE(r.isEmpty()) << m.was;
        const double wert = TextVerhaeltnis(bild, r);
        std::cout << std::left << std::setw(10) << p.Name << std::setw(12) << m.was << std::fixed
                  << std::setprecision(2) << wert << " (>= 4.5)\n";
        EXPECT_GE(wert, 4.5) << p.Name << " " << m.was;
        EXPECT_NE(bild.copy(r), ohne.copy(r)) << p.Name << " " << m.was << ": marked";
    }
}

INSTANTIATE_TEST_SUITE_P(Paletten, Unit2FeiertagsKontrastTest,
                         ::testing::Range(0, farbmessung::PalettenAnzahl),
                         [](const ::testing::TestParamInfo<int>& fall) {
                             return farbmessung::PalettenName(fall.param);
                         });

}  // namespace
