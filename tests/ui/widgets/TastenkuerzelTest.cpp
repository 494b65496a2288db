// The window keys: a key clicks its button, or runs its command, only while
// the button could be clicked; the day stepper's keys and F10 as both windows
// set them up.
#include "ui/widgets/Tastenkuerzel.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <stdexcept>
#include <vector>

#include "tests/support/Fehlermerker.h"
#include "ui/widgets/TForm.h"
#include "ui/widgets/TUpDown.h"

namespace {

// A window with a menu bar, a day stepper and a button, shown and active.
struct TastenkuerzelTest : ::testing::Test {
    std::unique_ptr<TForm> fenster = std::make_unique<TForm>(/*festeGroesse=*/false);
    TUpDown* schalter = new TUpDown(fenster->ClientArea());
    QPushButton* knopf = new QPushButton(QStringLiteral("Knopf"), fenster->ClientArea());
    QMenu* datei = fenster->menuBar()->addMenu(QStringLiteral("Datei"));
    std::vector<TUDBtnType> schritte;
    int klicks = 0;
    QStringList fehler;

    void SetUp() override {
        datei->addAction(QStringLiteral("Beenden"));
        fenster->menuBar()->addMenu(QStringLiteral("Hilfe"));
        schalter->setGeometry(10, 10, 44, 20);
        schalter->Min = -10;
        schalter->Max = 10;
        schalter->OnClick = [this](TUDBtnType b) { schritte.push_back(b); };
        knopf->setGeometry(10, 40, 80, 24);
        QObject::connect(knopf, &QPushButton::clicked, [this] { ++klicks; });
        FehlerAnzeigeSetzen(FehlerMerken(fehler));
        fenster->resize(200, 150);
        fenster->show();
        fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    }
    void TearDown() override { FehlerAnzeigeSetzen({}); }
};

TEST_F(TastenkuerzelTest, DieSchaltertastenKlickenDenPfeilIhrerRichtung) {
    SchalterKuerzel(*schalter);
    struct TFall {
        const char* taste;
        Qt::Key key;
        TUDBtnType pfeil;
    };
    const TFall faelle[] = {
        {"Strg+-", Qt::Key_Minus, TUDBtnType::btPrev},
        {"Strg++", Qt::Key_Plus, TUDBtnType::btNext},
        {"Strg+=", Qt::Key_Equal, TUDBtnType::btNext},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.taste);
        schritte.clear();
        QTest::keyClick(fenster.get(), fall.key, Qt::ControlModifier);
        EXPECT_EQ(schritte, std::vector<TUDBtnType>{fall.pfeil});
    }
    // Without Ctrl they are typed characters, no keys of the stepper.
    schritte.clear();
    QTest::keyClick(fenster.get(), Qt::Key_Minus);
    QTest::keyClick(fenster.get(), Qt::Key_Equal);
    EXPECT_TRUE(schritte.empty());
}

TEST_F(TastenkuerzelTest, EinKnopfkuerzelKlicktNurEinenKlickbarenKnopf) {
    KnopfKuerzel(knopf, Qt::Key_F7);
    QTest::keyClick(fenster.get(), Qt::Key_F7);
    EXPECT_EQ(klicks, 1);
    knopf->setEnabled(false);
    QTest::keyClick(fenster.get(), Qt::Key_F7);
    knopf->setEnabled(true);
    knopf->hide();
    QTest::keyClick(fenster.get(), Qt::Key_F7);
    EXPECT_EQ(klicks, 1) << "neither disabled nor hidden";
}

TEST_F(TastenkuerzelTest, EinBefehlsfehlerEndetWieDerEinesHandlers) {
    Kuerzel(knopf, Qt::Key_F5, [] { throw std::runtime_error("kaputt"); });
    QTest::keyClick(fenster.get(), Qt::Key_F5);
    EXPECT_EQ(fehler, QStringList{QStringLiteral("kaputt")});
}

TEST_F(TastenkuerzelTest, F10OeffnetDasErsteMenue) {
    MenueKuerzel(*fenster, *fenster->menuBar());
    QTest::keyClick(fenster.get(), Qt::Key_F10);
    EXPECT_TRUE(QTest::qWaitFor([this] { return datei->isVisible(); }, 2000));
    EXPECT_EQ(fenster->menuBar()->activeAction(), datei->menuAction());
    datei->hide();
}

}  // namespace
