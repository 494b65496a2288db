// The choice of holidays in the main window: its menu, the grid's marks, the
// selected day's holiday name, the working days in the difference message,
// and data1.ini's [Feiertage] Land; with no choice the window as before.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QToolTip>
#include <vector>

#include "dates/Feiertage.h"
#include "tests/support/Farbmessung.h"
#include "tests/ui/main/Form1Fixture.h"
#include "ui/widgets/Texte.h"

namespace {

using Unit1FeiertageTest = Form1Fixture;

QString OhneKuerzel(QString text) { return text.remove(QLatin1Char('&')); }

TEST_F(Unit1FeiertageTest, BearbeitenBietetDieWahlenMitKeinenFeiertagenVorgewaehlt) {
    ASSERT_NE(form->Feiertage1, nullptr);
    EXPECT_TRUE(form->Bearbeiten1->actions().contains(form->Feiertage1->menuAction()));
    EXPECT_EQ(OhneKuerzel(form->Feiertage1->title()), QStringLiteral("Feiertage"));
    // The menu bar keeps its three menus.
    EXPECT_EQ(form->MainMenu1->actions().size(), 3);

    QStringList erwartet{QStringLiteral("Keine Feiertage")};
    for (const TFeiertagsWahl& wahl : FeiertagsWahlen()) erwartet << AusUtf8(wahl.Name);
    QStringList gezeigt;
    for (const QAction* a : form->Feiertage1->actions()) {
        gezeigt << OhneKuerzel(a->text());
        EXPECT_TRUE(a->isCheckable());
        EXPECT_EQ(a->actionGroup(), form->Feiertagswahl);
    }
    EXPECT_EQ(gezeigt, erwartet);
    EXPECT_GE(gezeigt.size(), 18) << "nationwide and the sixteen Länder at least";
    EXPECT_TRUE(form->Feiertagswahl->isExclusive());
    EXPECT_EQ(form->Feiertagswahl->checkedAction(), form->KeineFeiertage1);
    EXPECT_EQ(form->FeiertagsCode(), "");
    // Items are named after their captions, letters only, with a 1.
    for (const char* name : {"KeineFeiertage1", "Bundesweit1", "Bayern1", "BadenWrttemberg1",
                             "NordrheinWestfalen1", "Feiertage1"}) {
        EXPECT_NE(form->findChild<QAction*>(QLatin1String(name)), nullptr) << name;
    }
}

TEST_F(Unit1FeiertageTest, DieWahlKommtMitDerTastaturUeberDasMenue) {
    Zeigen();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    const auto offen = [](QMenu* menue) {
        return QTest::qWaitFor([menue] { return menue->isVisible(); });
    };
    QTest::keyClick(form.get(), Qt::Key_F10);
    ASSERT_TRUE(offen(form->Datei1));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
    ASSERT_TRUE(offen(form->Bearbeiten1));
    // F: the mnemonic of "Feiertage" opens the submenu.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_F);
    ASSERT_TRUE(offen(form->Feiertage1));
    // B: the first of the items whose mnemonic is B ("Bundesweit", then the
    // Länder), chosen with Return.
    QTest::keyClick(form->Feiertage1, Qt::Key_B);
    QTest::keyClick(form->Feiertage1, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->Feiertage1->isVisible(); }));
    EXPECT_EQ(form->FeiertagsCode(), "DE");
    EXPECT_TRUE(form->findChild<QAction*>(QStringLiteral("Bundesweit1"))->isChecked());
}

TEST_F(Unit1FeiertageTest, DerGewaehlteFeiertagStehtSichtbarImFensterOhneEtwasZuVerschieben) {
    Zeigen();
    form->SpeedButton3Click();  // expanded: every row of the left column in view
    form->DatumZeigen(QStringLiteral("25.12.2024"));
    EXPECT_FALSE(form->Feiertagsname->isVisible()) << "no choice";

    form->FeiertageWaehlen("BY");
    EXPECT_TRUE(form->Feiertagsname->isVisible());
    EXPECT_EQ(form->Feiertagsname->text(), QStringLiteral("1. Weihnachtstag"));
    form->DatumZeigen(QStringLiteral("06.01.2025"));
    EXPECT_EQ(form->Feiertagsname->text(), QStringLiteral("Heilige Drei Könige"));
    form->DatumZeigen(QStringLiteral("07.01.2025"));
    EXPECT_FALSE(form->Feiertagsname->isVisible()) << "an ordinary day";
    form->FeiertageWaehlen("BE");
    form->DatumZeigen(QStringLiteral("06.01.2025"));
    EXPECT_FALSE(form->Feiertagsname->isVisible()) << "no holiday in Berlin";

    // It lies in free space: it covers no other control the window shows, and
    // lies inside the window's width.
    form->FeiertageWaehlen("BY");
    const QRect platz = form->Feiertagsname->geometry();
    for (QWidget* w : form->GroupBox1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w == form->Feiertagsname || !w->isVisible() || w->x() >= 200) continue;
        EXPECT_FALSE(w->geometry().intersects(platz)) << w->metaObject()->className();
    }
    EXPECT_LE(platz.right(), 200);
}

TEST_F(Unit1FeiertageTest, EinTooltipNenntDenFeiertagEinesTages) {
    Zeigen();
    form->FeiertageWaehlen("BY");
    form->DatumZeigen(QStringLiteral("25.12.2024"));
    TCalendar* k = form->Calendar1;
    // December 2024 begins on a Sunday: the 25th in column 2, week row 5; the
    // 24th beside it.
    const auto tip = [k](int spalte, int zeile) {
        QToolTip::hideText();
        // It fades out a moment later.
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        const QPoint p = k->ZellRechteck(spalte, zeile).center();
        QHelpEvent hilfe(QEvent::ToolTip, p, k->mapToGlobal(p));
        QApplication::sendEvent(k, &hilfe);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tip(2, 5), QStringLiteral("1. Weihnachtstag"));
    EXPECT_EQ(tip(3, 5), QStringLiteral("2. Weihnachtstag"));
    EXPECT_EQ(tip(1, 5), QString());
    EXPECT_EQ(tip(0, 0), QString()) << "a header cell";
    form->FeiertageWaehlen("");
    EXPECT_EQ(tip(2, 5), QString());
}

// Working days: Monday to Friday that are no holiday of the choice, from the
// first date (included) to the second (not included), negative the other way.
TEST_F(Unit1FeiertageTest, DieDifferenzmeldungZaehltDieArbeitstageDerWahl) {
    struct Fall {
        const char* code;
        const char* von;
        const char* bis;
        const char* zeile;
    };
    const Fall faelle[] = {
        // Mon 23, Tue 24, Fri 27; the 25th and 26th are holidays.
        {"BY", "23.12.2024", "30.12.2024", "Arbeitstage (Bayern): 3"},
        {"BY", "30.12.2024", "23.12.2024", "Arbeitstage (Bayern): -3"},
        // Over the year's end: Mon 30, Tue 31, Thu 2, Fri 3; New Year between.
        {"BY", "30.12.2024", "06.01.2025", "Arbeitstage (Bayern): 4"},
        // Epiphany (Mon 6 Jan) is one in Bavaria, not in Berlin.
        {"BY", "06.01.2025", "13.01.2025", "Arbeitstage (Bayern): 4"},
        {"BE", "06.01.2025", "13.01.2025", "Arbeitstage (Berlin): 5"},
        // A holiday on a Sunday takes no working day: Christmas Day 2022.
        {"DE", "19.12.2022", "02.01.2023", "Arbeitstage (Bundesweit): 9"},
        {"BY", "15.08.2024", "15.08.2024", "Arbeitstage (Bayern): 0"},
    };
    for (const Fall& f : faelle) {
        form->FeiertageWaehlen(f.code);
        form->Edit1->SetText(QString::fromLatin1(f.von));
        form->Edit2->SetText(QString::fromLatin1(f.bis));
        form->SpeedButton6Click();
        const QStringList zeilen = meldungen.back().split(QLatin1Char('\n'));
        ASSERT_EQ(zeilen.size(), 9) << f.von << " " << f.bis;
        EXPECT_EQ(zeilen.back(), QString::fromUtf8(f.zeile)) << f.von << " " << f.bis;
        // The eight lines before it are the message without a choice.
        form->FeiertageWaehlen("");
        form->SpeedButton6Click();
        EXPECT_EQ(meldungen.back(), zeilen.mid(0, 8).join(QLatin1Char('\n')));
    }
}

TEST_F(Unit1FeiertageTest, OhneWahlBleibtDieDifferenzmeldungWieSieWar) {
    form->Edit1->SetText(QStringLiteral("30.05.1945"));
    form->Edit2->SetText(QStringLiteral("20.10.2023"));
    form->SpeedButton6Click();
    EXPECT_EQ(meldungen.back(), QStringLiteral("Differenz zwischen Mittwoch den 30.05.1945\n"
                                               "und Freitag den 20.10.2023 ist\n"
                                               "\n"
                                               "78 Jahre\n"
                                               "und oder\n"
                                               "941 Monate\n"
                                               "4090 Wochen\n"
                                               "28632 Tage"));
}

// Choosing marks the grid at once; choosing "Keine Feiertage" again gives
// back the very pixels of the window before any choice.
TEST_F(Unit1FeiertageTest, DieWahlMaltSofortUndKeineFeiertageMaltWieZuvor) {
    Zeigen();
    form->SpeedButton3Click();
    form->DatumZeigen(QStringLiteral("24.12.2024"));
    QApplication::processEvents();
    const QImage vorher = farbmessung::Gerendert(*form);
    form->findChild<QAction*>(QStringLiteral("Bayern1"))->trigger();
    EXPECT_EQ(form->FeiertagsCode(), "BY");
    const QImage mit = farbmessung::Gerendert(*form);
    EXPECT_NE(mit, vorher);
    // The change lies on the days 25 and 26 only (column 2 and 3 of week row 5).
    TCalendar* k = form->Calendar1;
    const QPoint ecke = k->mapTo(form.get(), QPoint());
    const QRect tage = k->ZellRechteck(2, 5).united(k->ZellRechteck(3, 5)).translated(ecke);
    for (int y = 0; y < mit.height(); ++y) {
        for (int x = 0; x < mit.width(); ++x) {
            if (!tage.contains(x, y) && mit.pixel(x, y) != vorher.pixel(x, y)) {
                ADD_FAILURE() << "changed outside the holidays at " << x << "," << y;
                return;
            }
        }
    }
    form->KeineFeiertage1->trigger();
    EXPECT_EQ(form->FeiertagsCode(), "");
    EXPECT_EQ(farbmessung::Gerendert(*form), vorher);
}

// data1.ini: an older file without the section loads as before and gets it
// only once a choice is made; an unknown code is no choice.
TEST_F(Unit1FeiertageTest, DieWahlWirdInData1GehaltenUndAlteDateienBleibenWieSieWaren) {
    struct Fall {
        QByteArray datei;
        std::string code;
    };
    const QByteArray alt = Data1AmLayoutplatz;
    const Fall faelle[] = {
        {alt, ""},
        {alt + "[Feiertage]\r\nLand=BY\r\n", "BY"},
        {alt + "[feiertage]\r\nland = SN\r\n", "SN"},
        {alt + "[Feiertage]\r\nLand=XX\r\n", ""},
        {alt + "[Feiertage]\r\nLand=by\r\n", ""},
        {alt + "[Feiertage]\r\nLand=\r\n", ""},
    };
    for (const Fall& f : faelle) {
        TEinstellungsordner ordner;
        ordner.Schreiben(QStringLiteral("data1.ini"), f.datei);
        QStringList gesehen;
        TForm1 neu([&gesehen](const QString& text) { gesehen << text; });
        neu.EinstellungsDatei = [&ordner] { return ordner.Pfad(QStringLiteral("data1.ini")); };
        neu.FormCreate();
        EXPECT_TRUE(gesehen.isEmpty());
        EXPECT_EQ(neu.FeiertagsCode(), f.code) << f.datei.toStdString();
        EXPECT_EQ(neu.Calendar1->FeiertagsCode(), f.code);
        EXPECT_EQ(QPoint(neu.Left(), neu.Top()), QPoint(183, 135));
    }

    TEinstellungsordner ordner;
    ordner.Schreiben(QStringLiteral("data1.ini"), alt);
    TForm1 neu([](const QString&) {});
    neu.EinstellungsDatei = [&ordner] { return ordner.Pfad(QStringLiteral("data1.ini")); };
    neu.FormCreate();
    neu.FormClose();
    EXPECT_EQ(ordner.Lesen(QStringLiteral("data1.ini")), alt) << "no choice: the file as it was";
    neu.FeiertageWaehlen("BY");
    neu.FormClose();
    EXPECT_EQ(ordner.Lesen(QStringLiteral("data1.ini")), alt + "[Feiertage]\r\nLand=BY\r\n");
    neu.FeiertageWaehlen("");
    neu.FormClose();
    EXPECT_EQ(ordner.Lesen(QStringLiteral("data1.ini")), alt + "[Feiertage]\r\nLand=\r\n");
}

}  // namespace
