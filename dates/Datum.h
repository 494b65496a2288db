// Date values, the clock, the locale's date settings and date text.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

// Days since 30 December 1899; the fraction is the time of day.
using TDate = double;

// The one error kind of the date core. Its message is German and shown as it is.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The locale's date settings. Texts are UTF-8; name lists are indexed from 1
// (months 1..12, weekdays 1 = Sunday .. 7 = Saturday), element 0 is unused.
struct TDatumseinstellungen {
    std::string Datumstrenner;  // exactly one character
    std::string KurzesDatumsmuster;
    std::array<std::string, 13> LangeMonatsnamen;
    std::array<std::string, 13> KurzeMonatsnamen;
    std::array<std::string, 8> LangeTagesnamen;
    std::array<std::string, 8> KurzeTagesnamen;
    int Jahrhundertfenster = 50;

    // Every field at its fallback value ("/", "m/d/yy", German names).
    static TDatumseinstellungen Rueckfall();
};

// The settings of the process. Filled from the user's locale on first use,
// together with the week rule (Wochenregel.h): both live in one store.
const TDatumseinstellungen& Datumseinstellungen();
// Reads the locale data of the process again from the user's locale (LC_TIME of
// the environment): the date settings and the week rule together, so that a
// locale changed at run time reaches both.
void LocaleLesen();
// Replaces the settings of the process (tests, or a caller with its own source).
void DatumseinstellungenSetzen(TDatumseinstellungen einstellungen);
// The settings that a named locale gives; "" is the locale the environment selects.
// A locale that cannot be opened gives the fallbacks.
TDatumseinstellungen DatumseinstellungenAusLocale(const char* localeName);

// Local date and time as the clock reads it.
struct TLokaleZeit {
    int Jahr = 0;
    int Monat = 0;
    int Tag = 0;
    int Stunde = 0;
    int Minute = 0;
    int Sekunde = 0;
    int Millisekunde = 0;
};

// The clock that HeutigesDatum, Jetzt and TextZuDatum read. An empty function
// restores the system clock.
void UhrSetzen(std::function<TLokaleZeit()> uhr);
TLokaleZeit UhrLesen();

TDate DatumCodieren(std::uint16_t jahr, std::uint16_t monat, std::uint16_t tag);
void DatumDecodieren(TDate datum, std::uint16_t& jahr, std::uint16_t& monat, std::uint16_t& tag);
int Wochentag(TDate datum);
bool IstSchaltjahr(int jahr);
int TageImMonat(int jahr, int monat);

TDate HeutigesDatum();
TDate Jetzt();

std::string DatumFormatieren(std::string_view muster, TDate datum);
std::string DatumZuText(TDate datum);
TDate TextZuDatum(std::string_view text);

// Smallest and largest date value: 1 January 0001 and 31 December 9999.
inline constexpr TDate MinDatum = -693593.0;
inline constexpr TDate MaxDatum = 2958465.0;
