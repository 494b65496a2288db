// "--pdf": the year sheet written as a PDF file from the command line, without
// a window and without a display.
#pragma once

#include "app/Befehlszeile.h"

// Starts Qt's GUI on the offscreen platform (the fonts need it, a display is
// not), writes the file and answers: exit code 0, 1 with a German message when
// the file cannot be written (nothing is left behind then).
TBefehlszeilenAntwort PdfSchreiben(const TPdfAuftrag& auftrag, char* programm);
