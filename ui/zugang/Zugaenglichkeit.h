// The program's accessibility interfaces for screen readers: the two calendar
// grids as tables with their announcers, and labels, edit fields and speed
// buttons that say when they lie outside the window's visible area.
#pragma once

class QWidget;

// Installs the factory for them and the grids' announcers; once per process
// is enough, more is harmless.
// The program and the window tests call it before any window exists.
void ZugaenglichkeitEinrichten();

// Tells screen readers each new title of the window; Qt itself does not.
void TitelAnkuendigen(QWidget* fenster);
