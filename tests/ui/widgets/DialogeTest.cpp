// The two boxes of the desktop, centred by their outer frame.
#include "ui/widgets/Dialoge.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "tests/support/Dialogfaenger.h"

namespace {

// The outer frame, not the area inside it, stands in the middle of the screen;
// an inner area centred would put the box lower by half the caption's height.
TEST(DialogeTest, BeideBoxenZentrierenIhrenAeusserenRahmenAufDemBildschirm) {
    const std::vector<std::pair<const char*, std::function<void()>>> boxen{
        {"message",
         [] {
             NachrichtZeigen(QStringLiteral("Tagora4.0"),
                             QStringLiteral("Eine Zeile\nund noch eine"));
         }},
        {"error box",
         [] { FehlerboxZeigen(QStringLiteral("Tagora4.0"), QStringLiteral("Fehler.")); }},
    };
    const QRect schirm = QGuiApplication::primaryScreen()->geometry();
    for (const auto& [name, zeigen] : boxen) {
        SCOPED_TRACE(name);
        auto dialog = DialogAbfangen();
        zeigen();
        ASSERT_TRUE(dialog->gesehen);
        const QRect& r = dialog->rahmen;
        EXPECT_LE(std::abs((r.left() - schirm.left()) - (schirm.right() - r.right())), 1)
            << "left and right margins";
        EXPECT_LE(std::abs((r.top() - schirm.top()) - (schirm.bottom() - r.bottom())), 1)
            << "top and bottom margins";
    }
}

}  // namespace
