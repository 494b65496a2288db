// The year window without a mouse: keys for "Heute", the stepper and the size
// panel's buttons, and F10 for the menu. The calendar itself takes Return and
// Space as a click on the selected day.
#pragma once

class TForm2;

void TastaturEinrichten(TForm2& form);
