#include "Wochenregel.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdint>
#include <cstring>

#include "DatumIntern.h"

using namespace datumintern;

namespace {

// Day number of 1 January for years 0..10000: the years around the supported
// range are needed for the weeks that reach into them.
std::int64_t Neujahr(std::int64_t jahr) {
    if (jahr <= 0) return Jahresanfang(1) - 366;  // the year 0 is a leap year
    return Jahresanfang(jahr);
}

// Day number of the first day of week 1 of a year.
std::int64_t ErsteWoche(std::int64_t jahr, const TWochenregel& regel) {
    const std::int64_t neujahr = Neujahr(jahr);
    // Days of 1 January's week that lie before it, in the old year.
    const int davor = (WochentagVonTag(neujahr) - regel.ErsterWochentag + 7) % 7;
    const std::int64_t beginn = neujahr - davor;
    // The week of 1 January is week 1 only with enough days in the new year.
    return 7 - davor >= regel.MindestTage ? beginn : beginn + 7;
}

#ifdef __GLIBC__
// glibc keeps a number in the string slot of some items; it reads back as the
// first bytes of the pointer, as its own `locale` program reads it.
unsigned int Zahl(nl_item item, locale_t loc) {
    const char* roh = nl_langinfo_l(item, loc);
    unsigned int wert = 0;
    static_assert(sizeof(roh) >= sizeof(wert));
    std::memcpy(&wert, &roh, sizeof(wert));
    return wert;
}

int Byte(nl_item item, locale_t loc) {
    const char* roh = nl_langinfo_l(item, loc);
    return roh != nullptr ? static_cast<unsigned char>(*roh) : 0;
}
#endif

}  // namespace

TWochenregel WochenregelAusLocale(const char* localeName) {
    TWochenregel regel = TWochenregel::Rueckfall();
#ifdef __GLIBC__
    const locale_t loc =
        newlocale(LC_TIME_MASK, localeName != nullptr ? localeName : "", static_cast<locale_t>(0));
    if (loc == static_cast<locale_t>(0)) return regel;
    // _NL_TIME_FIRST_WEEKDAY counts from the day _NL_TIME_WEEK_1STDAY names (a
    // date written yyyymmdd, a Sunday in nearly every locale): 1 is that day.
    const unsigned int stichtag = Zahl(_NL_TIME_WEEK_1STDAY, loc);
    const int erster = Byte(_NL_TIME_FIRST_WEEKDAY, loc);
    const int mindestens = Byte(_NL_TIME_WEEK_1STWEEK, loc);
    freelocale(loc);

    const auto jahr = static_cast<std::int64_t>(stichtag / 10000);
    const auto monat = static_cast<std::int64_t>(stichtag / 100 % 100);
    const auto tag = static_cast<std::int64_t>(stichtag % 100);
    int stichwochentag = 1;  // Sunday, when the date is no date
    if (GueltigesDatum(jahr, monat, tag)) {
        stichwochentag = WochentagVonTag(Tagesnummer(jahr, monat, tag));
    }
    TWochenregel gelesen;
    gelesen.ErsterWochentag = erster >= 1 && erster <= 7 ? (stichwochentag - 1 + erster - 1) % 7 + 1
                                                         : regel.ErsterWochentag;
    gelesen.MindestTage = mindestens;
    if (gelesen.Gueltig()) regel = gelesen;
#else
    (void)localeName;
#endif
    return regel;
}

TWoche Wochennummer(TDate datum, const TWochenregel& regelEin) {
    const TWochenregel regel = regelEin.Gueltig() ? regelEin : TWochenregel::Rueckfall();
    std::int64_t tag = 0;
    if (!Datumsteil(datum, tag)) tag = datum < 0 ? ErsterTag : LetzterTag;
    std::int32_t jahr = 0;
    std::int32_t jahrestag = 0;
    JahrUndJahrestag(tag, jahr, jahrestag);
    std::int64_t j = jahr;
    std::int64_t beginn = ErsteWoche(j, regel);
    if (tag < beginn) {
        --j;
        beginn = ErsteWoche(j, regel);
    } else {
        const std::int64_t naechstes = ErsteWoche(j + 1, regel);
        if (tag >= naechstes) {
            ++j;
            beginn = naechstes;
        }
    }
    return {static_cast<int>(j), static_cast<int>((tag - beginn) / 7 + 1)};
}
