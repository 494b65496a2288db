// The words screen readers are given for what the windows show: a day as its
// long date, weekdays, weeks and months, and the names of the controls that
// both windows have alike.
#pragma once

#include <QString>

#include "dates/Datum.h"

class TUpDown;

// "Montag, 14. Dezember 2026", in the locale's names.
QString LangesDatum(TDate datum);
// A day with its holiday: "Freitag, 25. Dezember 2026, 1. Weihnachtstag"; the
// long date alone when `feiertag` is empty.
QString LangesDatum(TDate datum, const QString& feiertag);
// A day of the main grid, which shows no week column, with its week:
// "Montag, 1. März 2027, 9. Woche" (the holiday before the week).
QString TagMitWoche(TDate datum, const QString& feiertag);
// The selected day of the main grid's table, so that a reader reading a
// whole row marks the chosen one: "Montag, 1. März 2027, ausgewählt, 9. Woche".
QString AusgewaehlterTag(TDate datum, const QString& feiertag);
// The weekday's full name; 1 = Sunday.
QString Tagesname(int wochentag);
// "51. Woche"; empty for 0 (a row without a day).
QString Wochenname(int woche);
// "Dezember 2026".
QString Monatsname(int jahr, int monat);
// What today's day cell says besides its date.
QString Heute();

// The day stepper: named by its hint, its arrows by the way they step.
void SchalterBenennen(TUpDown& schalter);
