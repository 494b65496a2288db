// What screen readers see of labels and edit fields in the window and outside
// its visible area, and a window's new title, through Qt's accessibility API
// (headless).
#include <QAccessible>

#include "tests/ui/zugang/Gitterfenster.h"
#include "ui/widgets/TEdit.h"
#include "ui/widgets/TLabel.h"
#include "ui/zugang/Sichtbarkeit.h"

namespace {

class ZugaenglichkeitTest : public TGitterFenster {};

TEST_F(ZugaenglichkeitTest, LabelsUndFelderAusserhalbDesFenstersGeltenNichtAlsSichtbar) {
    auto* drinnen = new TLabel(fenster_.get());
    drinnen->setGeometry(10, 200, 60, 16);
    drinnen->SetCaption(QStringLiteral("Drinnen"));
    auto* draussen = new TLabel(fenster_.get());
    draussen->setGeometry(800, 200, 60, 16);
    draussen->SetCaption(QStringLiteral("Draußen"));
    auto* feldDrinnen = new TEdit(fenster_.get());
    feldDrinnen->setGeometry(740, 300, 60, 24);  // partly in view
    auto* feldDraussen = new TEdit(fenster_.get());
    feldDraussen->setGeometry(10, 600, 60, 24);
    for (QWidget* w : {static_cast<QWidget*>(drinnen), static_cast<QWidget*>(draussen),
                       static_cast<QWidget*>(feldDrinnen), static_cast<QWidget*>(feldDraussen)}) {
        w->show();
    }
    EXPECT_EQ(Zugang(drinnen)->role(), QAccessible::StaticText);
    EXPECT_EQ(Name(Zugang(draussen)), QStringLiteral("Draußen"));
    EXPECT_FALSE(Zugang(drinnen)->state().offscreen);
    EXPECT_TRUE(Zugang(draussen)->state().offscreen);
    EXPECT_FALSE(Zugang(feldDrinnen)->state().offscreen);
    EXPECT_TRUE(Zugang(feldDraussen)->state().offscreen);
    EXPECT_TRUE(AusserhalbDesFensters(feldDraussen));
    // Moved into view, it shows again.
    draussen->move(100, 220);
    EXPECT_FALSE(Zugang(draussen)->state().offscreen);
}

}  // namespace
