// What screen readers see of the two calendar grids: tables of named cells
// (weekday headers, week numbers, one cell per day with its long date) with
// the selected and focused states, and the events that announce a new
// selected date.
#pragma once

#include <QWidget>
#include <functional>

#include "dates/Datum.h"

class QAccessibleInterface;
class TCalendar;
class TMonthCalendar;

// The interfaces the accessibility factory hands out for the two grids.
QAccessibleInterface* KalenderZugang(TCalendar* kalender);
QAccessibleInterface* MonatsKalenderZugang(TMonthCalendar* kalender);

// Announces the selected day to screen readers: focus and selection once per
// change of the date, and focus when the grid takes the keyboard focus. The
// changes one action makes ("Zeigen" sets the date up to four times) are
// gathered and announced once, when control is back in the event loop.
class TAuswahlMelder {
public:
    TAuswahlMelder(QWidget* kalender, std::function<TDate()> datum);

    // The date may have changed.
    void Melden();
    // The grid has taken the keyboard focus.
    void FokusMelden();

private:
    void Planen();
    void Ankuendigen();

    QWidget* kalender_;
    std::function<TDate()> datum_;
    TDate gemeldet_;
    bool geplant_ = false;
    bool fokus_ = false;
};
