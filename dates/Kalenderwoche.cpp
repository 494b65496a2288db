#include "Kalenderwoche.h"

#include "DatumIntern.h"

using namespace datumintern;

int Kalenderwoche(TDate datum) {
    std::int64_t nummer = 0;
    if (!Datumsteil(datum, nummer)) return 1;
    std::int32_t jahr = 0;
    std::int32_t jahrestag = 0;
    JahrUndJahrestag(nummer, jahr, jahrestag);
    const std::int64_t neujahr = nummer - jahrestag;
    // The distance counts from the truncated value, not from the rounded date
    // part: for 0.9999999999 the two differ by a day.
    const std::int64_t n =
        static_cast<std::int64_t>(datum) - neujahr + WochenVersatz[WochentagVonTag(neujahr)];
    std::int64_t w = n / 7;
    if (w > 52) w = 1;
    if (w < 1) w = 1;
    return static_cast<int>(w);
}
