#include "tests/support/Fehlermerker.h"
#include "ui/widgets/Ereignisse.h"

#include <gtest/gtest.h>

#include <QAction>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct EreignisseFixture : ::testing::Test {
    std::vector<std::string> gezeigt;

    void SetUp() override { FehlerAnzeigeSetzen(FehlerMerken(gezeigt)); }
    void TearDown() override { FehlerAnzeigeSetzen({}); }
};

TEST_F(EreignisseFixture, EinHandlerfehlerEndetAnDerGrenzeUndWirdEinmalGezeigt) {
    int schritte = 0;
    EXPECT_FALSE(HandlerAusfuehren([&] {
        ++schritte;
        throw std::runtime_error("kaputt");
        ++schritte;  // never reached
    }));
    EXPECT_TRUE(HandlerAusfuehren([&] { ++schritte; }));
    EXPECT_TRUE(HandlerAusfuehren({}));
    EXPECT_EQ(schritte, 2);
    EXPECT_EQ(gezeigt, std::vector<std::string>{"kaputt"});
}

TEST_F(EreignisseFixture, MenuepunkteFuehrenIhrenHandlerUeberDieGrenzeAus) {
    QAction eintrag(QStringLiteral("Beenden"));
    int gewaehlt = 0;
    OnClickSetzen(&eintrag, [&] {
        if (++gewaehlt == 1) throw std::runtime_error("erste Wahl");
    });
    eintrag.trigger();
    eintrag.trigger();
    EXPECT_EQ(gewaehlt, 2);
    EXPECT_EQ(gezeigt, std::vector<std::string>{"erste Wahl"});
}

TEST(EreignisseOhneAnzeigeTest, OhneAnzeigeGehtDerFehlerAnDenAufrufer) {
    EXPECT_THROW(HandlerAusfuehren([] { throw std::runtime_error("weiter"); }), std::runtime_error);
}

}  // namespace
