#include "ui/widgets/TUpDown.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <memory>
#include <ostream>
#include <vector>

#include "ui/widgets/TSpinEdit.h"

namespace {

struct UpDownFixture : ::testing::Test {
    TUpDown stepper{nullptr};
    std::vector<std::pair<TUDBtnType, int>> klicks;

    void SetUp() override {
        stepper.Min = 1;
        stepper.Max = 3;
        stepper.SetPosition(1);
        stepper.OnClick = [this](TUDBtnType b) { klicks.emplace_back(b, stepper.Position()); };
        stepper.resize(37, 20);
        stepper.show();
    }

    void Druecken(TUDBtnType richtung) {
        QTest::mouseClick(stepper.Pfeil(richtung), Qt::LeftButton);
    }
};

TEST_F(UpDownFixture, PfeileSchreitenDiePositionUndHaltenAnDenGrenzenOhneEreignis) {
    Druecken(TUDBtnType::btPrev);  // already at Min
    EXPECT_TRUE(klicks.empty());
    Druecken(TUDBtnType::btNext);
    Druecken(TUDBtnType::btNext);
    Druecken(TUDBtnType::btNext);  // already at Max
    Druecken(TUDBtnType::btPrev);
    const std::vector<std::pair<TUDBtnType, int>> erwartet{
        {TUDBtnType::btNext, 2}, {TUDBtnType::btNext, 3}, {TUDBtnType::btPrev, 2}};
    EXPECT_EQ(klicks, erwartet);
}

TEST_F(UpDownFixture, VomProgrammGesetztePositionLoestKeinEreignisAusUndBleibtInDenGrenzen) {
    stepper.SetPosition(2);
    stepper.SetPosition(99);
    EXPECT_EQ(stepper.Position(), 3);
    EXPECT_TRUE(klicks.empty());
}

// The platform's stepper steps on the press and on each repeat while the arrow
// is held, never on the release.
TEST_F(UpDownFixture, EinDruckSchreitetEinmalGehaltenWiederholtLoslassenNicht) {
    stepper.Min = -1000;
    stepper.Max = 1000;
    stepper.SetPosition(0);
    QToolButton* vor = stepper.Pfeil(TUDBtnType::btNext);

    QTest::mousePress(vor, Qt::LeftButton);
    EXPECT_EQ(klicks.size(), 1U) << "the press itself steps";
    QTest::mouseRelease(vor, Qt::LeftButton);
    EXPECT_EQ(klicks.size(), 1U) << "the release does not";
    EXPECT_EQ(stepper.Position(), 1);

    QToolButton* zurueck = stepper.Pfeil(TUDBtnType::btPrev);
    QTest::mousePress(zurueck, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return klicks.size() >= 4; }, 3000)) << "held: repeats";
    QTest::mouseRelease(zurueck, Qt::LeftButton);
    const std::size_t beimLoslassen = klicks.size();
    QTest::qWait(2 * zurueck->autoRepeatDelay());
    EXPECT_EQ(klicks.size(), beimLoslassen) << "nothing on or after the release";
    EXPECT_EQ(stepper.Position(), 1 - static_cast<int>(beimLoslassen - 1));
    for (std::size_t i = 1; i < klicks.size(); ++i) {
        EXPECT_EQ(klicks[i], std::make_pair(TUDBtnType::btPrev, 1 - static_cast<int>(i)));
    }
}

TEST_F(UpDownFixture, EinGehaltenerPfeilHaeltAnDerGrenzeOhneWeitereEreignisse) {
    QTest::mousePress(stepper.Pfeil(TUDBtnType::btNext), Qt::LeftButton);
    QTest::qWait(stepper.Pfeil(TUDBtnType::btNext)->autoRepeatDelay() +
                 6 * stepper.Pfeil(TUDBtnType::btNext)->autoRepeatInterval());
    QTest::mouseRelease(stepper.Pfeil(TUDBtnType::btNext), Qt::LeftButton);
    const std::vector<std::pair<TUDBtnType, int>> erwartet{{TUDBtnType::btNext, 2},
                                                           {TUDBtnType::btNext, 3}};
    EXPECT_EQ(klicks, erwartet);
}

TEST_F(UpDownFixture, PfeileNehmenNieDenFokus) {
    EXPECT_EQ(stepper.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(stepper.Pfeil(TUDBtnType::btPrev)->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(stepper.Pfeil(TUDBtnType::btNext)->focusPolicy(), Qt::NoFocus);
    EXPECT_LT(stepper.Pfeil(TUDBtnType::btPrev)->x(), stepper.Pfeil(TUDBtnType::btNext)->x());
}

// A held arrow whose press is interrupted before its release reaches it steps
// once and no more: the repeat must not run on without a hand on the button.
enum class TUnterbrechung {
    BoxAusDemSchritt,  // the step itself opens a modal box, which takes the release
    BoxVonAnderswo,    // a modal box opens while the arrow is held
    AnderesFenster,    // another window becomes the active one
    Fokuswechsel,      // the focus moves to another control of the window
};

struct TWiederholFall {
    bool spinEdit;  // the size field's up arrow, else the stepper's right arrow
    TUnterbrechung unterbrechung;
};

std::ostream& operator<<(std::ostream& aus, const TWiederholFall& f) {
    return aus << (f.spinEdit ? "TSpinEdit" : "TUpDown") << "/"
               << static_cast<int>(f.unterbrechung);
}

class WiederholungUnterbrochen : public ::testing::TestWithParam<TWiederholFall> {
protected:
    void SetUp() override {
        fenster.resize(200, 100);
        stepper = new TUpDown(&fenster);
        stepper->setGeometry(10, 10, 44, 20);
        stepper->Min = -1000;
        stepper->Max = 1000;
        feld = new TSpinEdit(&fenster);
        feld->setGeometry(60, 10, 50, 26);
        feld->SetValue(0);
        anderesFeld = new QLineEdit(&fenster);
        anderesFeld->setGeometry(10, 50, 80, 24);
        anderesFeld->setFocus();
        drittesFeld = new QLineEdit(&fenster);
        drittesFeld->setGeometry(100, 50, 80, 24);
        anderes.setGeometry(300, 300, 100, 100);
        anderes.show();
        fenster.show();
        fenster.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
        stepper->OnClick = [this](TUDBtnType) { Schritt(); };
        feld->OnChange = [this] { Schritt(); };
    }

    QToolButton* Pfeil() const {
        return GetParam().spinEdit ? feld->Pfeil(true) : stepper->Pfeil(TUDBtnType::btNext);
    }
    QPoint Mitte() const { return Pfeil()->mapTo(&fenster, Pfeil()->rect().center()); }
    int Wartezeit() const { return Pfeil()->autoRepeatDelay() + 2 * Pfeil()->autoRepeatInterval(); }

    // A box that the user closes after a while; a runaway repeat would open
    // more, which are only counted.
    void BoxZeigen() {
        if (++boxen > 1) return;
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Tagora4.0"), QStringLiteral("x"));
        QTimer::singleShot(2 * Wartezeit(), &box, &QDialog::accept);
        box.exec();
    }

    void Schritt() {
        ++schritte;
        if (GetParam().unterbrechung == TUnterbrechung::BoxAusDemSchritt) BoxZeigen();
    }

    QWidget fenster;
    QWidget anderes;
    TUpDown* stepper = nullptr;
    TSpinEdit* feld = nullptr;
    QLineEdit* anderesFeld = nullptr;
    QLineEdit* drittesFeld = nullptr;
    int schritte = 0;
    int boxen = 0;
};

TEST_P(WiederholungUnterbrochen, EinDruckEinSchritt) {
    const TUnterbrechung u = GetParam().unterbrechung;
    if (u == TUnterbrechung::BoxVonAnderswo) {
        QTimer::singleShot(Pfeil()->autoRepeatDelay() / 3, [this] { BoxZeigen(); });
    }
    // Through the window, as the window system delivers it, so that the
    // application sees the button held.
    QTest::mousePress(fenster.windowHandle(), Qt::LeftButton, {}, Mitte());
    switch (u) {
        case TUnterbrechung::AnderesFenster:
            anderes.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&anderes));
            break;
        case TUnterbrechung::Fokuswechsel:
            // (A press on the field's arrow has given the field the focus.)
            drittesFeld->setFocus();
            break;
        default:
            break;
    }
    QTest::qWait(3 * Wartezeit());
    EXPECT_EQ(schritte, 1);
    if (u == TUnterbrechung::BoxAusDemSchritt || u == TUnterbrechung::BoxVonAnderswo) {
        EXPECT_EQ(boxen, 1);
    }
    EXPECT_FALSE(Pfeil()->isDown());
    // A release that arrives late steps no more.
    QTest::mouseRelease(fenster.windowHandle(), Qt::LeftButton, {}, Mitte());
    QTest::qWait(Wartezeit());
    EXPECT_EQ(schritte, 1);
    EXPECT_EQ(GetParam().spinEdit ? feld->Value() : stepper->Position(), 1);
}

INSTANTIATE_TEST_SUITE_P(PfeilKnopf, WiederholungUnterbrochen,
                         ::testing::Values(TWiederholFall{false, TUnterbrechung::BoxAusDemSchritt},
                                           TWiederholFall{false, TUnterbrechung::BoxVonAnderswo},
                                           TWiederholFall{false, TUnterbrechung::AnderesFenster},
                                           TWiederholFall{false, TUnterbrechung::Fokuswechsel},
                                           TWiederholFall{true, TUnterbrechung::BoxAusDemSchritt},
                                           TWiederholFall{true, TUnterbrechung::BoxVonAnderswo},
                                           TWiederholFall{true, TUnterbrechung::AnderesFenster},
                                           TWiederholFall{true, TUnterbrechung::Fokuswechsel}));

// Held through the window system without interruption, the arrow still repeats.
TEST(PfeilKnopf, UngestoertGehaltenWiederholtEr) {
    QWidget fenster;
    fenster.resize(100, 50);
    TUpDown stepper(&fenster);
    stepper.setGeometry(10, 10, 44, 20);
    stepper.Max = 1000;
    int schritte = 0;
    stepper.OnClick = [&](TUDBtnType) { ++schritte; };
    fenster.show();
    fenster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    QToolButton* vor = stepper.Pfeil(TUDBtnType::btNext);
    const QPoint mitte = vor->mapTo(&fenster, vor->rect().center());
    QTest::mousePress(fenster.windowHandle(), Qt::LeftButton, {}, mitte);
    EXPECT_TRUE(QTest::qWaitFor([&] { return schritte >= 4; }, 3000));
    QTest::mouseRelease(fenster.windowHandle(), Qt::LeftButton, {}, mitte);
    const int beimLoslassen = schritte;
    QTest::qWait(2 * vor->autoRepeatDelay());
    EXPECT_EQ(schritte, beimLoslassen);
}

}  // namespace
