// What a screen reader sees of the two calendar grids and of labels and edit
// fields outside the window, through Qt's accessibility API (headless).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "dates/Datum.h"
#include "dates/Wochenregel.h"
#include "tests/dates/TestHilfen.h"
#include "tests/support/Ereignisschreiber.h"
#include "ui/widgets/TCalendar.h"
#include "ui/widgets/TEdit.h"
#include "ui/widgets/TForm.h"
#include "ui/widgets/TLabel.h"
#include "ui/widgets/TMonthCalendar.h"
#include "ui/widgets/Zugaenglichkeit.h"

namespace {

using testhilfen::D;

// Qt looks up the object's accessible interface through its registered factories. Callers that
// might get none check for nullptr before use.
QAccessibleInterface* Zugang(QObject* objekt) {
    return QAccessible::queryAccessibleInterface(objekt);
}

// Returns a placeholder for a missing interface, so a failed lookup shows up as a readable
// EXPECT_EQ mismatch instead of a null dereference.
QString Name(QAccessibleInterface* zugang) {
    return zugang != nullptr ? zugang->text(QAccessible::Name) : QStringLiteral("<keins>");
}

// The grids on Monday 5 February 2024 with the names of a locale.
class KalenderZugangTest : public ::testing::Test {
protected:
    // Fixes the clock, the week rule and the German fallback names before any widget is built, so
    // every grid starts on the same day. The window must be exposed and active because the tests
    // below check focus state, which depends on the window being active.
    void SetUp() override {
        DatumseinstellungenSetzen(TDatumseinstellungen::Rueckfall());  // German names
        // The month grid starts on today, so every test assumes Monday, 5 February 2024 is
        // selected without setting it.
        UhrSetzen([] { return TLokaleZeit{2024, 2, 5, 10, 30, 0, 0}; });
        WochenregelSetzen(TWochenregel{2, 4});  // Monday first, ISO weeks
        fenster_ = std::make_unique<QWidget>();
        fenster_->resize(760, 540);
        kalender_ = new TCalendar(fenster_.get());
        // Set away from the window's corner, so a cell's accessible rect only matches the drawn
        // cell once it is mapped to global coordinates.
        kalender_->setGeometry(7, 11, 190, 170);
        jahr_ = new TMonthCalendar(fenster_.get());
        jahr_->setFont(StandardSchrift(11));
        jahr_->SetWeekNumbers(true);
        // The year calendar's size decides how many months its Raster() lays out. The tests below
        // need at least two, and the first one must be February.
        jahr_->setGeometry(200, 0, 560, 540);
        jahr_->SetDate(D(2024, 2, 5));
        fenster_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster_.get()));
        fenster_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster_.get()));
    }
    // The window goes first, and the widgets with it. Then the global clock, week rule and date
    // settings return to their fallbacks, so that no later test inherits a locale chosen here.
    void TearDown() override {
        fenster_.reset();
        WochenregelSetzen(TWochenregel::Rueckfall());
        UhrSetzen({});
        DatumseinstellungenSetzen(TDatumseinstellungen::Rueckfall());
    }

    // Returns nullptr if the grid has no interface or its interface is not a table.
    QAccessibleTableInterface* Monatstabelle() const {
        QAccessibleInterface* zugang = Zugang(kalender_);
        return zugang != nullptr ? zugang->tableInterface() : nullptr;
    }
    // The year calendar's table of its first shown month.
    QAccessibleInterface* ErsterMonat() const { return Zugang(jahr_)->child(2); }

    // Owns the window. kalender_ and jahr_ are children of it and are deleted with it, so the raw
    // pointers never own anything.
    std::unique_ptr<QWidget> fenster_;
    TCalendar* kalender_ = nullptr;
    TMonthCalendar* jahr_ = nullptr;
};

// Runs once per locale. The empty locale keeps SetUp's German names. The English case keeps the
// "1. February" day pattern, so only the names change with the locale.
TEST_F(KalenderZugangTest, MonatsrasterIstEineTabelleAusKopfzeileUndBenanntenTagen) {
    struct TFall {
        const char* locale;
        QString montag, sonntag, erster, schalttag, tabelle;
    };
    const TFall faelle[] = {
        {"", QStringLiteral("Montag"), QStringLiteral("Sonntag"),
         QStringLiteral("Donnerstag, 1. Februar 2024"),
         QStringLiteral("Donnerstag, 29. Februar 2024"), QStringLiteral("Februar 2024")},
        {"en_US.UTF-8", QStringLiteral("Monday"), QStringLiteral("Sunday"),
         QStringLiteral("Thursday, 1. February 2024"),
         QStringLiteral("Thursday, 29. February 2024"), QStringLiteral("February 2024")},
    };
    for (const TFall& fall : faelle) {
        // The empty case runs first and sees SetUp's settings. A locale set by a later case stays
        // until TearDown.
        if (*fall.locale != '\0') {
            // A locale that is not installed is skipped without a failure.
            if (!testhilfen::LocaleDa(fall.locale)) continue;
            DatumseinstellungenSetzen(DatumseinstellungenAusLocale(fall.locale));
        }
        SCOPED_TRACE(fall.locale);
        QAccessibleInterface* tabelle = Zugang(kalender_);
        ASSERT_NE(tabelle, nullptr);
        EXPECT_EQ(tabelle->role(), QAccessible::Table);
        EXPECT_EQ(Name(tabelle), fall.tabelle);
        QAccessibleTableInterface* t = Monatstabelle();
        ASSERT_NE(t, nullptr);
        // Seven rows are the weekday header plus six week rows, even when the month needs only
        // five. Seven columns run Monday to Sunday.
        EXPECT_EQ(t->rowCount(), 7);
        EXPECT_EQ(t->columnCount(), 7);
        // Every cell, blank or not, is a child: 7 × 7 = 49.
        EXPECT_EQ(tabelle->childCount(), 49);

        EXPECT_EQ(t->cellAt(0, 0)->role(), QAccessible::ColumnHeader);
        EXPECT_EQ(Name(t->cellAt(0, 0)), fall.montag);
        EXPECT_EQ(Name(t->cellAt(0, 6)), fall.sonntag);
        // February 2024 begins on a Thursday: three blank cells before it.
        for (int spalte = 0; spalte < 3; ++spalte) {
            // Blank cells before the first day have no name and cannot be selected.
            EXPECT_EQ(Name(t->cellAt(1, spalte)), QString());
            EXPECT_FALSE(t->cellAt(1, spalte)->state().selectable);
        }
        EXPECT_EQ(Name(t->cellAt(1, 3)), fall.erster);
        EXPECT_TRUE(t->cellAt(1, 3)->state().selectable);
        // 29 February is a Thursday, so it sits in week row 5 under the same column as the 1st.
        EXPECT_EQ(Name(t->cellAt(5, 3)), fall.schalttag);
        EXPECT_EQ(Name(t->cellAt(6, 0)), QString()) << "the sixth week row is empty";
        // A day's column header is the weekday above it.
        const QList<QAccessibleInterface*> kopf =
            t->cellAt(2, 0)->tableCellInterface()->columnHeaderCells();
        ASSERT_EQ(kopf.size(), 1);
        EXPECT_EQ(Name(kopf.front()), fall.montag);
        // Children are numbered row by row, header row included. Row 2, column 0 gives 2 × 7 + 0 =
        // 14.
        EXPECT_EQ(tabelle->indexOfChild(t->cellAt(2, 0)), 14);
        EXPECT_EQ(t->cellAt(2, 0)->parent(), tabelle);
    }
}

TEST_F(KalenderZugangTest, DerGewaehlteTagIstSelektiertUndMitDemFokusFokussiert) {
    QAccessibleTableInterface* t = Monatstabelle();
    ASSERT_NE(t, nullptr);
    // Without keyboard focus the selected day is reported as selected but not as focused.
    kalender_->clearFocus();
    QAccessibleInterface* fuenfter = t->cellAt(2, 0);  // Monday, 5 February
    EXPECT_TRUE(fuenfter->state().selected);
    EXPECT_FALSE(fuenfter->state().focused);
    EXPECT_FALSE(t->cellAt(2, 1)->state().selected);
    // The selected day is the only selected cell.
    EXPECT_EQ(t->selectedCells(), QList<QAccessibleInterface*>{fuenfter});

    kalender_->setFocus();
    EXPECT_TRUE(fuenfter->state().focused);
    // Once the grid has focus, its focus child is the selected cell itself.
    EXPECT_EQ(Zugang(kalender_)->focusChild(), fuenfter);
    // The cell's place on the screen is where it is drawn.
    const QRect gezeichnet = kalender_->ZellRechteck(0, 2);
    EXPECT_EQ(fuenfter->rect(),
              QRect(kalender_->mapToGlobal(gezeichnet.topLeft()), gezeichnet.size()));
    // Hit testing at the centre of the reported rect finds the same cell again, so rect and
    // childAt agree.
    EXPECT_EQ(
        Zugang(kalender_)->childAt(fuenfter->rect().center().x(), fuenfter->rect().center().y()),
        fuenfter);
}

// Each way of moving the selection must yield exactly one Selection and one Focus event, both
// naming the new day's cell.
TEST_F(KalenderZugangTest, JedeAenderungDesDatumsWirdEinmalAngekuendigt) {
    struct TFall {
        const char* was;
        std::function<void(TCalendar*)> tun;
        QString ziel;
    };
    // Builds a case action that sends one key press, with optional modifiers, to the grid.
    const auto taste = [](Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        return [key, mods](TCalendar* k) { QTest::keyClick(k, key, mods); };
    };
    const TFall faelle[] = {
        {"Pfeil rechts", taste(Qt::Key_Right), QStringLiteral("Dienstag, 6. Februar 2024")},
        {"Pfeil runter", taste(Qt::Key_Down), QStringLiteral("Montag, 12. Februar 2024")},
        {"Ende", taste(Qt::Key_End), QStringLiteral("Sonntag, 11. Februar 2024")},
        {"Klick",
         [](TCalendar* k) {
             // Column 2, row 3 is Wednesday of the third week row: 14 February.
             QTest::mouseClick(k, Qt::LeftButton, {}, k->ZellRechteck(2, 3).center());
         },
         QStringLiteral("Mittwoch, 14. Februar 2024")},
        {"Rad",
         [](TCalendar* k) {
             // One notch toward the user is an angle delta of −120. Sent straight to the widget,
             // it moves the selection one week row down, from the 5th to the 12th.
             const QPointF p(k->ZellRechteck(0, 2).center());
             QWheelEvent rad(p, k->mapToGlobal(p), QPoint(), QPoint(0, -120), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
             QCoreApplication::sendEvent(k, &rad);
         },
         QStringLiteral("Montag, 12. Februar 2024")},
        {"Tag setzen", [](TCalendar* k) { k->SetDay(20); },
         QStringLiteral("Dienstag, 20. Februar 2024")},
        {"Monat vor", [](TCalendar* k) { k->NextMonth(); },
         QStringLiteral("Dienstag, 5. März 2024")},
        {"Zeigen: Tag, Jahr, Monat, Tag",
         [](TCalendar* k) {
             // Day 1 first, so the year and month changes never meet a day the intermediate month
             // lacks. Such a change throws, as the grid's own tests show. Four setter calls are
             // made, yet the recorder must hold a single announcement, for the final date.
             k->SetDay(1);
             k->SetYear(1972);
             k->SetMonth(1);
             k->SetDay(15);
         },
         QStringLiteral("Samstag, 15. Januar 1972")},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        // Each case starts on 5 February 2024 with focus. The recorder is built after this reset
        // and then emptied, so only the case's own events are counted.
        kalender_->SetYear(2024);
        kalender_->SetMonth(2);
        kalender_->SetDay(5);
        kalender_->setFocus();
        TEreignisschreiber schreiber;
        schreiber.Leeren();
        fall.tun(kalender_);
        EXPECT_EQ(schreiber.Namen(QAccessible::Selection, QAccessible::Cell),
                  std::vector<std::string>{fall.ziel.toStdString()});
        EXPECT_EQ(schreiber.Namen(QAccessible::Focus, QAccessible::Cell),
                  std::vector<std::string>{fall.ziel.toStdString()});
    }
}

// Moves refused because they land on blank cells must announce nothing. A date change without
// focus announces only the selection. Taking focus later announces the selected day.
TEST_F(KalenderZugangTest, OhneFokusNurAuswahlUndEinVerweigerterZugNichts) {
    TEreignisschreiber schreiber;
    // Thursday the 1st has blank cells to its left. Left, Home and Ctrl+Home all target a blank
    // cell in row 1 and are refused.
    kalender_->SetDay(1);  // Thursday, the first week row's first day
    kalender_->setFocus();
    schreiber.Leeren();
    // Onto blank cells: refused.
    QTest::keyClick(kalender_, Qt::Key_Left);
    QTest::keyClick(kalender_, Qt::Key_Home);
    QTest::keyClick(kalender_, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(kalender_->Day(), 1);
    EXPECT_TRUE(schreiber.Namen(QAccessible::Selection, QAccessible::Cell).empty());
    kalender_->SetDay(5);
    schreiber.Leeren();
    // From Monday the 5th, PageUp targets column 0 of row 1 and Ctrl+End targets the last cell of
    // row 6. Both are blank in February 2024.
    QTest::keyClick(kalender_, Qt::Key_PageUp);
    QTest::keyClick(kalender_, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(kalender_->Day(), 5);
    EXPECT_TRUE(schreiber.Namen(QAccessible::Selection, QAccessible::Cell).empty());
    EXPECT_TRUE(schreiber.Namen(QAccessible::Focus, QAccessible::Cell).empty());

    kalender_->clearFocus();
    schreiber.Leeren();
    // Friday the 9th, chosen by the program while the grid has no focus.
    kalender_->SetDay(9);
    EXPECT_EQ(schreiber.Namen(QAccessible::Selection, QAccessible::Cell),
              std::vector<std::string>{"Freitag, 9. Februar 2024"});
    EXPECT_TRUE(schreiber.Namen(QAccessible::Focus, QAccessible::Cell).empty())
        << "the reader's focus stays where the keyboard is";

    // Taking the focus announces the selected day.
    schreiber.Leeren();
    // Gaining focus announces the day that is already selected, with no date change.
    kalender_->setFocus();
    EXPECT_EQ(schreiber.Namen(QAccessible::Focus, QAccessible::Cell),
              std::vector<std::string>{"Freitag, 9. Februar 2024"});
}

// The year calendar's children are the back and forward buttons (0 and 1), one table per shown
// month (2 to monate + 1), and the today line last (monate + 2).
TEST_F(KalenderZugangTest, JahreskalenderZeigtPfeileMonateUndHeutezeile) {
    QAccessibleInterface* zugang = Zugang(jahr_);
    ASSERT_NE(zugang, nullptr);
    const int monate = jahr_->Raster().Anzahl();
    ASSERT_GE(monate, 2);
    // Two buttons plus one today line give the three children beyond the months.
    ASSERT_EQ(zugang->childCount(), monate + 3);
    EXPECT_EQ(zugang->child(0)->role(), QAccessible::Button);
    EXPECT_EQ(Name(zugang->child(0)), QStringLiteral("Monate zurück"));
    EXPECT_EQ(Name(zugang->child(1)), QStringLiteral("Monate vor"));
    EXPECT_EQ(Name(zugang->child(2)), QStringLiteral("Februar 2024"));
    EXPECT_EQ(Name(zugang->child(3)), QStringLiteral("März 2024"));
    QAccessibleInterface* heute = zugang->child(monate + 2);
    EXPECT_EQ(heute->role(), QAccessible::StaticText);
    EXPECT_EQ(Name(heute), jahr_->HeuteZeile());
    // Looking up a child again yields the same interface, so indexOfChild finds it at the index it
    // came from.
    EXPECT_EQ(zugang->indexOfChild(zugang->child(3)), 3);

    QAccessibleTableInterface* t = ErsterMonat()->tableInterface();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rowCount(), 7);
    // With week numbers on, column 0 holds the week headers and the days move one column right.
    // Thursday the 1st is therefore at column 4.
    EXPECT_EQ(t->columnCount(), 8) << "the week-number column first";
    EXPECT_EQ(Name(t->cellAt(0, 0)), QStringLiteral("Woche"));
    EXPECT_EQ(Name(t->cellAt(0, 1)), QStringLiteral("Montag"));
    EXPECT_EQ(t->cellAt(1, 0)->role(), QAccessible::RowHeader);
    // 1 February 2024 falls in ISO week 5, and the next row in week 6.
    EXPECT_EQ(Name(t->cellAt(1, 0)), QStringLiteral("5. Woche"));
    EXPECT_EQ(Name(t->cellAt(1, 4)), QStringLiteral("Donnerstag, 1. Februar 2024"));
    // The row header of a day is its week.
    const QList<QAccessibleInterface*> woche =
        t->cellAt(2, 1)->tableCellInterface()->rowHeaderCells();
    ASSERT_EQ(woche.size(), 1);
    EXPECT_EQ(Name(woche.front()), QStringLiteral("6. Woche"));
    QAccessibleInterface* fuenfter = t->cellAt(2, 1);
    EXPECT_EQ(Name(fuenfter), QStringLiteral("Montag, 5. Februar 2024"));
    EXPECT_TRUE(fuenfter->state().selected);
    EXPECT_FALSE(fuenfter->state().focused) << "the month grid has the focus";
    // Focus moves to the year calendar, and its selected day becomes its focus child.
    jahr_->setFocus();
    EXPECT_TRUE(fuenfter->state().focused);
    EXPECT_EQ(zugang->focusChild(), fuenfter);

    // Without week numbers the days fill the table.
    jahr_->SetWeekNumbers(false);
    EXPECT_EQ(t->columnCount(), 7);
    EXPECT_EQ(Name(t->cellAt(0, 0)), QStringLiteral("Montag"));
    EXPECT_EQ(Name(t->cellAt(1, 3)), QStringLiteral("Donnerstag, 1. Februar 2024"));
}

// A month that scrolls out of view leaves its table interface invalid but still alive. When the
// month comes back, the same interface is valid again.
TEST_F(KalenderZugangTest, EinMonatAusserSichtIstUngueltigUndKommtBeimBlaetternWieder) {
    QAccessibleInterface* februar = ErsterMonat();
    ASSERT_TRUE(februar->isValid());
    // A date far ahead replaces every shown month, so the old February table no longer belongs to
    // the year calendar.
    jahr_->SetDate(D(2030, 6, 1));
    EXPECT_FALSE(februar->isValid());
    EXPECT_NE(Zugang(jahr_)->child(2), februar);
    // The last child is the today line, so childCount() − 2 is the last month shown.
    EXPECT_EQ(Name(Zugang(jahr_)->child(Zugang(jahr_)->childCount() - 2)),
              QStringLiteral("Juni 2030"))
        << "scrolled the fewest months: June last";
    jahr_->SetDate(D(2024, 2, 5));
    EXPECT_TRUE(februar->isValid());
    EXPECT_EQ(Zugang(jahr_)->child(2), februar) << "the same month is the same table";
}

// Click, Return and Space each raise OnClick once. Only the click also changes the date; Return
// and Space, with an empty ziel, must announce nothing.
TEST_F(KalenderZugangTest, JahreskalenderKuendigtJedeAenderungEinmalAn) {
    int klicks = 0;
    jahr_->OnClick = [&klicks] { ++klicks; };
    struct TFall {
        const char* was;
        std::function<void()> tun;
        QString ziel;  // empty: no change
    };
    const TFall faelle[] = {
        {"Pfeil rechts", [this] { QTest::keyClick(jahr_, Qt::Key_Right); },
         QStringLiteral("Dienstag, 6. Februar 2024")},
        {"Bild runter", [this] { QTest::keyClick(jahr_, Qt::Key_PageDown); },
         QStringLiteral("Dienstag, 5. März 2024")},
        {"Datum gesetzt", [this] { jahr_->SetDate(D(2024, 2, 14)); },
         QStringLiteral("Mittwoch, 14. Februar 2024")},
        {"Klick",
         [this] {
             // ZelleVon reports the month index, row and column of a shown date. ASSERT_TRUE
             // inside this void lambda ends only the lambda, not the test.
             int i = 0;
             int zeile = 0;
             int spalte = 0;
             ASSERT_TRUE(jahr_->Raster().ZelleVon(D(2024, 2, 22), i, zeile, spalte));
             const auto r = jahr_->Raster().ZellRechteck(i, zeile, spalte);
             // Clicks the centre of the cell, halving width and height with integer division.
             QTest::mouseClick(jahr_, Qt::LeftButton, {},
                               QPoint(r.Links + r.Breite / 2, r.Oben + r.Hoehe / 2));
         },
         QStringLiteral("Donnerstag, 22. Februar 2024")},
        {"Eingabetaste", [this] { QTest::keyClick(jahr_, Qt::Key_Return); }, QString()},
        {"Leertaste", [this] { QTest::keyClick(jahr_, Qt::Key_Space); }, QString()},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        jahr_->SetDate(D(2024, 2, 5));
        jahr_->setFocus();
        TEreignisschreiber schreiber;
        schreiber.Leeren();
        fall.tun();
        // An empty ziel means neither a Selection nor a Focus event is expected.
        const std::vector<std::string> erwartet =
            fall.ziel.isEmpty() ? std::vector<std::string>{}
                                : std::vector<std::string>{fall.ziel.toStdString()};
        EXPECT_EQ(schreiber.Namen(QAccessible::Selection, QAccessible::Cell), erwartet);
        EXPECT_EQ(schreiber.Namen(QAccessible::Focus, QAccessible::Cell), erwartet);
    }
    EXPECT_EQ(klicks, 3) << "the click, Return and Space";
}

// Return, keypad Enter and Space act like a click on the selected day. OnClick sees the date
// chosen by the arrow key before it: the 6th, then the 13th twice.
TEST_F(KalenderZugangTest, EingabeUndLeertasteSindEinKlickAufDenGewaehltenTag) {
    std::vector<TDate> beimKlick;
    jahr_->OnClick = [&] { beimKlick.push_back(jahr_->Date()); };
    jahr_->setFocus();
    QTest::keyClick(jahr_, Qt::Key_Right);
    QTest::keyClick(jahr_, Qt::Key_Return);
    QTest::keyClick(jahr_, Qt::Key_Down);
    // Keypad Enter arrives as Key_Enter with KeypadModifier, distinct from Return.
    QTest::keyClick(jahr_, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(jahr_, Qt::Key_Space);
    EXPECT_EQ(beimKlick, (std::vector<TDate>{D(2024, 2, 6), D(2024, 2, 13), D(2024, 2, 13)}));
}

// The window is 760 × 540. A label at x = 800 and an edit at y = 600 lie wholly outside it. The
// edit spanning x = 740 to 799 overlaps the window and counts as visible.
TEST_F(KalenderZugangTest, LabelsUndFelderAusserhalbDesFenstersGeltenNichtAlsSichtbar) {
    auto* drinnen = new TLabel(fenster_.get());
    drinnen->setGeometry(10, 200, 60, 16);
    drinnen->SetCaption(QStringLiteral("Drinnen"));
    auto* draussen = new TLabel(fenster_.get());
    draussen->setGeometry(800, 200, 60, 16);
    draussen->SetCaption(QStringLiteral("Draußen"));
    auto* feldDrinnen = new TEdit(fenster_.get());
    feldDrinnen->setGeometry(740, 300, 60, 24);  // partly in view
    auto* feldDraussen = new TEdit(fenster_.get());
    feldDraussen->setGeometry(10, 600, 60, 24);
    // The casts give the initializer list a single element type, QWidget*.
    for (QWidget* w : {static_cast<QWidget*>(drinnen), static_cast<QWidget*>(draussen),
                       static_cast<QWidget*>(feldDrinnen), static_cast<QWidget*>(feldDraussen)}) {
        w->show();
    }
    EXPECT_EQ(Zugang(drinnen)->role(), QAccessible::StaticText);
    EXPECT_EQ(Name(Zugang(draussen)), QStringLiteral("Draußen"));
    EXPECT_FALSE(Zugang(drinnen)->state().offscreen);
    EXPECT_TRUE(Zugang(draussen)->state().offscreen);
    EXPECT_FALSE(Zugang(feldDrinnen)->state().offscreen);
    EXPECT_TRUE(Zugang(feldDraussen)->state().offscreen);
    EXPECT_TRUE(AusserhalbDesFensters(feldDraussen));
    // Moved into view, it shows again.
    draussen->move(100, 220);
    EXPECT_FALSE(Zugang(draussen)->state().offscreen);
}

TEST_F(KalenderZugangTest, EinFeldGibtTextUndSchreibmarkeZumLesen) {
    auto* feld = new TEdit(fenster_.get());
    feld->setGeometry(10, 200, 100, 24);
    feld->show();
    feld->setText(QStringLiteral("30.05.1945"));
    // Puts the cursor after "30." at offset 3. The text interface reports this same offset.
    feld->setCursorPosition(3);
    feld->setAccessibleName(QStringLiteral("Datum"));
    QAccessibleInterface* zugang = Zugang(feld);
    ASSERT_NE(zugang, nullptr);
    EXPECT_EQ(zugang->role(), QAccessible::EditableText);
    EXPECT_EQ(Name(zugang), QStringLiteral("Datum"));
    EXPECT_EQ(zugang->text(QAccessible::Value), QStringLiteral("30.05.1945"));
    EXPECT_TRUE(zugang->state().editable);
    QAccessibleTextInterface* text = zugang->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 10);
    EXPECT_EQ(text->cursorPosition(), 3);
    // text(start, end) excludes end, so offsets 3 and 4 give "05".
    EXPECT_EQ(text->text(3, 5), QStringLiteral("05"));
    // Selection 0 spans offsets 0 to 2 and is applied to the edit itself, which then reports "30"
    // selected.
    text->setSelection(0, 0, 2);
    EXPECT_EQ(feld->selectedText(), QStringLiteral("30"));
    int anfang = -1;
    int ende = -1;
    text->selection(0, &anfang, &ende);
    EXPECT_EQ(anfang, 0);
    EXPECT_EQ(ende, 2);
    const QRect zeichen = text->characterRect(1);
    EXPECT_FALSE(zeichen.isEmpty());
    // The centre of character 1's rect maps back to offset 1, so characterRect and offsetAtPoint
    // agree.
    EXPECT_EQ(text->offsetAtPoint(zeichen.center()), 1);
}

}  // namespace
