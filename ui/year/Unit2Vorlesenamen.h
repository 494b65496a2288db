// The year window's names for screen readers, and its title's changes told.
#pragma once

class TForm2;

void VorlesenamenSetzen(TForm2& form);
