// What screen readers see of labels and edit fields, in the window and outside
// its visible area, through Qt's accessibility API (headless).
#include <QAccessible>

#include "tests/ui/zugang/Gitterfenster.h"
#include "ui/widgets/TEdit.h"
#include "ui/widgets/TLabel.h"
#include "ui/zugang/Zugaenglichkeit.h"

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

TEST_F(ZugaenglichkeitTest, EinFeldGibtTextUndSchreibmarkeZumLesen) {
    auto* feld = new TEdit(fenster_.get());
    feld->setGeometry(10, 200, 100, 24);
    feld->show();
    feld->setText(QStringLiteral("30.05.1945"));
    feld->setCursorPosition(3);
    feld->setAccessibleName(QStringLiteral("Datum"));
    QAccessibleInterface* zugang = Zugang(feld);
    ASSERT_NE(zugang, nullptr);
    EXPECT_EQ(zugang->role(), QAccessible::EditableText);
    EXPECT_EQ(Name(zugang), QStringLiteral("Datum"));
    EXPECT_EQ(zugang->text(QAccessible::Value), QStringLiteral("30.05.1945"));
    EXPECT_TRUE(zugang->state().editable);
    QAccessibleTextInterface* text = zugang->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 10);
    EXPECT_EQ(text->cursorPosition(), 3);
    EXPECT_EQ(text->text(3, 5), QStringLiteral("05"));
    text->setSelection(0, 0, 2);
    EXPECT_EQ(feld->selectedText(), QStringLiteral("30"));
    int anfang = -1;
    int ende = -1;
    text->selection(0, &anfang, &ende);
    EXPECT_EQ(anfang, 0);
    EXPECT_EQ(ende, 2);
    const QRect zeichen = text->characterRect(1);
    EXPECT_FALSE(zeichen.isEmpty());
    EXPECT_EQ(text->offsetAtPoint(zeichen.center()), 1);
}

}  // namespace
