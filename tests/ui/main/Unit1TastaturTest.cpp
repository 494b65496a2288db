// The main window without a mouse and through a screen reader: every command
// by a key, each reaching the handler the mouse reaches; names of the controls
// a reader reaches; controls outside the window not showing.
#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QToolButton>
#include <exception>
#include <functional>
#include <string>

#include "tests/support/Dialogfaenger.h"
#include "tests/support/Ereignisschreiber.h"
#include "tests/support/Fehlermerker.h"
#include "tests/support/Tastenpruefung.h"
#include "tests/ui/main/Form1Fixture.h"

namespace {

// Returns "<keins>" when no accessible interface exists, so a missing interface appears in the
// failure message instead of crashing.
QString Name(QObject* objekt) {
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(objekt);
    return zugang != nullptr ? zugang->text(QAccessible::Name) : QStringLiteral("<keins>");
}

// Errors go into fehler instead of a box. SetUp waits until the window is active, so its window
// shortcuts receive keys. It also waits for "Beide Diff" to be enabled, so the F6 case can run.
struct Unit1TastaturTest : Form1Fixture {
    QStringList fehler;

    void SetUp() override {
        Form1Fixture::SetUp();
        FehlerAnzeigeSetzen(FehlerMerken(fehler));
        Zeigen();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        // "Beide Diff" is enabled once the timer has seen both fields full.
        ASSERT_TRUE(QTest::qWaitFor([this] { return form->SpeedButton6->isEnabled(); }, 2000));
    }
    void TearDown() override {
        // Removes the error display before the fixture is torn down, so no handler refers to
        // fehler after it is gone.
        FehlerAnzeigeSetzen({});
        Form1Fixture::TearDown();
    }

    QString Datum() const { return form->Label2->text(); }
};

// Each case names the key, its modifiers, a preparation and a check. Dates are relative to 5
// February 2024, so F7 gives January and F8 March.
TEST_F(Unit1TastaturTest, JedeTasteFuehrtDenBefehlDesKnopfesAus) {
    struct TFall {
        const char* taste;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        std::function<void(Unit1TastaturTest&)> vorher;
        std::function<void(Unit1TastaturTest&)> pruefen;
    };
    // Preparation for cases that need none.
    const auto nichts = [](Unit1TastaturTest&) {};
    // Makes a check that compares Label2 with one expected date.
    const auto datum = [](const char* erwartet) {
        return
            [erwartet](Unit1TastaturTest& t) { EXPECT_EQ(t.Datum(), QString::fromUtf8(erwartet)); };
    };
    const TFall faelle[] = {
        {"F7: Monat zurück", Qt::Key_F7, Qt::NoModifier, nichts, datum("5.01.2024")},
        {"F8: Monat vor", Qt::Key_F8, Qt::NoModifier, nichts, datum("5.03.2024")},
        {"F2: Zeigen", Qt::Key_F2, Qt::NoModifier,
         [](Unit1TastaturTest& t) { t.form->Edit1->setText(QStringLiteral("24.12.1999")); },
         datum("24.12.1999")},
        {"F3: H", Qt::Key_F3, Qt::NoModifier,
         [](Unit1TastaturTest& t) { t.form->Calendar1->SetDay(20); },
         [](Unit1TastaturTest& t) {
             // Day 20 was set first, so "H" must bring both Edit1 and the label back to today.
             EXPECT_EQ(t.form->Edit1->text(), QStringLiteral("05.02.2024"));
             EXPECT_EQ(t.Datum(), QStringLiteral("5.02.2024"));
         }},
        {"Strg+1: Test1", Qt::Key_1, Qt::ControlModifier, nichts, datum("15.01.1972")},
        {"Strg+2: Test2", Qt::Key_2, Qt::ControlModifier,
         [](Unit1TastaturTest& t) { t.form->Edit1->setText(QString()); }, datum("30.05.1945")},
        {"Strg+3: Test3", Qt::Key_3, Qt::ControlModifier, nichts, datum("27.08.1953")},
        {"F5: Heute", Qt::Key_F5, Qt::NoModifier,
         [](Unit1TastaturTest& t) {
             // The grid and Edit2 are moved off today first, so "Heute" has both to restore.
             t.form->Calendar1->NextMonth();
             t.form->Edit2->setText(QStringLiteral("01.01.2000"));
         },
         [](Unit1TastaturTest& t) {
             EXPECT_EQ(t.Datum(), QStringLiteral("5.02.2024"));
             EXPECT_EQ(t.form->Edit2->text(), QStringLiteral("05.02.2024"));
         }},
        {"F6: Beide Diff", Qt::Key_F6, Qt::NoModifier, nichts,
         [](Unit1TastaturTest& t) {
             ASSERT_EQ(t.meldungen.size(), 1);
             EXPECT_TRUE(t.meldungen.front().startsWith(QStringLiteral("Differenz zwischen")));
         }},
        {"Strg+-: ein Tag zurück", Qt::Key_Minus, Qt::ControlModifier, nichts, datum("4.02.2024")},
        {"Strg++: ein Tag vor", Qt::Key_Plus, Qt::ControlModifier, nichts, datum("6.02.2024")},
        {"Strg+=: ein Tag vor", Qt::Key_Equal, Qt::ControlModifier, nichts, datum("6.02.2024")},
        {"F9: Einstellung öffnen", Qt::Key_F9, Qt::NoModifier, nichts,
         [](Unit1TastaturTest& t) {
             // F9 expands the window to height 398 and switches the button's hint to the closing
             // text.
             EXPECT_FALSE(t.form->IstEingeklappt());
             EXPECT_EQ(t.form->Height(), 398);
             EXPECT_EQ(t.form->SpeedButton3->Hint(), QStringLiteral("Einstellung schließen"));
         }},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.taste);
        // Restarts the fixture for each case, so no case sees another's date, size or messages;
        // the framework's own TearDown still runs once at the end.
        TearDown();
        SetUp();
        fall.vorher(*this);
        // Cleared after the preparation, so only messages caused by the key count.
        meldungen.clear();
        QTest::keyClick(form.get(), fall.key, fall.mods);
        fall.pruefen(*this);
        EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'|').toStdString();
        // F6 is the one key whose result is a message.
        if (fall.key != Qt::Key_F6) {
            EXPECT_TRUE(meldungen.isEmpty());
        }
    }
}

// F4 opens the test dates and F10 opens the main menu with "Datei" active. Each is hidden again so
// the next key reaches the window.
TEST_F(Unit1TastaturTest, F4OeffnetDieTestdatenUndF10DasMenue) {
    QTest::keyClick(form.get(), Qt::Key_F4);
    EXPECT_TRUE(QTest::qWaitFor([this] { return form->PopupMenu1->isVisible(); }, 2000));
    form->PopupMenu1->hide();

    QTest::keyClick(form.get(), Qt::Key_F10);
    EXPECT_TRUE(QTest::qWaitFor([this] { return form->Datei1->isVisible(); }, 2000));
    EXPECT_EQ(form->MainMenu1->activeAction(), form->Datei1->menuAction());
    form->Datei1->hide();
}

// F1 shows the window's keys, all of them; each control and menu item with a
// key tells it to a screen reader.
TEST_F(Unit1TastaturTest, JedeTasteStehtInDerUebersichtUndBeiIhremBefehl) {
    // F1 must produce one message; UngenannteTasten lists shortcuts of the form that the text
    // leaves out, and the list must be empty.
    QTest::keyClick(form.get(), Qt::Key_F1);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen.front().startsWith(QStringLiteral("Tasten im Kalender\n")));
    EXPECT_EQ(UngenannteTasten(*form, meldungen.front()), QStringList{});

    // Key names are in the form a screen reader reports, e.g. "<Control>minus". The context menu's
    // Heute1 shares F5 with the "Heute" button.
    const std::pair<QObject*, const char*> bindungen[] = {
        {form->SpeedButton1, "F7"},
        {form->SpeedButton2, "F8"},
        {form->SpeedButton4, "F2"},
        {form->SpeedButton7, "F3"},
        {form->SpeedButton8, "F4"},
        {form->SpeedButton5, "F5"},
        {form->SpeedButton6, "F6"},
        {form->SpeedButton3, "F9"},
        {form->SpeedButton9, "F12"},
        {form->UpDown1->Pfeil(TUDBtnType::btPrev), "<Control>minus"},
        {form->UpDown1->Pfeil(TUDBtnType::btNext), "<Control>plus"},
        {form->Test1, "<Control>1"},
        {form->Test2, "<Control>2"},
        {form->Test3, "<Control>3"},
        {form->Heute1, "F5"},
    };
    for (const auto& [objekt, taste] : bindungen) {
        EXPECT_EQ(Tastenbindung(objekt), QString::fromLatin1(taste))
            << objekt->objectName().toStdString() << " " << taste;
    }
}

// F4 opens the test dates at "T", also where the compact window cuts "T"
// off, with the first one chosen; F4 closes them again, and any other key
// of the window closes them and does its work.
TEST_F(Unit1TastaturTest, DasTestmenueOeffnetAmKnopfUndGibtDieTastenZurueck) {
    QMenu* menue = form->PopupMenu1;
    // Waits up to two seconds for the menu's visibility to match soll.
    const auto offen = [menue](bool soll) {
        return QTest::qWaitFor([menue, soll] { return menue->isVisible() == soll; }, 2000);
    };
    // The window starts compact, where "T" is cut off.
    ASSERT_TRUE(form->IstEingeklappt());
    QTest::keyClick(form.get(), Qt::Key_F4);
    ASSERT_TRUE(offen(true));
    // Opened by key, the first entry is highlighted so arrows and Enter work at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return menue->activeAction() == form->Test1; }, 2000));
    const QPoint knopf = form->SpeedButton8->mapToGlobal(QPoint(2, 2));
    const QPoint unten = form->mapToGlobal(QPoint(0, form->height()));
    EXPECT_EQ(menue->pos().x(), knopf.x());
    // Horizontally at the button, but not below the compact window's bottom edge.
    EXPECT_LE(menue->pos().y(), unten.y()) << "at the window's visible edge, not below it";
    QTest::keyClick(menue, Qt::Key_F4);
    EXPECT_TRUE(offen(false));

    QTest::keyClick(form.get(), Qt::Key_F4);
    ASSERT_TRUE(offen(true));
    // A window key while the menu is open must close it and still do its work: F8 moves to March.
    QTest::keyClick(menue, Qt::Key_F8);
    EXPECT_TRUE(offen(false));
    EXPECT_TRUE(QTest::qWaitFor([this] { return Datum() == QStringLiteral("5.03.2024"); }, 2000));

    // By the mouse, in the expanded window, as before: at the button, nothing chosen.
    form->SpeedButton3Click();
    QTest::mouseClick(form->SpeedButton8, Qt::LeftButton);
    ASSERT_TRUE(offen(true));
    EXPECT_EQ(menue->pos(), form->SpeedButton8->mapToGlobal(QPoint(2, 2)));
    EXPECT_EQ(menue->activeAction(), nullptr);
    menue->close();
}

// F2 and a click on "Zeigen" with the same bad text must report the same single error.
TEST_F(Unit1TastaturTest, EinFehlerZeigtDieselbeMeldungEinmal) {
    form->Edit1->setText(QStringLiteral("31.02.2024"));
    QTest::keyClick(form.get(), Qt::Key_F2);
    // Copied, then cleared, so the click's errors are collected separately.
    const QStringList perTaste = fehler;
    fehler.clear();
    QTest::mouseClick(form->SpeedButton4, Qt::LeftButton);
    EXPECT_EQ(perTaste.size(), 1);
    EXPECT_EQ(perTaste, fehler) << "the same error as the mouse's";

    // A step beyond the range, by key and by mouse.
    form->Calendar1->SetYear(9999);
    form->Calendar1->SetMonth(12);
    fehler.clear();
    QTest::keyClick(form.get(), Qt::Key_F8);
    EXPECT_EQ(fehler, QStringList{QString::fromUtf8(testhilfen::CodierMeldung)});
}

TEST_F(Unit1TastaturTest, DieTastenLassenGitterUndFilterVonEdit1InRuhe) {
    // The grid's keys do what they did.
    form->Calendar1->setFocus();
    // From 5.02.2024: Right gives the 6th, Down the 13th. Ctrl+Home would reach a blank cell and
    // is refused. End reaches Sunday the 18th, the end of that week row.
    QTest::keyClick(form->Calendar1, Qt::Key_Right);
    QTest::keyClick(form->Calendar1, Qt::Key_Down);
    QTest::keyClick(form->Calendar1, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(Datum(), QStringLiteral("13.02.2024")) << "Ctrl+Home onto a blank cell: refused";
    QTest::keyClick(form->Calendar1, Qt::Key_End);
    EXPECT_EQ(Datum(), QStringLiteral("18.02.2024"));

    // Edit1 types digits and full stops, Alt with a digit included, and drops
    // the rest; a shortcut key with it in focus runs its command.
    form->SpeedButton3Click();
    form->Edit1->setFocus();
    form->Edit1->clear();
    // The letter is dropped and "1.2" remains. Alt+3 adds a 3, while Alt+X and Ctrl+B add nothing,
    // giving "1.23".
    QTest::keyClicks(form->Edit1, QStringLiteral("1.a2"));
    QTest::keyClick(form->Edit1, Qt::Key_3, Qt::AltModifier);
    QTest::keyClick(form->Edit1, Qt::Key_X, Qt::AltModifier);
    QTest::keyClick(form->Edit1, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("1.23"));
    // Ctrl+1 runs "Test1" even with Edit1 focused, replacing the typed text.
    QTest::keyClick(form->Edit1, Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("15.01.1972"));
    EXPECT_EQ(Datum(), QStringLiteral("15.01.1972"));
}

// Each result is announced where the user types: the focus stays in Edit1,
// the new long date is heard once; expanding and collapsing say so.
TEST_F(Unit1TastaturTest, JedesErgebnisWirdImFeldGehoert) {
    // Expanded first, since Edit1 is off screen in the compact window.
    QTest::keyClick(form.get(), Qt::Key_F9);
    form->Edit1->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->Edit1->hasFocus(); }, 2000));
    form->Edit1->setText(QStringLiteral("24.12.1999"));
    struct TFall {
        const char* taste;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* gehoert;
    };
    // Each key must announce the new long date with its week exactly once. The sequence steps from
    // 24.12.1999 by month and day, jumps to Test1, then to today (5 February 2024) via "H" and
    // "Heute".
    const TFall faelle[] = {
        {"F2", Qt::Key_F2, Qt::NoModifier, "Freitag, 24. Dezember 1999, 51. Woche"},
        {"F8", Qt::Key_F8, Qt::NoModifier, "Montag, 24. Januar 2000, 4. Woche"},
        {"F7", Qt::Key_F7, Qt::NoModifier, "Freitag, 24. Dezember 1999, 51. Woche"},
        {"Strg+-", Qt::Key_Minus, Qt::ControlModifier, "Donnerstag, 23. Dezember 1999, 51. Woche"},
        {"Strg+=", Qt::Key_Equal, Qt::ControlModifier, "Freitag, 24. Dezember 1999, 51. Woche"},
        {"Strg+1", Qt::Key_1, Qt::ControlModifier, "Samstag, 15. Januar 1972, 2. Woche"},
        {"F3", Qt::Key_F3, Qt::NoModifier, "Montag, 5. Februar 2024, 6. Woche"},
        {"Strg++", Qt::Key_Plus, Qt::ControlModifier, "Dienstag, 6. Februar 2024, 6. Woche"},
        {"F5", Qt::Key_F5, Qt::NoModifier, "Montag, 5. Februar 2024, 6. Woche"},
    };
    TEreignisschreiber schreiber;
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.taste);
        // Emptied before each key, so each check sees only that key's announcements.
        schreiber.Leeren();
        QTest::keyClick(form->Edit1, fall.key, fall.mods);
        EXPECT_EQ(schreiber.Namen(QAccessible::ObjectShow, QAccessible::Notification),
                  std::vector<std::string>{fall.gehoert});
        EXPECT_TRUE(form->Edit1->hasFocus());
    }
    schreiber.Leeren();
    // F9 from Edit1 collapses the window and says so.
    QTest::keyClick(form->Edit1, Qt::Key_F9);
    EXPECT_EQ(schreiber.Namen(QAccessible::ObjectShow, QAccessible::Notification),
              std::vector<std::string>{"Einstellung geschlossen"});
    // Not emptied before this key, so both announcements are expected in order.
    QTest::keyClick(form.get(), Qt::Key_F9);
    EXPECT_EQ(schreiber.Namen(QAccessible::ObjectShow, QAccessible::Notification),
              (std::vector<std::string>{"Einstellung geschlossen", "Einstellung geöffnet"}));
}

TEST_F(Unit1TastaturTest, DerFokusBleibtAufDemWasZuSehenIst) {
    // Waits up to two seconds for the widget to gain focus.
    const auto fokus = [](QWidget* w) {
        return QTest::qWaitFor([w] { return w->hasFocus(); }, 2000);
    };
    // Collapsing with the focus in a field gives it to the grid.
    QTest::keyClick(form.get(), Qt::Key_F9);
    form->Edit1->setFocus();
    ASSERT_TRUE(fokus(form->Edit1));
    // Edit1 is off screen once collapsed, so focus must go to the grid.
    QTest::keyClick(form->Edit1, Qt::Key_F9);
    EXPECT_TRUE(fokus(form->Calendar1));

    // After an error box the focus is back in the field that had it.
    QTest::keyClick(form.get(), Qt::Key_F9);
    form->Edit1->setFocus();
    ASSERT_TRUE(fokus(form->Edit1));
    form->Edit1->setText(QStringLiteral("31.02.2026"));
    // Shows a real error box instead of collecting errors, so the focus round trip through a modal
    // dialog is tested.
    FehlerAnzeigeSetzen([](const std::exception_ptr& ausnahme) {
        try {
            std::rethrow_exception(ausnahme);
        } catch (const std::exception& e) {
            FehlerboxZeigen(QStringLiteral("Tagora4.0"), QString::fromUtf8(e.what()));
        }
    });
    // DialogAbfangen records the box's text and whether it was seen.
    const auto box = DialogAbfangen();
    QTest::keyClick(form->Edit1, Qt::Key_F2);
    ASSERT_TRUE(box->gesehen);
    EXPECT_EQ(box->text, QStringLiteral("'31.02.2026' ist kein gültiges Datum"));
    // Activated again after the box, as when the user returns to the window.
    form->activateWindow();
    EXPECT_TRUE(fokus(form->Edit1));
}

TEST_F(Unit1TastaturTest, JedesErreichbareSteuerelementHatEinenNamen) {
    // Accessible names a reader announces. The grid's name is its month and year, and Label2's
    // name is its text.
    const std::pair<QObject*, const char*> namen[] = {
        {form->SpeedButton1, "Monat zurück"},
        {form->SpeedButton2, "Monat vor"},
        {form->SpeedButton3, "Einstellung öffnen"},
        {form->SpeedButton9, "Jahres Kalender öffnen"},
        {form->SpeedButton4, "Zeigen"},
        {form->SpeedButton7, "H"},
        {form->SpeedButton8, "T"},
        {form->SpeedButton5, "Heute"},
        {form->SpeedButton6, "Beide Diff"},
        {form->Edit1, "Datum zum Zeigen"},
        {form->Edit2, "Zweites Datum der Differenz"},
        {form->Edit4, "Tag für den Tageszähler"},
        {form->Edit3, "Feld ohne Funktion"},
        {form->UpDown1, "Tage vor oder zurück"},
        {form->UpDown1->Pfeil(TUDBtnType::btPrev), "Einen Tag zurück"},
        {form->UpDown1->Pfeil(TUDBtnType::btNext), "Einen Tag vor"},
        {form->Calendar1, "Februar 2024"},
        {form->Label2, "5.02.2024"},
    };
    for (const auto& [objekt, name] : namen) {
        EXPECT_EQ(Name(objekt), QString::fromUtf8(name)) << objekt->metaObject()->className();
    }
    // Hints that tell more stay the description.
    QAccessibleInterface* zeigen = QAccessible::queryAccessibleInterface(form->SpeedButton4);
    EXPECT_EQ(zeigen->role(), QAccessible::Button);
    EXPECT_EQ(zeigen->text(QAccessible::Description), QStringLiteral("Neue Eingabe"));
    // A reader's "press" is a click.
    form->Edit1->setText(QStringLiteral("24.12.1999"));
    // The reader's press action must run the same command as a click.
    zeigen->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(form->Label2->text(), QStringLiteral("24.12.1999"));
    // "T" reports that it opens a popup.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(form->SpeedButton8)->state().hasPopup);
}

TEST_F(Unit1TastaturTest, EinGeaenderterNameWirdAngekuendigt) {
    TEreignisschreiber schreiber;
    schreiber.Leeren();
    // Clicking the settings button must announce its changed name once.
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
    EXPECT_EQ(schreiber.Namen(QAccessible::NameChanged, QAccessible::Button),
              std::vector<std::string>{"Einstellung schließen"});
    // A new date: the group box's caption and the grid's cell, once.
    schreiber.Leeren();
    form->Edit1->setText(QStringLiteral("24.12.1999"));
    // F2 moves focus to the grid, whose focused cell must be announced once, with the long date,
    // its selected state and the week.
    QTest::keyClick(form.get(), Qt::Key_F2);
    ASSERT_TRUE(form->Calendar1->hasFocus());
    EXPECT_EQ(schreiber.Namen(QAccessible::Focus, QAccessible::Cell),
              std::vector<std::string>{"Freitag, 24. Dezember 1999, ausgewählt, 51. Woche"});
}

TEST_F(Unit1TastaturTest, SteuerelementeAusserhalbDesFenstersGeltenNichtAlsSichtbar) {
    const auto ausserhalb = [](QObject* objekt) {
        return QAccessible::queryAccessibleInterface(objekt)->state().offscreen;
    };
    // Starts compact, then the click at the end of the loop expands for the second pass. The extra
    // labels and Edit3 are always off screen, while Edit1 and "Zeigen" are off screen only in the
    // compact window.
    for (bool eingeklappt : {true, false}) {
        SCOPED_TRACE(eingeklappt ? "kompakt" : "erweitert");
        EXPECT_EQ(form->IstEingeklappt(), eingeklappt);
        for (QObject* draussen : std::initializer_list<QObject*>{
                 form->Label4, form->Label5, form->Label6, form->Label7, form->Label8, form->Label9,
                 form->Label10, form->Edit3}) {
            EXPECT_TRUE(ausserhalb(draussen)) << draussen->objectName().toStdString();
        }
        EXPECT_FALSE(ausserhalb(form->Label1));
        EXPECT_FALSE(ausserhalb(form->Label3));
        EXPECT_EQ(ausserhalb(form->Edit1), eingeklappt) << "below the compact form's cut";
        EXPECT_EQ(ausserhalb(form->SpeedButton4), eingeklappt);
        EXPECT_FALSE(ausserhalb(form->SpeedButton1));
        form->SpeedButton3Click();
    }
}

}  // namespace
