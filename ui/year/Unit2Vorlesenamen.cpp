#include "ui/year/Unit2Vorlesenamen.h"

#include <QToolButton>

#include "ui/year/Unit2.h"
#include "ui/zugang/Felder.h"
#include "ui/zugang/Vorlesenamen.h"
#include "ui/zugang/Zugaenglichkeit.h"

void VorlesenamenSetzen(TForm2& form) {
    // The size fields are named by the labels beside them.
    form.SpinEdit1->setAccessibleName(form.Label3->Caption());
    form.SpinEdit2->setAccessibleName(form.Label4->Caption());
    for (TSpinEdit* feld : {form.SpinEdit1, form.SpinEdit2}) {
        feld->Pfeil(true)->setAccessibleName(QStringLiteral("Um eins mehr"));
        feld->Pfeil(false)->setAccessibleName(QStringLiteral("Um eins weniger"));
    }
    form.Edit2->setAccessibleName(QStringLiteral("Stand des Tageszählers"));
    SchalterBenennen(*form.UpDown1);
    // The stepper's count reads as a spin button; the size fields are ones.
    SchalterfeldVerbinden(*form.Edit2, *form.UpDown1);
    // The title tells the date of the last click.
    TitelAnkuendigen(&form);
}
