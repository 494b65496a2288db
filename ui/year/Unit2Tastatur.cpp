#include "ui/year/Unit2Tastatur.h"

#include <QToolButton>

#include "ui/widgets/Tastenkuerzel.h"
#include "ui/widgets/Zugaenglichkeit.h"
#include "ui/year/Unit2.h"

void TastaturEinrichten(TForm2& form) {
    // The size fields are named by the labels beside them.
    form.SpinEdit1->setAccessibleName(form.Label3->Caption());
    form.SpinEdit2->setAccessibleName(form.Label4->Caption());
    for (TSpinEdit* feld : {form.SpinEdit1, form.SpinEdit2}) {
        feld->Pfeil(true)->setAccessibleName(QStringLiteral("Um eins mehr"));
        feld->Pfeil(false)->setAccessibleName(QStringLiteral("Um eins weniger"));
    }
    form.Edit2->setAccessibleName(QStringLiteral("Stand des Tageszählers"));
    form.UpDown1->setAccessibleName(form.UpDown1->toolTip());
    form.UpDown1->Pfeil(TUDBtnType::btPrev)->setAccessibleName(QStringLiteral("Einen Tag zurück"));
    form.UpDown1->Pfeil(TUDBtnType::btNext)->setAccessibleName(QStringLiteral("Einen Tag vor"));

    // The title tells the date of the last click.
    TitelAnkuendigen(&form);

    // "Heute" as the calendar's context menu has it, with or without the panel.
    QAction* heute = form.Heute1;
    Kuerzel(&form, Qt::Key_F5, [heute] { heute->trigger(); });
    // The panel's controls, while the panel is shown.
    KnopfKuerzel(form.UpDown1->Pfeil(TUDBtnType::btPrev), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    KnopfKuerzel(form.UpDown1->Pfeil(TUDBtnType::btNext), QKeySequence(Qt::CTRL | Qt::Key_Plus));
    KnopfKuerzel(form.UpDown1->Pfeil(TUDBtnType::btNext), QKeySequence(Qt::CTRL | Qt::Key_Equal));
    KnopfKuerzel(form.SpeedButton1, Qt::Key_F6);
    KnopfKuerzel(form.SpeedButton2, Qt::Key_Escape);
    QMenuBar* menue = form.MainMenu1;
    Kuerzel(&form, Qt::Key_F10, [menue] { menue->setActiveAction(menue->actions().value(0)); });
}
