// The program's accessibility interfaces for screen readers: the two calendar
// grids as tables with their announcers, and labels, edit fields and speed
// buttons that say when they lie outside the window's visible area.
#pragma once

class QWidget;

// Installs the factory for them, and the maker of the grids' announcers
// (TKalenderAnsagerWerk) as a child of the application object; once per
// application is enough, more is harmless.
// The program and the window tests call it once the application object
// exists, before any window does.
void ZugaenglichkeitEinrichten();

// Tells screen readers each new title of the window; Qt itself does not.
void TitelAnkuendigen(QWidget* fenster);
