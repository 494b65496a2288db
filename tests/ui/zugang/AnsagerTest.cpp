// What both grids announce to screen readers when their date changes or they
// take the focus, recorded through Qt's update handler (headless).
#include <QAccessible>
#include <QElapsedTimer>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <string>
#include <vector>

#include "tests/dates/TestHilfen.h"
#include "tests/support/Ereignisschreiber.h"
#include "tests/ui/zugang/Gitterfenster.h"
#include "ui/zugang/Ansager.h"

namespace {

using testhilfen::D;

// Each test starts from the date the fixture leaves the grids at. Tests that set nothing rely on 5
// February 2024: one Right arrow from it gives the 6th, and SetDay(1) gives a Thursday.
class AnsagerTest : public TGitterFenster {};

// Every case returns to Monday 5 February 2024 first, so each expected text is one step from it.
// Right gives the 6th, Down adds a week to give the 12th, and End goes to the Sunday of that week,
// the 11th.
TEST_F(AnsagerTest, JedeAenderungDesDatumsWirdEinmalAngekuendigt) {
    struct TFall {
        const char* was;
        std::function<void(TCalendar*)> tun;
        QString ziel;
    };
    // Binds key and modifiers by value into a closure, so each table row holds a ready action that
    // takes only the grid.
    const auto taste = [](Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        return [key, mods](TCalendar* k) { QTest::keyClick(k, key, mods); };
    };
    const TFall faelle[] = {
        {"Pfeil rechts", taste(Qt::Key_Right),
         QStringLiteral("Dienstag, 6. Februar 2024, ausgewählt, 6. Woche")},
        {"Pfeil runter", taste(Qt::Key_Down),
         QStringLiteral("Montag, 12. Februar 2024, ausgewählt, 7. Woche")},
        {"Ende", taste(Qt::Key_End),
         QStringLiteral("Sonntag, 11. Februar 2024, ausgewählt, 6. Woche")},
        {"Klick",
         [](TCalendar* k) {
             // Clicks the centre of the cell the grid reports at (2, 3). The expected text names
             // that cell as Wednesday 14 February.
             QTest::mouseClick(k, Qt::LeftButton, {}, k->ZellRechteck(2, 3).center());
         },
         QStringLiteral("Mittwoch, 14. Februar 2024, ausgewählt, 7. Woche")},
        {"Rad",
         [](TCalendar* k) {
             const QPointF p(k->ZellRechteck(0, 2).center());
             // A wheel delta of -120 in y, sent synchronously with sendEvent so the change happens
             // before the checks. The expected text shows it moves the selection one week on, from
             // the 5th to the 12th.
             QWheelEvent rad(p, k->mapToGlobal(p), QPoint(), QPoint(0, -120), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
             QCoreApplication::sendEvent(k, &rad);
         },
         QStringLiteral("Montag, 12. Februar 2024, ausgewählt, 7. Woche")},
        {"Tag setzen", [](TCalendar* k) { k->SetDay(20); },
         QStringLiteral("Dienstag, 20. Februar 2024, ausgewählt, 8. Woche")},
        {"Monat vor", [](TCalendar* k) { k->NextMonth(); },
         QStringLiteral("Dienstag, 5. März 2024, ausgewählt, 10. Woche")},
        {"Zeigen: Tag, Jahr, Monat, Tag",
         [](TCalendar* k) {
             // Four setters in a row, yet the expectation is one focus event carrying only the
             // final date. The intermediate dates (the 1st, 1972, January) are never heard.
             k->SetDay(1);
             k->SetYear(1972);
             k->SetMonth(1);
             k->SetDay(15);
         },
         QStringLiteral("Samstag, 15. Januar 1972, ausgewählt, 2. Woche")},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        kalender_->SetYear(2024);
        kalender_->SetMonth(2);
        kalender_->SetDay(5);
        kalender_->setFocus();
        // Created after the reset above, and cleared once more, so only the events caused by the
        // case's own action are compared.
        TEreignisschreiber schreiber;
        schreiber.Leeren();
        fall.tun(kalender_);
        // The focus on the new cell tells its selection too.
        EXPECT_EQ(schreiber.Namen(QAccessible::Focus, QAccessible::Cell),
                  std::vector<std::string>{fall.ziel.toStdString()});
        // The focused grid speaks through the cell's focus event alone. A selection event as well
        // would have the same date read twice.
        EXPECT_TRUE(schreiber.Namen(QAccessible::Selection, QAccessible::Cell).empty());
    }
}

TEST_F(AnsagerTest, OhneFokusNurAuswahlUndEinVerweigerterZugNichts) {
    TEreignisschreiber schreiber;
    kalender_->SetDay(1);  // Thursday, the first week row's first day
    kalender_->setFocus();
    schreiber.Leeren();
    // Onto blank cells: refused.
    QTest::keyClick(kalender_, Qt::Key_Left);
    QTest::keyClick(kalender_, Qt::Key_Home);
    QTest::keyClick(kalender_, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(kalender_->Day(), 1);
    EXPECT_TRUE(schreiber.Namen(QAccessible::Selection, QAccessible::Cell).empty());
    // Set before the recorder is cleared, so this move's own announcement is not part of what is
    // checked below.
    kalender_->SetDay(5);
    schreiber.Leeren();
    // The day stays at 5 afterwards, so PageUp and Ctrl+End are refused from here. A refused move
    // must produce neither a selection nor a focus event.
    QTest::keyClick(kalender_, Qt::Key_PageUp);
    QTest::keyClick(kalender_, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(kalender_->Day(), 5);
    EXPECT_TRUE(schreiber.Namen(QAccessible::Selection, QAccessible::Cell).empty());
    EXPECT_TRUE(schreiber.Namen(QAccessible::Focus, QAccessible::Cell).empty());

    // Without the focus, a new day is reported only as a selection event. That leaves a screen
    // reader's position with whichever widget holds the keyboard.
    kalender_->clearFocus();
    schreiber.Leeren();
    kalender_->SetDay(9);
    EXPECT_EQ(schreiber.Namen(QAccessible::Selection, QAccessible::Cell),
              std::vector<std::string>{"Freitag, 9. Februar 2024, ausgewählt, 6. Woche"});
    EXPECT_TRUE(schreiber.Namen(QAccessible::Focus, QAccessible::Cell).empty())
        << "the reader's focus stays where the keyboard is";

    // Taking the focus announces the selected day.
    schreiber.Leeren();
    // Gaining the focus is itself announced, carrying the already selected day together with its
    // week.
    kalender_->setFocus();
    EXPECT_EQ(schreiber.Namen(QAccessible::Focus, QAccessible::Cell),
              std::vector<std::string>{"Freitag, 9. Februar 2024, ausgewählt, 6. Woche"});
}

TEST_F(AnsagerTest, JahreskalenderKuendigtJedeAenderungEinmalAn) {
    int klicks = 0;
    // Counts the year calendar's click callback, to tell which of the cases below activate a day
    // as opposed to only moving to it.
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
             // ZelleVon fails if 22 February is not laid out in the grid, and the ASSERT then ends
             // the case. Otherwise the click lands on the centre of the reported rectangle, using
             // integer halves of width and height.
             int i = 0;
             int zeile = 0;
             int spalte = 0;
             ASSERT_TRUE(jahr_->Raster().ZelleVon(D(2024, 2, 22), i, zeile, spalte));
             const auto r = jahr_->Raster().ZellRechteck(i, zeile, spalte);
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
        // An empty target maps to an empty vector, which keeps one comparison for both changing
        // and non-changing cases.
        const std::vector<std::string> erwartet =
            fall.ziel.isEmpty() ? std::vector<std::string>{}
                                : std::vector<std::string>{fall.ziel.toStdString()};
        EXPECT_EQ(schreiber.Namen(QAccessible::Focus, QAccessible::Cell), erwartet);
        EXPECT_TRUE(schreiber.Namen(QAccessible::Selection, QAccessible::Cell).empty());
    }
    // Only the mouse click, Return and Space fire OnClick. The arrow, PageDown and SetDate cases
    // move the date without activating it.
    EXPECT_EQ(klicks, 3) << "the click, Return and Space";
}

// The grids' tables are named after the month they show: a new month renames
// the table once, a new day in the same month does not.
TEST_F(AnsagerTest, EinNeuerMonatBenenntDieTabelleNeu) {
    struct TFall {
        const char* was;
        std::function<void()> tun;
        std::vector<std::string> namen;
    };
    const TFall faelle[] = {
        {"Monatsraster: Monat vor", [this] { kalender_->NextMonth(); }, {"März 2024"}},
        {"Monatsraster: Bild hoch",
         [this] {
             kalender_->setFocus();
             kalender_->SetDay(20);
             // Moves to the 20th first. No rename is expected afterwards, so the PageUp leaves the
             // month at February.
             QTest::keyClick(kalender_, Qt::Key_PageUp);
         },
         {}},
        {"Monatsraster: Jahr und Monat", [this] { kalender_->SetYear(1999); }, {"Februar 1999"}},
        {"Jahreskalender: Bild runter",
         [this] {
             jahr_->setFocus();
             QTest::keyClick(jahr_, Qt::Key_PageDown);
         },
         {"März 2024"}},
        {"Jahreskalender: Pfeil rechts",
         [this] {
             jahr_->setFocus();
             // A day step inside February: the table keeps its name and no rename is recorded.
             QTest::keyClick(jahr_, Qt::Key_Right);
         },
         {}},
        {"Jahreskalender: Datum gesetzt",
         [this] { jahr_->SetDate(D(2024, 1, 31)); },
         {"Januar 2024"}},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        // Both grids are reset before the recorder exists, so renames caused by the reset itself
        // are not recorded.
        kalender_->SetYear(2024);
        kalender_->SetMonth(2);
        kalender_->SetDay(5);
        jahr_->SetDate(D(2024, 2, 5));
        TEreignisschreiber schreiber;
        schreiber.Leeren();
        fall.tun();
        EXPECT_EQ(schreiber.Namen(QAccessible::NameChanged, QAccessible::Table), fall.namen);
    }
}

// A grid without the focus has its new date announced wherever the focus is;
// the grid with the focus speaks it through its focused cell instead.
TEST_F(AnsagerTest, OhneFokusWirdDasNeueDatumDurchgesagt) {
    TEreignisschreiber schreiber;
    // A focusable sibling, owned by the window through its parent, takes the focus so that neither
    // grid holds it.
    auto* feld = new QWidget(fenster_.get());
    feld->setFocusPolicy(Qt::StrongFocus);
    feld->setGeometry(0, 200, 50, 20);
    feld->show();
    feld->setFocus();
    schreiber.Leeren();
    // The focusless grid's change arrives as a notification. It carries the week but not
    // "ausgewählt", which only the focused cell's text includes.
    kalender_->NextMonth();
    EXPECT_EQ(schreiber.Namen(QAccessible::ObjectShow, QAccessible::Notification),
              std::vector<std::string>{"Dienstag, 5. März 2024, 10. Woche"});
    // No clearing in between, so the year calendar's notification (date only, no week) is appended
    // after the first.
    jahr_->SetDate(D(2024, 4, 19));
    EXPECT_EQ(
        schreiber.Namen(QAccessible::ObjectShow, QAccessible::Notification),
        (std::vector<std::string>{"Dienstag, 5. März 2024, 10. Woche", "Freitag, 19. April 2024"}));

    // With the focus back, the same kind of change goes to the focused cell and produces no
    // notification.
    kalender_->setFocus();
    schreiber.Leeren();
    kalender_->NextMonth();
    EXPECT_EQ(schreiber.Namen(QAccessible::Focus, QAccessible::Cell),
              std::vector<std::string>{"Freitag, 5. April 2024, ausgewählt, 14. Woche"});
    EXPECT_TRUE(schreiber.Namen(QAccessible::ObjectShow, QAccessible::Notification).empty());
}

// Under a choice of holidays a holiday is heard with its name, in the focused
// cell and in the announcement; another day as before, and without a choice
// the same holiday as its date alone.
TEST_F(AnsagerTest, EinFeiertagWirdMitSeinemNamenAngekuendigt) {
    struct TFall {
        const char* code;
        TDate datum;
        std::string gehoert;
        std::string woche;  // the main grid says it with the selected day
    };
    const TFall faelle[] = {
        {"BY", D(2026, 12, 25), "Freitag, 25. Dezember 2026, 1. Weihnachtstag", "52. Woche"},
        {"BE", D(2025, 5, 8), "Donnerstag, 8. Mai 2025, Tag der Befreiung", "19. Woche"},
        {"BY", D(2026, 12, 23), "Mittwoch, 23. Dezember 2026", "52. Woche"},
        {"", D(2026, 12, 25), "Freitag, 25. Dezember 2026", "52. Woche"},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.gehoert);
        // An empty code means no choice of holidays. The same 25 December is then heard as its
        // date alone.
        kalender_->SetFeiertage(fall.code);
        jahr_->SetFeiertage(fall.code);
        std::uint16_t j = 0, m = 0, t = 0;
        // Splits the date into year, month and day for the grid's separate setters.
        DatumDecodieren(fall.datum, j, m, t);
        // Moving to the 1st before changing year and month makes the later SetDay(t) a real change
        // in every case, since no target day is the 1st. That change is then the only event
        // recorded.
        kalender_->SetDay(1);
        kalender_->SetYear(j);
        kalender_->SetMonth(m);
        kalender_->setFocus();
        TEreignisschreiber schreiber;
        schreiber.Leeren();
        kalender_->SetDay(t);
        EXPECT_EQ(schreiber.Namen(QAccessible::Focus, QAccessible::Cell),
                  std::vector<std::string>{fall.gehoert + ", ausgewählt, " + fall.woche});

        // The year calendar, the focus elsewhere: announced.
        kalender_->setFocus();
        // Sets the day before and lets pending events run first. Then, after clearing, only the
        // one-day step to the holiday is recorded, while kalender_ keeps the focus.
        jahr_->SetDate(fall.datum - 1);
        QCoreApplication::processEvents();
        schreiber.Leeren();
        jahr_->SetDate(fall.datum);
        EXPECT_EQ(schreiber.Namen(QAccessible::ObjectShow, QAccessible::Notification),
                  std::vector<std::string>{fall.gehoert});
    }
}

// A held key changes the date faster than a reader speaks: the first change
// is announced at once, the ones within the pause after it once, with the
// date the keys stopped at.
TEST_F(AnsagerTest, EineGehalteneTasteWirdGesammeltUndDasLetzteDatumGesagt) {
    kalender_->setFocus();
    TEreignisschreiber schreiber;
    schreiber.Leeren();
    QElapsedTimer zeit;
    zeit.start();
    QTest::keyClick(kalender_, Qt::Key_Right);
    QCoreApplication::processEvents();
    EXPECT_EQ(schreiber.Namen(QAccessible::Focus, QAccessible::Cell),
              std::vector<std::string>{"Dienstag, 6. Februar 2024, ausgewählt, 6. Woche"});
    for (int i = 0; i < 5; ++i) QTest::keyClick(kalender_, Qt::Key_Right);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // The pending check only makes sense while the pause can still be running. On a slow run past
    // 150 ms it is skipped.
    if (zeit.elapsed() < 150) {
        EXPECT_TRUE(AnkuendigungWartet()) << "within the pause nothing more yet";
    }
    // The second entry is the date the keys stopped at: 6 plus five more Right presses gives
    // Sunday 11 February.
    EXPECT_EQ(schreiber.Namen(QAccessible::Focus, QAccessible::Cell),
              (std::vector<std::string>{"Dienstag, 6. Februar 2024, ausgewählt, 6. Woche",
                                        "Sonntag, 11. Februar 2024, ausgewählt, 6. Woche"}));
}

// A month step whose new date stands in the focused cell (the 15th of two
// months that begin on the same weekday): a focus event on the same object is
// not spoken again, so the date is announced.
TEST_F(AnsagerTest, EinNeuerTagInDerFokussiertenZelleWirdDurchgesagt) {
    // February and March 2027 both begin on a Monday, February having exactly 28 days. So the 15th
    // of each stands in the same row and column.
    kalender_->SetYear(2027);
    kalender_->SetMonth(2);
    kalender_->SetDay(15);
    kalender_->setFocus();
    TEreignisschreiber schreiber;
    schreiber.Leeren();
    const int spalte = kalender_->SelektierteSpalte();
    const int zeile = kalender_->SelektierteZeile();
    kalender_->NextMonth();
    // Guards that premise. If the cell moved, the test would not be exercising a new date in the
    // same focused cell.
    ASSERT_EQ(kalender_->SelektierteSpalte(), spalte);
    ASSERT_EQ(kalender_->SelektierteZeile(), zeile);
    EXPECT_EQ(schreiber.Namen(QAccessible::ObjectShow, QAccessible::Notification),
              std::vector<std::string>{"Montag, 15. März 2027, 11. Woche"});
    // Another cell again: its focus.
    schreiber.Leeren();
    // Tuesday the 16th is a different cell, so a normal focus event carries the date and no
    // notification is added.
    QTest::keyClick(kalender_, Qt::Key_Right);
    EXPECT_EQ(schreiber.Namen(QAccessible::Focus, QAccessible::Cell),
              std::vector<std::string>{"Dienstag, 16. März 2027, ausgewählt, 11. Woche"});
    EXPECT_TRUE(schreiber.Namen(QAccessible::ObjectShow, QAccessible::Notification).empty());
}

}  // namespace
