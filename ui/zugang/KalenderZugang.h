// The main window's month grid for screen readers: the widget is a table of
// 7 columns by a header row of weekday names and six week rows, one cell per
// day named with its long date.
#pragma once

class QAccessibleInterface;
class TCalendar;

QAccessibleInterface* KalenderZugang(TCalendar* kalender);
