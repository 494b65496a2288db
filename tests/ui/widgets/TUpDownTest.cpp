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

TEST_F(UpDownFixture, ArrowsStepThePositionAndStopAtTheBoundsWithoutAnEvent) {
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

TEST_F(UpDownFixture, PositionSetByTheProgramRaisesNoEventAndKeepsToTheBounds) {
    stepper.SetPosition(2);
    stepper.SetPosition(99);
    EXPECT_EQ(stepper.Position(), 3);
    EXPECT_TRUE(klicks.empty());
}

TEST_F(UpDownFixture, ArrowsRepeatWhileHeldAndNeverTakeTheFocus) {
    EXPECT_TRUE(stepper.Pfeil(TUDBtnType::btNext)->autoRepeat());
    EXPECT_EQ(stepper.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(stepper.Pfeil(TUDBtnType::btPrev)->focusPolicy(), Qt::NoFocus);
    EXPECT_LT(stepper.Pfeil(TUDBtnType::btPrev)->x(), stepper.Pfeil(TUDBtnType::btNext)->x());
}

}  // namespace
