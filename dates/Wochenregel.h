// The locale's week: which weekday starts it and which week is the first of a
// year. The calendar control numbers its weeks by this rule, as the desktop's
// month calendar does; the main window keeps its own rule (Kalenderwoche.h).
#pragma once

#include "Datum.h"

struct TWochenregel {
    // Weekday number of the first day of a week: 1 = Sunday .. 7 = Saturday.
    int ErsterWochentag = 2;
    // Week 1 is the first week with at least this many days of the new year:
    // 4 is ISO 8601 (the week of the first Thursday when weeks start on
    // Monday), 1 the week that holds 1 January.
    int MindestTage = 4;

    friend bool operator==(const TWochenregel&, const TWochenregel&) = default;

    // Both numbers in 1..7.
    bool Gueltig() const {
        return ErsterWochentag >= 1 && ErsterWochentag <= 7 && MindestTage >= 1 && MindestTage <= 7;
    }

    // Monday first, ISO weeks: the rule of a German user.
    static TWochenregel Rueckfall() { return {}; }
};

// The rule a named locale's time category gives (glibc's week data); "" is the
// locale the environment selects. A locale that cannot be opened, or week data
// out of range, gives the fallback.
TWochenregel WochenregelAusLocale(const char* localeName);

// The rule of the process, read from the environment's locale on first use and
// again by LocaleLesen (Datum.h), in the one store of the locale data.
const TWochenregel& Wochenregel();
// Replaces the rule of the process; an invalid one gives the fallback.
void WochenregelSetzen(TWochenregel regel);

struct TWoche {
    int Jahr = 0;    // the year the week counts in; may be the date's neighbour
    int Nummer = 0;  // 1..53
    friend bool operator==(const TWoche&, const TWoche&) = default;
};

// The week of a date (its date part) under a rule. Defined for 1 January 0001
// to 31 December 9999; the days of a week that counts in year 0 or 10000 get
// that year.
TWoche Wochennummer(TDate datum, const TWochenregel& regel);
