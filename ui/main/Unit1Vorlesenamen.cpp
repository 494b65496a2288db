/*
 * Sets the screen-reader names and description of the main window's date fields and test-date
 * menu, keeps focus handling on that menu's items, names the day stepper and ties Edit4 to it as
 * its field, reaching every control through the form's public members.
 */
#include "ui/main/Unit1Vorlesenamen.h"

#include "ui/main/Unit1.h"
#include "ui/zugang/Felder.h"
#include "ui/zugang/Knoepfe.h"
#include "ui/zugang/Vorlesenamen.h"

void VorlesenamenSetzen(TForm1& form) {
    form.Edit1->setAccessibleName(QStringLiteral("Datum zum Zeigen"));
    form.Edit1->setAccessibleDescription(QStringLiteral("Erstes Datum der Differenz"));
    form.Edit2->setAccessibleName(QStringLiteral("Zweites Datum der Differenz"));
    form.Edit4->setAccessibleName(QStringLiteral("Tag für den Tageszähler"));
    form.Edit3->setAccessibleName(QStringLiteral("Feld ohne Funktion"));
    form.PopupMenu1->setAccessibleName(QStringLiteral("Testdaten"));
    MenuepunktFokusHalten(*form.PopupMenu1);
    SchalterBenennen(*form.UpDown1);
    // The day field beside the stepper reads as a spin button of the day.
    SchalterfeldVerbinden(*form.Edit4, *form.UpDown1);
}
