#include "ui/main/Unit1Tastatur.h"

#include <QToolButton>

#include "ui/main/Unit1.h"
#include "ui/widgets/Tastenkuerzel.h"

void TastaturEinrichten(TForm1& form) {
    form.Edit1->setAccessibleName(QStringLiteral("Datum zum Zeigen"));
    form.Edit1->setAccessibleDescription(QStringLiteral("Erstes Datum der Differenz"));
    form.Edit2->setAccessibleName(QStringLiteral("Zweites Datum der Differenz"));
    form.Edit4->setAccessibleName(QStringLiteral("Tag für den Tageszähler"));
    form.Edit3->setAccessibleName(QStringLiteral("Feld ohne Funktion"));
    form.UpDown1->setAccessibleName(form.UpDown1->toolTip());
    form.UpDown1->Pfeil(TUDBtnType::btPrev)->setAccessibleName(QStringLiteral("Einen Tag zurück"));
    form.UpDown1->Pfeil(TUDBtnType::btNext)->setAccessibleName(QStringLiteral("Einen Tag vor"));

    KnopfKuerzel(form.SpeedButton1, Qt::Key_F7);
    KnopfKuerzel(form.SpeedButton2, Qt::Key_F8);
    KnopfKuerzel(form.SpeedButton4, Qt::Key_F2);
    KnopfKuerzel(form.SpeedButton7, Qt::Key_F3);
    KnopfKuerzel(form.SpeedButton8, Qt::Key_F4);
    KnopfKuerzel(form.SpeedButton5, Qt::Key_F5);
    KnopfKuerzel(form.SpeedButton6, Qt::Key_F6);
    KnopfKuerzel(form.SpeedButton3, Qt::Key_F9);
    KnopfKuerzel(form.SpeedButton9, Qt::Key_F12);
    // The test dates of the "T" menu, while "T" itself could be clicked.
    int nummer = 1;
    for (QAction* test : {form.Test1, form.Test2, form.Test3}) {
        Kuerzel(form.SpeedButton8, QKeySequence(Qt::CTRL | (Qt::Key_0 + nummer++)),
                [test] { test->trigger(); });
    }
    // The stepper's arrows; "+" also as "=", which shares its key on many
    // keyboards.
    QToolButton* zurueck = form.UpDown1->Pfeil(TUDBtnType::btPrev);
    QToolButton* vor = form.UpDown1->Pfeil(TUDBtnType::btNext);
    KnopfKuerzel(zurueck, QKeySequence(Qt::CTRL | Qt::Key_Minus));
    KnopfKuerzel(vor, QKeySequence(Qt::CTRL | Qt::Key_Plus));
    KnopfKuerzel(vor, QKeySequence(Qt::CTRL | Qt::Key_Equal));
    // F10 opens the first menu, as in the desktop's other programs.
    QMenuBar* menue = form.MainMenu1;
    Kuerzel(&form, Qt::Key_F10, [menue] { menue->setActiveAction(menue->actions().value(0)); });
}
