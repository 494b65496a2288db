// The main window without a mouse: a key for every command. The keys leave
// the grid's keys and Edit1's key filter alone: function keys and Ctrl with a
// digit, "+" or "-" never reach Edit1's filter (it sees typed characters, Alt
// and AltGr ones included, and Ctrl+letter as control characters), and the
// grid uses none of them.
#pragma once

#include <QString>

class TForm1;

void TastaturEinrichten(TForm1& form);

// The window's keys as F1 shows them.
QString Tastenuebersicht(const TForm1& form);
