// Calendar arithmetic on date values, and the clock that gives today.
#include <time.h>

#include <utility>

#include "Datum.h"
#include "DatumIntern.h"

using namespace datumintern;

// ---------------------------------------------------------------------------
// Calendar arithmetic

namespace {

constexpr const char* CodierFehler = "Ungültiges Argument zum Codieren des Datums";

}  // namespace

TDate DatumCodieren(std::uint16_t jahr, std::uint16_t monat, std::uint16_t tag) {
    if (!GueltigesDatum(jahr, monat, tag)) throw EConvertError(CodierFehler);
    return static_cast<TDate>(Tagesnummer(jahr, monat, tag));
}

void DatumDecodieren(TDate datum, std::uint16_t& jahr, std::uint16_t& monat, std::uint16_t& tag) {
    std::int64_t nummer = 0;
    if (!Datumsteil(datum, nummer)) {
        jahr = monat = tag = 0;
        return;
    }
    std::int32_t j = 0, m = 0, t = 0;
    Zerlegen(nummer, j, m, t);
    jahr = static_cast<std::uint16_t>(j);
    monat = static_cast<std::uint16_t>(m);
    tag = static_cast<std::uint16_t>(t);
}

int Wochentag(TDate datum) {
    std::int64_t nummer = 0;
    // The week cycle goes on beyond the range; values without a date part give 1.
    if (!DatumsteilRoh(datum, nummer)) return 1;
    return WochentagVonTag(nummer);
}

bool IstSchaltjahr(int jahr) { return Schaltjahr(jahr); }

int TageImMonat(int jahr, int monat) {
    if (monat < 1 || monat > 12) return 0;
    const auto& beginn = Monatsbeginn[Schaltjahr(jahr) ? 1 : 0];
    return beginn[monat] - beginn[monat - 1];
}

TDate HeutigesDatum() {
    const TLokaleZeit z = UhrLesen();
    if (!GueltigesDatum(z.Jahr, z.Monat, z.Tag)) throw EConvertError(CodierFehler);
    return static_cast<TDate>(Tagesnummer(z.Jahr, z.Monat, z.Tag));
}

TDate Jetzt() {
    const TLokaleZeit z = UhrLesen();
    if (!GueltigesDatum(z.Jahr, z.Monat, z.Tag)) throw EConvertError(CodierFehler);
    const double ms = static_cast<double>(z.Stunde) * 3600000.0 + z.Minute * 60000.0 +
                      z.Sekunde * 1000.0 + z.Millisekunde;
    return static_cast<TDate>(Tagesnummer(z.Jahr, z.Monat, z.Tag)) + ms / 86400000.0;
}

// ---------------------------------------------------------------------------
// Clock

namespace {

std::function<TLokaleZeit()>& DieUhr() {
    static std::function<TLokaleZeit()> uhr;
    return uhr;
}

TLokaleZeit Systemuhr() {
    TLokaleZeit z;
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    tm lokal{};
    if (localtime_r(&ts.tv_sec, &lokal) == nullptr) return z;
    z.Jahr = lokal.tm_year + 1900;
    z.Monat = lokal.tm_mon + 1;
    z.Tag = lokal.tm_mday;
    z.Stunde = lokal.tm_hour;
    z.Minute = lokal.tm_min;
    // A leap second (60) belongs to the last second of the day.
    z.Sekunde = lokal.tm_sec > 59 ? 59 : lokal.tm_sec;
    z.Millisekunde = static_cast<int>(ts.tv_nsec / 1000000);
    return z;
}

// The time_t of midnight on 1 January of a year, local time; -1 when there is none.
time_t Neujahr(int jahr) {
    tm t{};
    t.tm_year = jahr - 1900;
    t.tm_mday = 1;
    t.tm_isdst = -1;
    return mktime(&t);
}

}  // namespace

void UhrSetzen(std::function<TLokaleZeit()> uhr) { DieUhr() = std::move(uhr); }

TLokaleZeit UhrLesen() {
    const auto& uhr = DieUhr();
    return uhr ? uhr() : Systemuhr();
}

// The current year for reading typed dates: the year that UhrLesen() gives, so
// that right after midnight on New Year "5.3" and "H" agree on it.
//
// A precise read of the system clock costs more than the whole parse. time()
// reads the kernel's coarse clock, which trails the precise one by less than a
// timer tick; where its second lies two seconds or more inside the year last
// read, the precise clock lies in that year too. Only near a New Year, or when
// the clock has been set to another year, is the precise clock read. In
// bench/dates_bench, "5.3" and "1.1.74" took 3.1-3.9 x strptime when each
// parse read the precise clock, and 0.6-0.7 x with this (December 2026).
std::int64_t datumintern::AktuellesJahr() {
    if (DieUhr()) return UhrLesen().Jahr;
    struct Jahr {
        int jahr = 0;  // 0: nothing read yet
        time_t anfang = 0;
        time_t ende = 0;
    };
    thread_local Jahr zuletzt;
    const time_t grob = time(nullptr);
    if (zuletzt.jahr != 0 && grob >= zuletzt.anfang + 2 && grob < zuletzt.ende - 2) {
        return zuletzt.jahr;
    }
    const int jahr = Systemuhr().Jahr;
    zuletzt = Jahr{jahr, Neujahr(jahr), Neujahr(jahr + 1)};
    if (jahr == 0 || zuletzt.anfang == -1 || zuletzt.ende == -1) zuletzt.jahr = 0;
    return jahr;
}
