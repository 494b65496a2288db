// Week number of a date, counted inside the date's own year.
#pragma once

#include <array>
#include <cstdint>

#include "Datum.h"

// Indexed by the weekday number (1 = Sunday) of 1 January; element 0 is unused.
inline constexpr std::array<std::uint8_t, 8> WochenVersatz = {0, 6, 7, 8, 9, 10, 4, 5};

// 1..52; ISO 8601 inside the year, with the days ISO gives to another year and
// every week 53 shown as 1.
int Kalenderwoche(TDate datum);
