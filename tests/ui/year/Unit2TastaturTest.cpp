// The year window without a mouse and through a screen reader: Return and
// Space on the selected day, the keys of "Heute", the stepper and the size
// panel, F12 in the main window, names and the title's change.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dates/Datumskern.h"
#include "tests/dates/TestHilfen.h"
#include "tests/support/Ereignisschreiber.h"
#include "tests/support/Tastenpruefung.h"
#include "tests/ui/year/BeideFenster.h"

namespace {

using testhilfen::D;
using testhilfen::DeutscheEinstellungen;

// Both windows on Friday 19 April 2024, the year window shown and active.
struct Unit2TastaturTest : ::testing::Test, TBeideFenster {
    void SetUp() override {
        form->AussenGroesseSetzen(726, 510);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        Aktivieren(form.get());
    }
    static void Aktivieren(QWidget* fenster) {
        fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
    }
};

TEST_F(Unit2TastaturTest, EingabeUndLeertasteSchickenDenGewaehltenTagWieEinKlick) {
    form->MonthCalendar1->setFocus();
    QTest::keyClick(form->MonthCalendar1, Qt::Key_Right);
    QTest::keyClick(form->MonthCalendar1, Qt::Key_Return);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Jahres-Kalender          Heute: 19.04.2024"
                                                  "          Datum-Klick: 20.04.2024"));
    EXPECT_EQ(form->Label1->Caption(), QStringLiteral("20.04.2024"));
    EXPECT_EQ(form1->Edit1->text(), QStringLiteral("20.04.2024"));
    EXPECT_EQ(form1->Calendar1->CalendarDate(), D(2024, 4, 20));

    QTest::keyClick(form->MonthCalendar1, Qt::Key_Down);
    QTest::keyClick(form->MonthCalendar1, Qt::Key_Space);
    EXPECT_EQ(form1->Calendar1->CalendarDate(), D(2024, 4, 27));
    EXPECT_EQ(form->Label1->Caption(), QStringLiteral("27.04.2024"));
    EXPECT_TRUE(fehler.isEmpty());
}

TEST_F(Unit2TastaturTest, DieTastenDesFenstersFuehrenDieBefehleDerMaus) {
    // "Heute" works with the panel hidden, as the context menu's item does.
    form1->Calendar1->NextMonth();
    form->MonthCalendar1->SetDate(D(2024, 1, 1));
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_EQ(form1->Calendar1->CalendarDate(), D(2024, 4, 19));
    EXPECT_EQ(form->MonthCalendar1->Date(), D(2024, 4, 19));
    EXPECT_EQ(form->Label1->Caption(), QStringLiteral("19.04.2024"));

    // The panel's keys do nothing while it is hidden, like its buttons.
    QTest::keyClick(form.get(), Qt::Key_F6);
    QTest::keyClick(form.get(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(form->SpinEdit1->Value(), 300);
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("0"));

    form->Kalendergre1Click();
    ASSERT_TRUE(form->Panel1->isVisible());
    QTest::keyClick(form.get(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(form->Label1->Caption(), QStringLiteral("20.04.2024"));
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("2"));
    QTest::keyClick(form.get(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(form->Label1->Caption(), QStringLiteral("19.04.2024"));
    EXPECT_EQ(form->MonthCalendar1->Date(), D(2024, 4, 19));
    QTest::keyClick(form.get(), Qt::Key_F6);
    EXPECT_EQ(form->SpinEdit1->Value(), 726);
    EXPECT_EQ(form->SpinEdit2->Value(), 510);
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_FALSE(form->Panel1->isVisible());

    QTest::keyClick(form.get(), Qt::Key_F10);
    EXPECT_TRUE(QTest::qWaitFor([this] { return form->Datei1->isVisible(); }, 2000));
    form->Datei1->hide();
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'|').toStdString();
}

TEST_F(Unit2TastaturTest, JedeSchaltertasteSchreitetInIhreRichtung) {
    form->Kalendergre1Click();
    ASSERT_TRUE(form->Panel1->isVisible());
    struct TFall {
        const char* taste;
        Qt::Key key;
        const char* danach;
    };
    const TFall faelle[] = {
        {"Strg+-", Qt::Key_Minus, "18.04.2024"},
        {"Strg++", Qt::Key_Plus, "20.04.2024"},
        {"Strg+=", Qt::Key_Equal, "20.04.2024"},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.taste);
        form->Label1->SetCaption(QStringLiteral("19.04.2024"));
        QTest::keyClick(form.get(), fall.key, Qt::ControlModifier);
        EXPECT_EQ(form->Label1->Caption(), QString::fromLatin1(fall.danach));
        EXPECT_EQ(form->MonthCalendar1->Date(), TextZuDatum(fall.danach));
    }
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'|').toStdString();
}

TEST_F(Unit2TastaturTest, JedeTasteStehtInDerUebersichtUndBeiIhremBefehl) {
    meldungen.clear();  // those of the start without settings files
    QTest::keyClick(form.get(), Qt::Key_F1);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen.front().startsWith(QStringLiteral("Tasten im Jahreskalender\n")));
    EXPECT_EQ(UngenannteTasten(*form, meldungen.front()), QStringList{});
    // Each key stands where it works: the panel's under its heading, the
    // window's before it; the way to the panel is told.
    const QString text = meldungen.front();
    const qsizetype panel = text.indexOf(QStringLiteral("\nBei offener Kalendergröße:\n"));
    ASSERT_GE(panel, 0);
    for (const char* taste : {"\nF5:", "\nF10:", "\nStrg+P:", "\nF10, Pfeil rechts, Eingabe:"}) {
        const qsizetype ort = text.indexOf(QString::fromUtf8(taste));
        EXPECT_TRUE(ort >= 0 && ort < panel) << taste;
    }
    for (const char* taste : {"\nF6:", "\nEsc:", "\nStrg+-:", "\nStrg++, Strg+=:"}) {
        EXPECT_GT(text.indexOf(QString::fromUtf8(taste)), panel) << taste;
    }
    const std::pair<QObject*, const char*> bindungen[] = {
        {form->Button1, "F5"},
        {form->Heute1, "F5"},
        {form->SpeedButton1, "F6"},
        {form->SpeedButton2, "Escape"},
        {form->UpDown1->Pfeil(TUDBtnType::btPrev), "<Control>minus"},
        {form->UpDown1->Pfeil(TUDBtnType::btNext), "<Control>plus"},
    };
    for (const auto& [objekt, taste] : bindungen) {
        EXPECT_EQ(Tastenbindung(objekt), QString::fromLatin1(taste)) << taste;
    }
}

// The size fields and the stepper's count read as spin buttons, and a new
// value is told.
TEST_F(Unit2TastaturTest, GroessenfelderSindDrehfelderUndIhrNeuerWertWirdGesagt) {
    form->Kalendergre1Click();
    for (QObject* feld :
         std::initializer_list<QObject*>{form->SpinEdit1, form->SpinEdit2, form->Edit2}) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(feld)->role(), QAccessible::SpinBox);
    }
    QAccessibleInterface* weit = QAccessible::queryAccessibleInterface(form->SpinEdit1);
    const int vorher = form->SpinEdit1->Value();
    EXPECT_EQ(weit->valueInterface()->currentValue().toInt(), vorher);
    TEreignisschreiber schreiber;
    form->SpinEdit1->setFocus();
    schreiber.Leeren();
    QTest::keyClick(form->SpinEdit1, Qt::Key_Up);
    EXPECT_EQ(schreiber.Namen(QAccessible::ValueChanged, QAccessible::SpinBox),
              std::vector<std::string>{"Weit:"});
    EXPECT_EQ(weit->valueInterface()->currentValue().toInt(), vorher + 1);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->Edit2)->valueInterface()->maximumValue(),
              1000);
}

// Typed as a user types, each key to whatever has the focus then: "1" makes
// the window its smallest, which hides the panel, yet the rest of the number
// goes into the same field and the window ends as wide or high as typed.
TEST_F(Unit2TastaturTest, EineGetippteGroesseVerliertKeineTasteUndBehaeltDenFokus) {
    form->Kalendergre1Click();
    form->MonthCalendar1->setFocus();
    struct TFall {
        TSpinEdit* feld;
        const char* text;
        std::function<int()> mass;
        int kleinstes;
    };
    const TFall faelle[] = {
        {form->SpinEdit1, "700", [this] { return form->Width(); }, TForm::MinAussenBreite},
        {form->SpinEdit2, "500", [this] { return form->Height(); },
         std::max(TForm::MinAussenHoehe, form->VertikaleDekoration())},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), fall.feld);
        QTest::keyClick(fall.feld, Qt::Key_A, Qt::ControlModifier);
        for (const char c : std::string_view(fall.text)) {
            QTest::keyClick(QApplication::focusWidget(), c);
            // The window takes its new size, then the focus guard looks.
            const int soll = std::max(fall.feld->Value(), fall.kleinstes);
            EXPECT_TRUE(QTest::qWaitFor([&] { return fall.mass() == soll; }, 2000)) << c;
            QCoreApplication::processEvents();
            EXPECT_EQ(QApplication::focusWidget(), fall.feld) << "after " << c;
        }
        EXPECT_EQ(fall.feld->text(), QString::fromLatin1(fall.text));
        EXPECT_EQ(fall.mass(), std::atoi(fall.text));
    }
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'|').toStdString();
}

// F10 and Right open "Bearbeiten" with "Kalendergröße" chosen. Qt 6.4 under
// X11 then gives the window's focus back to the calendar for a moment, and
// tells it as focused after the item; the item must be told last, or a
// reader leaves the open menu for the calendar.
TEST_F(Unit2TastaturTest, ImOffenenMenueWirdZuletztDerGewaehltePunktAlsFokusGesagt) {
    TEreignisschreiber schreiber;
    form->MonthCalendar1->setFocus();
    QTest::keyClick(form.get(), Qt::Key_F10);
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->Datei1->isVisible(); }, 2000));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->Bearbeiten1->isVisible(); }, 2000));
    ASSERT_EQ(form->Bearbeiten1->activeAction(), form->Kalendergre1);
    schreiber.Leeren();
    // What Qt does when the window takes the focus back between the menus.
    form->MonthCalendar1->clearFocus();
    form->MonthCalendar1->setFocus(Qt::ActiveWindowFocusReason);
    QAccessibleInterface* zuletzt = schreiber.Zuletzt();
    ASSERT_NE(zuletzt, nullptr);
    EXPECT_EQ(zuletzt->text(QAccessible::Name).toStdString(), "Kalendergröße");
    EXPECT_FALSE(schreiber.Namen(QAccessible::Focus, QAccessible::MenuItem).empty());
    // Esc back to the bar: its item, not the window.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form->Bearbeiten1->isVisible(); }, 2000));
    schreiber.Leeren();
    form->MonthCalendar1->clearFocus();
    form->MonthCalendar1->setFocus(Qt::ActiveWindowFocusReason);
    if (form->MainMenu1->activeAction() != nullptr) {
        zuletzt = schreiber.Zuletzt();
        ASSERT_NE(zuletzt, nullptr);
        EXPECT_EQ(zuletzt->text(QAccessible::Name).toStdString(), "Bearbeiten");
    }
    form->MainMenu1->setActiveAction(nullptr);
}

// The panel opened by its menu item and closed by Esc, the standard size by
// F6, and the window hidden by F12 in the main window: each new state heard
// once, wherever the focus is.
TEST_F(Unit2TastaturTest, PanelGrundeinstellungUndVerbergenSagenIhrenNeuenZustand) {
    TEreignisschreiber schreiber;
    form->MonthCalendar1->setFocus();
    const auto gehoert = [&schreiber] {
        return schreiber.Namen(QAccessible::ObjectShow, QAccessible::Notification);
    };
    struct TFall {
        const char* was;
        std::function<void()> tun;
        const char* gesagt;
    };
    const TFall faelle[] = {
        {"Kalendergröße", [this] { form->Kalendergre1->trigger(); }, "Kalendergröße geöffnet"},
        {"F6", [this] { QTest::keyClick(form.get(), Qt::Key_F6); },
         "Grundeinstellung, 726 mal 510"},
        {"Esc", [this] { QTest::keyClick(form.get(), Qt::Key_Escape); },
         "Kalendergröße geschlossen"},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        schreiber.Leeren();
        fall.tun();
        EXPECT_EQ(gehoert(), std::vector<std::string>{fall.gesagt});
    }
    form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form1.get()));
    Aktivieren(form1.get());
    schreiber.Leeren();
    QTest::keyClick(form1.get(), Qt::Key_F12);
    ASSERT_FALSE(form->isVisible());
    EXPECT_EQ(gehoert(), std::vector<std::string>{"Jahreskalender verborgen"});
}

TEST_F(Unit2TastaturTest, F12ImHauptfensterZeigtUndVerbirgtDasJahresfenster) {
    form->hide();
    form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form1.get()));
    Aktivieren(form1.get());
    QTest::keyClick(form1.get(), Qt::Key_F12);
    EXPECT_TRUE(form->isVisible());
    Aktivieren(form1.get());
    QTest::keyClick(form1.get(), Qt::Key_F12);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(Unit2TastaturTest, FelderUndPfeileTragenNamenUndDerTitelKuendigtSichAn) {
    const auto name = [](QObject* objekt) {
        return QAccessible::queryAccessibleInterface(objekt)->text(QAccessible::Name);
    };
    EXPECT_EQ(name(form->SpinEdit1), QStringLiteral("Weit:"));
    EXPECT_EQ(name(form->SpinEdit2), QStringLiteral("Hoch:"));
    EXPECT_EQ(name(form->SpinEdit1->Pfeil(true)), QStringLiteral("Um eins mehr"));
    EXPECT_EQ(name(form->UpDown1), QStringLiteral("Tage vor oder zurück"));
    EXPECT_EQ(name(form->UpDown1->Pfeil(TUDBtnType::btNext)), QStringLiteral("Einen Tag vor"));
    EXPECT_EQ(name(form->Edit2), QStringLiteral("Stand des Tageszählers"));
    EXPECT_EQ(name(form->MonthCalendar1), QStringLiteral("Jahreskalender"));

    TEreignisschreiber schreiber;
    schreiber.Leeren();
    form->MonthCalendar1->setFocus();
    QTest::keyClick(form->MonthCalendar1, Qt::Key_Left);
    QTest::keyClick(form->MonthCalendar1, Qt::Key_Return);
    EXPECT_EQ(schreiber.Namen(QAccessible::NameChanged, QAccessible::Window),
              std::vector<std::string>{"Jahres-Kalender          Heute: 19.04.2024"
                                       "          Datum-Klick: 18.04.2024"});
    EXPECT_EQ(schreiber.Namen(QAccessible::Focus, QAccessible::Cell),
              std::vector<std::string>{"Donnerstag, 18. April 2024"});
}

}  // namespace
