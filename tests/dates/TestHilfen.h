// Shared helpers of the date core tests: fixed settings, a fixed clock and
// date values computed independently with std::chrono.
#pragma once

#include <gtest/gtest.h>
#include <locale.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "dates/Datum.h"

namespace testhilfen {

// German names with "." and day, month, year: the same on every machine.
inline TDatumseinstellungen DeutscheEinstellungen() {
    TDatumseinstellungen e = TDatumseinstellungen::Rueckfall();
    // Moved in as strings: GCC 12 at -O3 warns falsely (-Wrestrict) on literals here.
    e.Datumstrenner = std::string(".");
    e.KurzesDatumsmuster = std::string("dd.mm.yyyy");
    return e;
}

inline TLokaleZeit Zeitpunkt(int jahr, int monat, int tag, int stunde = 12, int minute = 0,
                             int sekunde = 0, int ms = 0) {
    TLokaleZeit z;
    z.Jahr = jahr;
    z.Monat = monat;
    z.Tag = tag;
    z.Stunde = stunde;
    z.Minute = minute;
    z.Sekunde = sekunde;
    z.Millisekunde = ms;
    return z;
}

inline void FesteUhr(TLokaleZeit z) {
    UhrSetzen([z] { return z; });
}

// Date value of a calendar day, by std::chrono rather than by the code under test.
inline TDate Wert(std::chrono::year_month_day ymd) {
    using namespace std::chrono;
    constexpr sys_days nullpunkt = year{1899} / December / 30;
    return static_cast<TDate>((sys_days{ymd} - nullpunkt).count());
}

inline TDate Wert(int jahr, unsigned monat, unsigned tag) {
    return Wert(std::chrono::year{jahr} / std::chrono::month{monat} / std::chrono::day{tag});
}

// Date value of a calendar day by the date core itself, for the tests of the
// code above it.
inline TDate D(int jahr, int monat, int tag) {
    return DatumCodieren(static_cast<std::uint16_t>(jahr), static_cast<std::uint16_t>(monat),
                         static_cast<std::uint16_t>(tag));
}

// The message of DatumCodieren for a day that the calendar lacks.
inline constexpr const char* CodierMeldung = "Ungültiges Argument zum Codieren des Datums";

// German settings and a clock in the middle of 2024; both restored afterwards.
class DeutschIm2024 : public ::testing::Test {
protected:
    void SetUp() override {
        DatumseinstellungenSetzen(DeutscheEinstellungen());
        FesteUhr(Zeitpunkt(2024, 6, 15));
    }
    void TearDown() override {
        UhrSetzen({});
        DatumseinstellungenSetzen(DeutscheEinstellungen());
    }
};

// The message of the EConvertError that f throws, or a marker when it throws
// none or something else.
template <class F>
std::string Fehlermeldung(F&& f) {
    try {
        f();
    } catch (const EConvertError& e) {
        return e.what();
    } catch (...) {
        return "<anderer Fehler>";
    }
    return "<kein Fehler>";
}

// Whether the machine has the locale (for LC_TIME).
inline bool LocaleDa(const char* name) {
    const locale_t loc = newlocale(LC_TIME_MASK, name, static_cast<locale_t>(0));
    if (loc == static_cast<locale_t>(0)) return false;
    freelocale(loc);
    return true;
}

}  // namespace testhilfen

// Skips the test where the machine lacks the locale.
#define LOCALE_ODER_UEBERSPRINGEN(name)                                                      \
    if (!testhilfen::LocaleDa(name)) {                                                       \
        GTEST_SKIP() << "Locale " << name                                                    \
                     << " ist nicht installiert (in /etc/locale.gen eintragen, locale-gen)"; \
    }
