// What screen readers see of the edit fields: a field's text with its caret
// and selection, and a number field (the size fields, a day stepper's field)
// as a spin button with its value, whose changes are told.
#pragma once

class QAccessibleInterface;
class TEdit;
class TUpDown;

// The interface of any of our edit fields.
QAccessibleInterface* FeldZugang(TEdit* feld);

// The field shows the number the stepper steps: it reads as a spin button
// within the stepper's limits.
void SchalterfeldVerbinden(TEdit& feld, TUpDown& schalter);
