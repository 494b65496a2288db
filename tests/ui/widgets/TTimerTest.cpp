/*
 * Checks two behaviours of TTimer: a handler that disables the timer leaves it fired exactly once,
 * and enabling a timer that is already running keeps its first interval rather than restarting it.
 */
#include "ui/widgets/TTimer.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

namespace {

TEST(TTimerTest, EinHandlerDerDenTimerAbschaltetLaesstIhnEinmalFeuern) {
    TTimer timer(nullptr);
    timer.SetInterval(20);
    int feuer = 0;
    timer.OnTimer = [&] {
        ++feuer;
        timer.SetEnabled(false);
    };
    timer.SetEnabled(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return feuer > 0; }, 5000));
    // 150 ms spans over seven 20 ms intervals, so any further firing would show in the count.
    QTest::qWait(150);
    EXPECT_EQ(feuer, 1);
    EXPECT_FALSE(timer.Enabled());
}

TEST(TTimerTest, EinschaltenEinesLaufendenTimersStartetSeinIntervallNichtNeu) {
    TTimer timer(nullptr);
    timer.SetInterval(1000);
    QElapsedTimer uhr;
    qint64 gefeuert = -1;
    timer.OnTimer = [&] {
        gefeuert = uhr.elapsed();
        timer.SetEnabled(false);
    };
    uhr.start();
    timer.SetEnabled(true);
    QTest::qWait(500);
    // Enabling again halfway through the 1000 ms interval; the firing should still come at about
    // 1000 ms.
    timer.SetEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return gefeuert >= 0; }, 5000));
    // A restart would have fired at about 1500 ms.
    EXPECT_LT(gefeuert, 1400);
}

}  // namespace
