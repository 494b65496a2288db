// Month view and navigation: the labels, "Zeigen", "H", "Heute", the test dates,
// the month buttons, "T" and the day stepper, driven like a user would.
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <vector>

#include "tests/ui/main/Form1Fixture.h"

namespace {

using Unit1NavigationTest = Form1Fixture;

// Builds the six strings Anzeige() returns, in its order; the day number appears in two of those
// places, so tag is listed twice.
QStringList Erwartet(const char* monat, const char* datum, const char* lang, const char* tag,
                     const char* woche) {
    return {monat, datum, lang, tag, tag, woche};
}

// The fixture's clock makes Monday 5 February 2024, week 6, the starting date.
TEST_F(Unit1NavigationTest, StartZeigtHeuteInJedemFeld) {
    EXPECT_EQ(Anzeige(),
              Erwartet("Februar", "5.02.2024", "Montag, 5. Februar 2024", "5", "6. Woche"));
}

// The cases cover a target day the start month lacks (31 May from February), a leap day reached
// from a non-leap year, the first and last day of the range, and a two-digit year: "30.5.45" is
// read as 2045.
TEST_F(Unit1NavigationTest, ZeigenZeigtDasGetippteDatumAuchWoDirektesSetzenScheiterte) {
    struct Fall {
        const char* vorher;
        const char* text;
        QStringList anzeige;
    };
    const std::vector<Fall> faelle{
        {"15.02.2024", "31.05.1945",
         Erwartet("Mai", "31.05.1945", "Donnerstag, 31. Mai 1945", "31", "22. Woche")},
        {"10.01.2023", "29.02.2020",
         Erwartet("Februar", "29.02.2020", "Samstag, 29. Februar 2020", "29", "9. Woche")},
        {"31.01.2024", "1.1.0001",
         Erwartet("Januar", "1.01.0001", "Montag, 1. Januar 0001", "1", "1. Woche")},
        {"05.02.2024", "31.12.9999",
         Erwartet("Dezember", "31.12.9999", "Freitag, 31. Dezember 9999", "31", "52. Woche")},
        {"05.02.2024", "30.5.45",
         Erwartet("Mai", "30.05.2045", "Dienstag, 30. Mai 2045", "30", "22. Woche")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        // The start date is set by calling the handler directly, so a failure here stops the case
        // before the click under test.
        form->Edit1->SetText(QString::fromLatin1(f.vorher));
        form->SpeedButton4Click();
        form->Edit1->SetText(QString::fromLatin1(f.text));
        // A real click on "Zeigen", so the signal connection is tested too and not just the
        // handler.
        QTest::mouseClick(form->SpeedButton4, Qt::LeftButton);
        EXPECT_EQ(Anzeige(), f.anzeige);
    }
}

// Covers an impossible day, an empty text, a malformed text and a long digit run. Each must throw
// an EConvertError quoting the text and leave every label as it was.
TEST_F(Unit1NavigationTest, ZeigenMitEinemTextDerKeinDatumIstScheitertUndAendertNichts) {
    for (const char* text : {"31.02.2020", "", "1..2", "1234567890"}) {
        form->Edit1->SetText(QString::fromLatin1(text));
        // Snapshot taken before the click, so a partial update before the throw would show up as a
        // difference.
        const QStringList vorher = Anzeige();
        try {
            form->SpeedButton4Click();
            // Reached only if the handler returned without throwing.
            ADD_FAILURE() << "no error for " << text;
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' ist kein gültiges Datum");
        }
        EXPECT_EQ(Anzeige(), vorher);
    }
}

// SpeedButton1 steps one month back and SpeedButton2 one month forward. When the old day does not
// exist in the new month, it is clamped to that month's last day: 31.03.2023 back gives
// 28.02.2023, while 31.03.2024 gives 29.02.2024 in the leap year. Days that exist, and year
// changes, pass through unchanged.
TEST_F(Unit1NavigationTest, MonatsknoepfeBegrenzenDenTagAufDenNeuenMonat) {
    struct Fall {
        const char* start;
        TSpeedButton* TForm1::*knopf;
        const char* ergebnis;
    };
    const std::vector<Fall> faelle{
        {"31.03.2023", &TForm1::SpeedButton1, "28.02.2023"},
        {"31.03.2024", &TForm1::SpeedButton1, "29.02.2024"},
        {"31.01.2024", &TForm1::SpeedButton2, "29.02.2024"},
        {"29.02.2024", &TForm1::SpeedButton2, "29.03.2024"},
        {"17.01.2024", &TForm1::SpeedButton1, "17.12.2023"},
        {"31.12.2023", &TForm1::SpeedButton2, "31.01.2024"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.start);
        form->Edit1->SetText(QString::fromLatin1(f.start));
        form->SpeedButton4Click();
        // Pointer to member: the same loop clicks either button.
        QTest::mouseClick((*form).*(f.knopf), Qt::LeftButton);
        EXPECT_EQ(form->Label2->text(), QString::fromLatin1(f.ergebnis));
        // The day field must follow the shown date, i.e. the part of Label2 before the first full
        // stop, e.g. "28" for "28.02.2023".
        EXPECT_EQ(form->Edit4->text(), form->Label2->text().section(u'.', 0, 0));
    }
}

// A step before January of year 1 or after December 9999 must throw the encoding error and leave
// the display unchanged.
TEST_F(Unit1NavigationTest, EinMonatsschrittUeberDenBereichScheitertUndBehaeltDasDatum) {
    const std::vector<std::pair<const char*, void (TForm1::*)()>> faelle{
        {"15.01.0001", &TForm1::SpeedButton1Click}, {"15.12.9999", &TForm1::SpeedButton2Click}};
    for (const auto& [start, schritt] : faelle) {
        form->Edit1->SetText(QString::fromLatin1(start));
        form->SpeedButton4Click();
        const QStringList vorher = Anzeige();
        // Called through the member function pointer instead of clicked, so the exception reaches
        // the test's catch.
        try {
            ((*form).*schritt)();
            ADD_FAILURE() << "no error stepping from " << start;
        } catch (const EConvertError& e) {
            EXPECT_STREQ(e.what(), "Ungültiges Argument zum Codieren des Datums");
        }
        EXPECT_EQ(Anzeige(), vorher);
    }
}

TEST_F(Unit1NavigationTest, HeuteTestdatenUndIhreMenues) {
    // Fixes "today" at 1 September 2024, one minute before midnight.
    UhrSetzen([] { return TLokaleZeit{2024, 9, 1, 23, 59, 0, 0}; });
    QTest::mouseClick(form->SpeedButton7, Qt::LeftButton);  // "H"
    // "H" writes today into Edit1 with two-digit day and month, while Label2 shows the day without
    // a leading zero.
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("01.09.2024"));
    EXPECT_EQ(form->Label2->text(), QStringLiteral("1.09.2024"));

    // Each test-date menu entry must put its date into Edit1 and move the grid to it.
    const std::vector<std::pair<QAction*, const char*>> tests{
        {form->Test1, "15.01.1972"}, {form->Test2, "30.05.1945"}, {form->Test3, "27.08.1953"}};
    for (const auto& [eintrag, datum] : tests) {
        eintrag->trigger();
        EXPECT_EQ(form->Edit1->text(), QString::fromLatin1(datum));
        EXPECT_EQ(DatumFormatieren("dd.mm.yyyy", form->Calendar1->CalendarDate()), datum);
    }
    // The week label follows the last entry triggered.
    EXPECT_EQ(form->Label3->text(), QStringLiteral("35. Woche"));  // 27.08.1953

    // A partial text in Edit2, which "Heute" must replace with today's full date.
    form->Edit2->SetText(QStringLiteral("1.1"));
    QTest::mouseClick(form->SpeedButton5, Qt::LeftButton);  // "Heute"
    EXPECT_EQ(form->Label2->text(), QStringLiteral("1.09.2024"));
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("01.09.2024"));
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("27.08.1953")) << "Heute leaves Edit1 alone";

    // Moves away from today first, so that the context menu's entry has a change to make.
    form->Test2->trigger();
    form->Heute1->trigger();  // the grid's context menu
    EXPECT_EQ(form->Label2->text(), QStringLiteral("1.09.2024"));
}

// "Heute" sets day 1 first: setting year and month on the old day would meet a
// date that does not exist (31 April, 29 February 2023) and stop there.
TEST_F(Unit1NavigationTest, HeuteErreichtHeuteAuchVonTagenDieDemMonatFehlen) {
    // start is the date shown first, heute the fixed clock, edit2 the text "Heute" must leave in
    // Edit2, anzeige the expected labels.
    struct Fall {
        const char* start;
        TLokaleZeit heute;
        const char* edit2;
        QStringList anzeige;
    };
    const std::vector<Fall> faelle{
        {"31.03.2023",
         {2024, 4, 15, 8, 0, 0, 0},
         "15.04.2024",
         Erwartet("April", "15.04.2024", "Montag, 15. April 2024", "15", "16. Woche")},
        {"29.02.2024",
         {2023, 2, 10, 8, 0, 0, 0},
         "10.02.2023",
         Erwartet("Februar", "10.02.2023", "Freitag, 10. Februar 2023", "10", "6. Woche")},
        {"31.01.2025",
         {2024, 2, 29, 8, 0, 0, 0},
         "29.02.2024",
         Erwartet("Februar", "29.02.2024", "Donnerstag, 29. Februar 2024", "29", "9. Woche")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.start);
        form->Edit1->SetText(QString::fromLatin1(f.start));
        form->SpeedButton4Click();
        // The clock is captured by value, so the lambda does not refer to the loop variable after
        // the iteration ends.
        UhrSetzen([heute = f.heute] { return heute; });
        QTest::mouseClick(form->SpeedButton5, Qt::LeftButton);
        EXPECT_EQ(Anzeige(), f.anzeige);
        EXPECT_EQ(form->Edit2->text(), QString::fromLatin1(f.edit2));
    }
}

// "T" must open the test-date menu with its corner two pixels inside the button's top left.
TEST_F(Unit1NavigationTest, TOeffnetDasTestmenueZweiPixelImKnopf) {
    Zeigen();
    form->SpeedButton3Click();  // expanded, so that "T" is in view
    QTest::mouseClick(form->SpeedButton8, Qt::LeftButton);
    // The popup appears asynchronously; wait up to two seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->PopupMenu1->isVisible(); }, 2000));
    EXPECT_EQ(form->PopupMenu1->pos(), form->SpeedButton8->mapToGlobal(QPoint(2, 2)));
    // Closed so that the open popup does not reach later tests.
    form->PopupMenu1->close();
}

// The stepper's field can read 31 in April while the date stays on the 30th. It stops at 1 and 31.
// Typing in the field changes nothing until an arrow is pressed, and the arrow steps from its own
// position, not from the typed text.
TEST_F(Unit1NavigationTest, TagesschalterSetztDenTagUndUebergehtFehlendeTage) {
    form->Edit1->SetText(QStringLiteral("30.04.2024"));
    form->SpeedButton4Click();
    Zeigen();
    // Clicks the stepper's real arrow button, as a mouse would.
    const auto druecken = [&](TUDBtnType richtung) {
        QTest::mouseClick(form->UpDown1->Pfeil(richtung), Qt::LeftButton);
    };
    druecken(TUDBtnType::btNext);
    EXPECT_EQ(form->Edit4->text(), QStringLiteral("31"));
    EXPECT_EQ(form->Label2->text(), QStringLiteral("30.04.2024")) << "April has no 31st";
    druecken(TUDBtnType::btNext);  // at 31 nothing happens
    EXPECT_EQ(form->Edit4->text(), QStringLiteral("31"));
    druecken(TUDBtnType::btPrev);
    EXPECT_EQ(form->Edit4->text(), QStringLiteral("30"));
    EXPECT_EQ(form->Label2->text(), QStringLiteral("30.04.2024"));
    druecken(TUDBtnType::btPrev);
    EXPECT_EQ(form->Label2->text(), QStringLiteral("29.04.2024"));
    EXPECT_EQ(form->Label1->text(), QStringLiteral("April"));

    // Starts again at the 1st to test the lower limit.
    form->Edit1->SetText(QStringLiteral("01.04.2024"));
    form->SpeedButton4Click();
    druecken(TUDBtnType::btPrev);  // at 1 nothing happens
    EXPECT_EQ(form->Edit4->text(), QStringLiteral("1"));
    EXPECT_EQ(form->Label2->text(), QStringLiteral("1.04.2024"));

    // Typed text counts only when the stepper is pressed, which overwrites it.
    form->Edit4->SetText(QStringLiteral("20"));
    EXPECT_EQ(form->Label2->text(), QStringLiteral("1.04.2024"));
    // The stepper was at 1, so "next" gives 2, not 21, and overwrites the typed 20.
    druecken(TUDBtnType::btNext);
    EXPECT_EQ(form->Edit4->text(), QStringLiteral("2"));
    EXPECT_EQ(form->Label2->text(), QStringLiteral("2.04.2024"));
}

// wartezeit is the auto-repeat delay plus two repeat intervals, so a press held that long on the
// arrow would step three times. The box opens after a quarter of that, before the first repeat,
// and stays open twice as long, while the press lasts three times as long. Only one step may
// result.
TEST_F(Unit1NavigationTest, TagesschalterUnterEinerBoxSchreitetEinmal) {
    // A box that opens while the arrow is held takes its release: one step.
    form->Edit1->SetText(QStringLiteral("01.04.2024"));
    form->SpeedButton4Click();
    Zeigen();
    form->SpeedButton3Click();  // expanded: the stepper is on the screen
    ASSERT_TRUE(form->UpDown1->isVisible());
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QToolButton* vor = form->UpDown1->Pfeil(TUDBtnType::btNext);
    const int wartezeit = vor->autoRepeatDelay() + 2 * vor->autoRepeatInterval();
    QTimer::singleShot(wartezeit / 4, [wartezeit] {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Tagora4.0"), QStringLiteral("i"));
        // Tied to the box's lifetime, so the timer closes this box and cannot fire after it is
        // gone.
        QTimer::singleShot(2 * wartezeit, &box, &QDialog::accept);
        box.exec();
    });
    // The press is sent to the window, not the button, so it travels like real input and the modal
    // box can take it; the point is therefore in form coordinates.
    const QPoint mitte = vor->mapTo(form.get(), vor->rect().center());
    QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, mitte);
    QTest::qWait(3 * wartezeit);
    QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {}, mitte);
    EXPECT_EQ(form->Edit4->text(), QStringLiteral("2"));
    EXPECT_EQ(form->Label2->text(), QStringLiteral("2.04.2024"));
}

// Showing the window reads the day field into the stepper's position.
TEST_F(Unit1NavigationTest, ZeigenDesFenstersNimmtDieSchalterstellungAusDemTagesfeld) {
    form->Edit4->SetText(QStringLiteral("12"));
    Zeigen();
    EXPECT_EQ(form->UpDown1->Position(), 12);
}

TEST_F(Unit1NavigationTest, EinKlickAufEinenTagDesRastersErneuertDieLabels) {
    Zeigen();
    // February 2024 starts on a Thursday: the 15th is in week row 3, column 3.
    const QRect zelle = form->Calendar1->ZellRechteck(3, 3);
    // Guards the cell's position first, so a layout change fails here instead of clicking a wrong
    // day.
    ASSERT_EQ(form->Calendar1->ZellText(3, 3), QStringLiteral("15"));
    QTest::mouseClick(form->Calendar1, Qt::LeftButton, Qt::NoModifier, zelle.center());
    EXPECT_EQ(Anzeige(),
              Erwartet("Februar", "15.02.2024", "Donnerstag, 15. Februar 2024", "15", "7. Woche"));
}

}  // namespace
