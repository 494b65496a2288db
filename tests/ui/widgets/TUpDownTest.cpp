#include "ui/widgets/TUpDown.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QToolButton>
#include <vector>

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

}  // namespace
