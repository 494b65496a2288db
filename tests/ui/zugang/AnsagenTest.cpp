// Announcements heard wherever the focus is: a notification inside a status
// bar of the active window, renamed and shown once per pass of the event
// loop, each text once, none for what the focus speaks anyway.
#include "ui/zugang/Ansagen.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/Ereignisschreiber.h"

namespace {

struct AnsagenTest : ::testing::Test {
    std::unique_ptr<QWidget> fenster = std::make_unique<QWidget>();
    std::vector<QAccessibleInterface*> gezeigt;

    void SetUp() override {
        fenster->resize(200, 100);
        fenster->show();
        fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    }
};

TEST_F(AnsagenTest, EineAnsageIstEineMeldungInEinerStatusleisteDesAktivenFensters) {
    TEreignisschreiber schreiber;
    schreiber.Leeren();
    Ansagen(QStringLiteral("Einstellung geöffnet"));
    EXPECT_EQ(schreiber.Namen(QAccessible::ObjectShow, QAccessible::Notification),
              std::vector<std::string>{"Einstellung geöffnet"});
    // Renamed first, so that a reader's copy of the name is the new one.
    EXPECT_EQ(schreiber.Namen(QAccessible::NameChanged, QAccessible::Notification),
              std::vector<std::string>{"Einstellung geöffnet"});

    // Its parents lead to the window, whose children do not include it.
    QAccessibleInterface* meldung = schreiber.Zuletzt();
    ASSERT_NE(meldung, nullptr);
    ASSERT_NE(meldung->parent(), nullptr);
    EXPECT_EQ(meldung->parent()->role(), QAccessible::StatusBar);
    QAccessibleInterface* fensterZugang = QAccessible::queryAccessibleInterface(fenster.get());
    EXPECT_EQ(meldung->parent()->parent(), fensterZugang);
    EXPECT_EQ(fensterZugang->indexOfChild(meldung->parent()), -1);

    // The next one is the same object, renamed: nothing a reader asked for dies.
    schreiber.Leeren();
    Ansagen(QStringLiteral("Einstellung geschlossen"));
    EXPECT_EQ(schreiber.Namen(QAccessible::ObjectShow, QAccessible::Notification),
              std::vector<std::string>{"Einstellung geschlossen"});
    EXPECT_EQ(schreiber.Zuletzt(), meldung);
}

TEST_F(AnsagenTest, EinDurchgangSagtJedenTextEinmalUndNichtWasDerFokusSagt) {
    TEreignisschreiber schreiber;
    schreiber.Leeren();
    Ansagen(QStringLiteral("Montag, 5. Februar 2024"));
    Ansagen(QStringLiteral("Einstellung geöffnet"));
    Ansagen(QStringLiteral("Montag, 5. Februar 2024"));
    EXPECT_EQ(schreiber.Namen(QAccessible::ObjectShow, QAccessible::Notification),
              std::vector<std::string>{"Montag, 5. Februar 2024 Einstellung geöffnet"});

    schreiber.Leeren();
    Ansagen(QStringLiteral("Montag, 5. Februar 2024"));
    AnsageDurchFokus(QStringLiteral("Montag, 5. Februar 2024"));
    EXPECT_TRUE(schreiber.Namen(QAccessible::ObjectShow, QAccessible::Notification).empty());
}

TEST_F(AnsagenTest, OhneAktivesFensterWirdNichtsGesagt) {
    fenster->hide();
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == nullptr; }, 2000));
    TEreignisschreiber schreiber;
    schreiber.Leeren();
    Ansagen(QStringLiteral("Montag, 5. Februar 2024"));
    EXPECT_TRUE(schreiber.Namen(QAccessible::ObjectShow, QAccessible::Notification).empty());
}

}  // namespace
