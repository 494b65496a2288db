// The main window's names for screen readers, where a control shows only a
// picture or nothing that says what it holds.
#pragma once

class TForm1;

void VorlesenamenSetzen(TForm1& form);
