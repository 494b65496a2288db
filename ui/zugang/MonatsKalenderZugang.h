// The year window's calendar for screen readers: the two month arrows, one
// table per shown month (a header row of weekday names over the week rows,
// the week-number column first when shown) and the today line.
#pragma once

class QAccessibleInterface;
class TMonthCalendar;

QAccessibleInterface* MonatsKalenderZugang(TMonthCalendar* kalender);
