// Difference between two dates, in years, months, weeks and days.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Datum.h"

// Span operations; the order of a and b does not matter.
double TagesSpanne(TDate a, TDate b);
std::int64_t JahreZwischen(TDate a, TDate b);
std::int64_t MonateZwischen(TDate a, TDate b);
std::int64_t WochenZwischen(TDate a, TDate b);
std::int64_t TageZwischen(TDate a, TDate b);

// Each reads A, then B with TextZuDatum and throws its EConvertError.
std::string DiffJahre(std::string_view a, std::string_view b);
std::int32_t DiffMonate(std::string_view a, std::string_view b);
std::int32_t DiffWochen(std::string_view a, std::string_view b);
std::int32_t DiffTage(std::string_view a, std::string_view b);
