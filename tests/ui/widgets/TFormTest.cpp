/*
 * Exercises TForm as a top-level window: its outer width, height and position include the frame, a
 * fixed-size form cannot be resized and lacks minimise and maximise buttons, OnShow runs on every
 * showing, and a throwing OnClose keeps the window open. Errors thrown from OnClose reach the
 * error display, which the test swaps for a recorder.
 */
#include "ui/widgets/TForm.h"

#include <gtest/gtest.h>

#include <QMenuBar>
#include <QTest>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/Fehlermerker.h"
#include "ui/widgets/Ereignisse.h"

namespace {

struct FormFixture : ::testing::Test {
    TForm form{/*festeGroesse=*/true};

    // Each test starts with one menu in the menu bar, so the size checks run with a menu bar
    // present.
    void SetUp() override { form.menuBar()->addMenu(QStringLiteral("Datei")); }
};

TEST_F(FormFixture, AussengroesseIstInnenflaechePlusRahmenImDesktopband) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.SetWidth(212);
    form.SetHeight(306);
    EXPECT_EQ(form.Width(), 212);
    EXPECT_EQ(form.Height(), 306);

    // The vertical decoration is the outer height minus the client area, so at a height of 306 the
    // client area is 306 - deko.
    const int deko = form.VertikaleDekoration();
    EXPECT_GE(deko, TForm::MinDekoration);
    EXPECT_LE(deko, TForm::MaxDekoration);
    EXPECT_EQ(form.ClientArea()->height(), 306 - deko);
    EXPECT_EQ(form.ClientArea()->width(), 212 - form.HorizontaleDekoration());

    // Only the height changes: the width stays 212 and the client area grows by the same 92
    // pixels, since the decoration stays the same.
    form.SetHeight(398);
    EXPECT_EQ(form.Width(), 212);
    EXPECT_EQ(form.Height(), 398);
    EXPECT_EQ(form.ClientArea()->height(), 398 - deko);
}

TEST_F(FormFixture, EinFestesFensterIstNichtVeraenderbarUndOhneMinimierenUndMaximieren) {
    form.SetWidth(212);
    form.SetHeight(306);
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(FormFixture, PositionIstDieAeussereObereLinkeEcke) {
    form.SetLeft(183);
    form.SetTop(135);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.Left(), 183);
    EXPECT_EQ(form.Top(), 135);
}

TEST_F(FormFixture, ShowEreignisLaeuftBeiJedemSichtbarwerden) {
    int gezeigt = 0;
    form.OnShow = [&] { ++gezeigt; };
    form.show();
    // Showing, hiding and showing again gives two OnShow calls.
    form.hide();
    form.show();
    EXPECT_EQ(gezeigt, 2);
}

TEST_F(FormFixture, EinWerfenderSchliessHandlerHaeltDasFensterOffen) {
    int geschlossen = 0;
    QObject::connect(&form, &TForm::Geschlossen, [&] { ++geschlossen; });
    bool werfen = true;
    form.OnClose = [&] {
        if (werfen) throw std::runtime_error("In /x/data1.ini kann nicht geschrieben werden");
    };
    std::vector<std::string> gezeigt;
    // Error messages shown while the form closes are collected in gezeigt; the display is reset
    // before the vector goes out of scope.
    FehlerAnzeigeSetzen(FehlerMerken(gezeigt));
    form.show();
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(geschlossen, 0);
    EXPECT_FALSE(form.close()) << "every further attempt behaves the same";
    EXPECT_EQ(gezeigt,
              std::vector<std::string>(2, "In /x/data1.ini kann nicht geschrieben werden"));
    FehlerAnzeigeSetzen({});

    // Once the handler stops throwing, closing succeeds and Geschlossen fires once.
    werfen = false;
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(geschlossen, 1);
}

}  // namespace
