// How many accessibility events a month step sends a screen reader, the main
// window against a window of Qt's stock calendar: a reader that is sent more
// than it can speak falls behind and at last stops speaking.
#include <QAccessible>
#include <QCalendarWidget>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "tests/support/Ereignisschreiber.h"
#include "tests/ui/main/Form1Fixture.h"

namespace {

struct Unit1EreignisseTest : Form1Fixture {};

std::vector<TZugangsEreignis> Aufnehmen(TEreignisschreiber& schreiber, QWidget* ziel,
                                        Qt::Key taste) {
    schreiber.Leeren();
    QTest::keyClick(ziel, taste);
    return schreiber.Alle();
}

// "Art Rolle 'Name' Klasse" for each event, to show what went out.
std::string Liste(const std::vector<TZugangsEreignis>& ereignisse) {
    std::string liste;
    for (const auto& e : ereignisse) {
        liste += std::to_string(e.Art) + " " + std::to_string(e.Rolle) + " '" +
                 e.Name.toStdString() + "' " + e.Klasse + "\n";
    }
    return liste;
}

TEST_F(Unit1EreignisseTest, EinMonatsschrittSendetNichtMehrAlsDerMitgelieferteKalender) {
    Zeigen();
    // The compact window, as the program starts: the fields lie out of sight.
    if (!form->IstEingeklappt()) form->SpeedButton3Click();
    ASSERT_TRUE(form->IstEingeklappt());
    form->Calendar1->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->Calendar1->hasFocus(); }, 2000));

    QWidget fenster;
    auto* kalender = new QCalendarWidget(&fenster);
    (new QVBoxLayout(&fenster))->addWidget(kalender);
    kalender->setSelectedDate(QDate(2024, 2, 5));
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    auto* ansicht = kalender->findChild<QTableView*>();
    ansicht->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([ansicht] { return ansicht->hasFocus(); }, 2000));

    TEreignisschreiber schreiber(true);
    const auto mitgeliefert = Aufnehmen(schreiber, ansicht, Qt::Key_PageDown);
    form->activateWindow();
    form->Calendar1->setFocus();
    const auto unsere = Aufnehmen(schreiber, form->Calendar1, Qt::Key_F8);
    ASSERT_EQ(kalender->selectedDate(), QDate(2024, 3, 5));
    EXPECT_LE(unsere.size(), mitgeliefert.size()) << "ours:\n"
                                                  << Liste(unsere) << "stock:\n"
                                                  << Liste(mitgeliefert);
    // What a reader needs is there: the new day focused, the new month named.
    const auto gesendet = [&unsere](QAccessible::Event art, const std::string& name) {
        return std::any_of(unsere.begin(), unsere.end(), [&](const TZugangsEreignis& e) {
            return e.Art == art && e.Name.toStdString().starts_with(name);
        });
    };
    EXPECT_TRUE(gesendet(QAccessible::Focus, "Dienstag, 5. März 2024")) << Liste(unsere);
    EXPECT_TRUE(gesendet(QAccessible::NameChanged, "März 2024")) << Liste(unsere);
    // Nothing of the fields out of sight, nor of labels no reader has read.
    for (const TZugangsEreignis& e : unsere) {
        EXPECT_NE(e.Klasse, "TEdit") << Liste(unsere);
        EXPECT_NE(e.Klasse, "TLabel") << Liste(unsere);
    }

    // A label a reader has read is told when it changes, once.
    QAccessible::queryAccessibleInterface(form->Label1)->text(QAccessible::Name);
    const auto zweiter = Aufnehmen(schreiber, form->Calendar1, Qt::Key_F8);
    const auto labels = std::count_if(zweiter.begin(), zweiter.end(), [](const auto& e) {
        return e.Klasse == "TLabel" && e.Art == QAccessible::NameChanged;
    });
    EXPECT_EQ(labels, 1) << Liste(zweiter);
}

}  // namespace
