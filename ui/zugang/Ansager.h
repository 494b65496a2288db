// Announces the selected day of the two calendar grids to screen readers:
// focus and selection once per change of the date, and focus when the grid
// takes the keyboard focus. The changes one action makes ("Zeigen" sets the
// date up to four times) are gathered and announced once, when control is
// back in the event loop. The whole way is told in ui/widgets/Ansage.h.
#pragma once

#include <memory>

#include "ui/widgets/Ansage.h"

// The maker of the grids' announcers that ZugaenglichkeitEinrichten installs
// on the application.
class TKalenderAnsagerWerk : public TAnsagerWerk {
public:
    using TAnsagerWerk::TAnsagerWerk;

    // The announcer of a TCalendar or TMonthCalendar; null for any other widget.
    std::unique_ptr<TAnsager> AnsagerFuer(QWidget* kalender) override;
};

// Whether an announcement waits for the end of the pause after the one before
// (until it has run).
bool AnkuendigungWartet();
