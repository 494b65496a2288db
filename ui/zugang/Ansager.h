// Announces the selected day of the two calendar grids to screen readers:
// focus and selection once per change of the date, and focus when the grid
// takes the keyboard focus. The changes one action makes ("Zeigen" sets the
// date up to four times) are gathered and announced once, when control is
// back in the event loop.
#pragma once

#include <memory>

#include "ui/widgets/Ansage.h"

// The announcer of a grid (TCalendar or TMonthCalendar); null for any other
// widget. Installed as the grids' announcer maker.
std::unique_ptr<TAuswahlAnsage> AnsagerFuer(QWidget* kalender);
