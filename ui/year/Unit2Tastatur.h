// The year window without a mouse: keys for "Heute", the stepper and the size
// panel's buttons, and F10 for the menu. The calendar itself takes Return and
// Space as a click on the selected day.
#pragma once

#include <QString>

class TForm2;

void TastaturEinrichten(TForm2& form);

// The window's keys as F1 shows them.
QString Tastenuebersicht(const TForm2& form);
