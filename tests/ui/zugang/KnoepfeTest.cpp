// What screen readers see of buttons and menu items with a key: the key as
// AT-SPI's accelerator, a press as a click (headless).
#include "ui/zugang/Knoepfe.h"

#include <QAccessible>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "tests/ui/zugang/Gitterfenster.h"
#include "ui/widgets/TButton.h"
#include "ui/widgets/TSpeedButton.h"
#include "ui/widgets/TUpDown.h"
#include "ui/widgets/Tastenkuerzel.h"

namespace {

class KnoepfeTest : public TGitterFenster {};

QStringList Bindung(QAccessibleInterface* zugang) {
    QAccessibleActionInterface* aktionen = zugang->actionInterface();
    return aktionen != nullptr
               ? aktionen->keyBindingsForAction(QAccessibleActionInterface::pressAction())
               : QStringList{QStringLiteral("<keine Aktionen>")};
}

TEST(AtspiTasteTest, TastenWieAtSpiSieNennt) {
    const std::pair<QKeySequence, const char*> faelle[] = {
        {QKeySequence(Qt::Key_F7), "F7"},
        {QKeySequence(Qt::Key_F12), "F12"},
        {QKeySequence(Qt::Key_Escape), "Escape"},
        {QKeySequence(Qt::CTRL | Qt::Key_Minus), "<Control>minus"},
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), "<Control>plus"},
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), "<Control>equal"},
        {QKeySequence(Qt::CTRL | Qt::Key_1), "<Control>1"},
    };
    for (const auto& [taste, text] : faelle) {
        EXPECT_EQ(AtspiTaste(taste), QString::fromLatin1(text)) << text;
    }
}

TEST_F(KnoepfeTest, DieTasteEinesKnopfesIstDieBindungSeinesDrucks) {
    auto* speed = new TSpeedButton(fenster_.get());
    speed->SetHint(QStringLiteral("Monat zurück"));
    KnopfKuerzel(speed, Qt::Key_F7);
    auto* schalter = new TUpDown(fenster_.get());
    QToolButton* pfeil = schalter->Pfeil(TUDBtnType::btPrev);
    pfeil->setAccessibleName(QStringLiteral("Einen Tag zurück"));
    KnopfKuerzel(pfeil, QKeySequence(Qt::CTRL | Qt::Key_Minus));
    auto* heute = new TButton(fenster_.get());
    heute->setText(QStringLiteral("Heute"));
    TasteVermerken(heute, Qt::Key_F5);
    int klicks = 0;
    QObject::connect(heute, &QPushButton::clicked, [&klicks] { ++klicks; });
    auto* ohne = new QPushButton(QStringLiteral("OK"), fenster_.get());
    struct TFall {
        QAccessibleInterface* zugang;
        const char* name;
        const char* taste;
    };
    const TFall faelle[] = {
        {Zugang(speed), "Monat zurück", "F7"},
        {Zugang(pfeil), "Einen Tag zurück", "<Control>minus"},
        {Zugang(heute), "Heute", "F5"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Name(f.zugang), QString::fromUtf8(f.name));
        EXPECT_EQ(f.zugang->role(), QAccessible::Button);
        // No mnemonic, no menu path, the key as the accelerator.
        EXPECT_EQ(Bindung(f.zugang),
                  (QStringList{QString(), QString(), QString::fromLatin1(f.taste)}));
    }
    Zugang(heute)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(klicks, 1);
    // A button without a key keeps Qt's own interface.
    EXPECT_EQ(Zugang(ohne)->role(), QAccessible::PushButton);
}

TEST_F(KnoepfeTest, EinMenuepunktNenntDieTasteSeinesBefehls) {
    QMenu menue(fenster_.get());
    QAction* test1 = menue.addAction(QStringLiteral("Test1"));
    menue.addAction(QStringLiteral("Test2"));
    TasteVermerken(test1, QKeySequence(Qt::CTRL | Qt::Key_1));
    menue.popup(fenster_->mapToGlobal(QPoint(20, 20)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menue));
    QAccessibleInterface* liste = Zugang(&menue);
    ASSERT_EQ(liste->childCount(), 2);
    QAccessibleInterface* erster = liste->child(0);
    EXPECT_EQ(erster->role(), QAccessible::MenuItem);
    EXPECT_EQ(Name(erster), QStringLiteral("Test1"));
    EXPECT_EQ(erster->parent(), liste);
    EXPECT_EQ(liste->indexOfChild(erster), 0);
    EXPECT_EQ(Bindung(erster), (QStringList{QString(), QString(), QStringLiteral("<Control>1")}));
    EXPECT_FALSE(erster->state().focused);
    menue.setActiveAction(test1);
    EXPECT_TRUE(erster->state().focused);
    EXPECT_EQ(Name(liste->child(1)), QStringLiteral("Test2")) << "Qt's own item, no key";
    int ausgeloest = 0;
    QObject::connect(test1, &QAction::triggered, [&ausgeloest] { ++ausgeloest; });
    erster->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(ausgeloest, 1);
    menue.hide();
}

}  // namespace
