// The main window's names for screen readers, where a control shows only a
// picture or nothing that says what it holds.

#include "ui/main/Unit1.h"
#include "ui/zugang/Ansagetexte.h"
#include "ui/zugang/Felder.h"
#include "ui/zugang/Knoepfe.h"

void TForm1::AnsagetexteSetzen() {
    Edit1->setAccessibleName(QStringLiteral("Datum zum Zeigen"));
    Edit1->setAccessibleDescription(QStringLiteral("Erstes Datum der Differenz"));
    Edit2->setAccessibleName(QStringLiteral("Zweites Datum der Differenz"));
    Edit4->setAccessibleName(QStringLiteral("Tag für den Tageszähler"));
    Edit3->setAccessibleName(QStringLiteral("Feld ohne Funktion"));
    PopupMenu1->setAccessibleName(QStringLiteral("Testdaten"));
    MenuepunktFokusHalten(*PopupMenu1);
    MenueleisteFokusHalten(*MainMenu1);
    MenuepunktFokusHalten(*PopupMenu2);
    SchalterBenennen(*UpDown1);
    // The day field beside the stepper reads as a spin button of the day.
    SchalterfeldVerbinden(*Edit4, *UpDown1);
}
