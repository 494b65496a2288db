// The year window's names for screen readers, and its title's changes told.

#include <QToolButton>

#include "ui/year/Unit2.h"
#include "ui/zugang/Ansagetexte.h"
#include "ui/zugang/Felder.h"
#include "ui/zugang/Knoepfe.h"
#include "ui/zugang/Zugaenglichkeit.h"

void TForm2::AnsagetexteSetzen() {
    // The size fields are named by the labels beside them.
    SpinEdit1->setAccessibleName(Label3->Caption());
    SpinEdit2->setAccessibleName(Label4->Caption());
    for (TSpinEdit* feld : {SpinEdit1, SpinEdit2}) {
        feld->Pfeil(true)->setAccessibleName(QStringLiteral("Um eins mehr"));
        feld->Pfeil(false)->setAccessibleName(QStringLiteral("Um eins weniger"));
    }
    Edit2->setAccessibleName(QStringLiteral("Stand des Tageszählers"));
    SchalterBenennen(*UpDown1);
    // The stepper's count reads as a spin button; the size fields are ones.
    SchalterfeldVerbinden(*Edit2, *UpDown1);
    MenueleisteFokusHalten(*MainMenu1);
    MenuepunktFokusHalten(*PopupMenu1);
    // The title tells the date of the last click.
    TitelAnkuendigen(this);
}
