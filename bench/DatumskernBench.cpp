// The date core against the C library doing the same work on the same
// inputs, in turns, and the week number over the whole range:
//   dates_bench [ROUNDS]
// Parsing: a date text to a checked day count. Ours reads it by the locale's
// order, checks the day against its month and gives a TDate; the yardstick
// runs strptime, takes a missing year from the clock, and checks and converts
// the date with std::chrono to the same day count.
// Formatting: a day count to a text. Ours takes the TDate apart and writes the
// pattern; the yardstick takes it apart with std::chrono and runs strftime
// into a string. The week number: Kalenderwoche against the C library's ISO
// week (strftime "%V" of the date taken apart) for every day of 1..9999.
// Holidays: FeiertageImJahr for Bavaria against the same fourteen dates
// written out with std::chrono and Gauss's Easter formula; Arbeitstage over
// the whole range against a day-by-day count that asks TFeiertagskalender.
// Needs the de_DE.UTF-8 locale for the German names on both sides.
#include <locale.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <utility>

#include "bench/Vergleich.h"
#include "dates/Datumskern.h"
#include "dates/Feiertage.h"

namespace {

// Day 0 of TDate, 30 December 1899, in days since 1 January 1970.
constexpr std::int64_t NullpunktTage = -25569;
constexpr int Aufrufe = 100000;  // calls a round, for parsing and formatting

// What the optimiser must not drop.
volatile double senkeZahl = 0;
volatile std::size_t senkeLaenge = 0;

double NanosekundenJeAufruf(const std::function<void()>& aufruf) {
    return 1e6 * vergleich::MillisekundenJeSchritt(Aufrufe, [&](int) { aufruf(); });
}

struct Eingabe {
    const char* text;
    const char* strptimeFormat;
    bool ohneJahr;
};

// The yardstick's side of TextZuDatum: the text read, the date checked, the
// day count. NaN for a text that is no date.
double StrptimeTage(const Eingabe& e, int diesesJahr) {
    using namespace std::chrono;
    tm t{};
    const char* ende = strptime(e.text, e.strptimeFormat, &t);
    if (ende == nullptr || *ende != '\0') return std::numeric_limits<double>::quiet_NaN();
    const year_month_day datum{year{e.ohneJahr ? diesesJahr : t.tm_year + 1900},
                               month{static_cast<unsigned>(t.tm_mon + 1)},
                               day{static_cast<unsigned>(t.tm_mday)}};
    if (!datum.ok()) return std::numeric_limits<double>::quiet_NaN();
    return static_cast<double>(sys_days{datum}.time_since_epoch().count() - NullpunktTage);
}

// A day count taken apart as strftime needs it.
tm Zerlegt(TDate datum) {
    using namespace std::chrono;
    const sys_days tag{days{static_cast<std::int64_t>(datum) + NullpunktTage}};
    const year_month_day ymd{tag};
    tm t{};
    t.tm_year = static_cast<int>(ymd.year()) - 1900;
    t.tm_mon = static_cast<int>(static_cast<unsigned>(ymd.month())) - 1;
    t.tm_mday = static_cast<int>(static_cast<unsigned>(ymd.day()));
    t.tm_wday = static_cast<int>(weekday{tag}.c_encoding());
    t.tm_yday = static_cast<int>((tag - sys_days{ymd.year() / January / 1}).count());
    return t;
}

std::string StrftimeText(const char* format, TDate datum) {
    const tm t = Zerlegt(datum);
    char puffer[257];
    const std::size_t n = strftime(puffer, sizeof puffer, format, &t);
    return std::string(puffer, n);
}

// The yardstick's side of FeiertageImJahr(jahr, "BY") from 1995 on: the
// fourteen dates written out by hand, Easter by Gauss's formula.
std::int64_t BayernsTageMitChrono(int jahr) {
    using namespace std::chrono;
    const int k = jahr / 100;
    const int m = 15 + (3 * k + 3) / 4 - (8 * k + 13) / 25;
    const int s = 2 - (3 * k + 3) / 4;
    const int a = jahr % 19;
    const int d = (19 * a + m) % 30;
    const int r = (d + a / 11) / 29;
    const int og = 21 + d - r;
    const int oe = 7 - (og - (7 - (jahr + jahr / 4 + s) % 7)) % 7;
    const year y{jahr};
    const sys_days ostern = sys_days{y / March / 1} + days{og + oe - 1};
    const sys_days tage[] = {
        sys_days{y / January / 1},  sys_days{y / January / 6},   ostern - days{2},
        ostern + days{1},           sys_days{y / May / 1},       ostern + days{39},
        ostern + days{50},          ostern + days{60},           sys_days{y / October / 3},
        sys_days{y / November / 1}, sys_days{y / December / 25}, sys_days{y / December / 26}};
    std::int64_t summe = 0;
    for (const sys_days t : tage) summe += t.time_since_epoch().count();
    return summe;
}

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_NUMERIC, "C");  // figures with a decimal point, whatever the locale
    const int runden = argc > 1 ? std::atoi(argv[1]) : 21;
    // German names for the C library, figures printed with a decimal point.
    const locale_t deutsch = newlocale(LC_TIME_MASK, "de_DE.UTF-8",
                                       newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0)));
    if (deutsch == static_cast<locale_t>(0)) {
        std::fprintf(stderr, "locale de_DE.UTF-8 is not installed\n");
        return 1;
    }
    DatumseinstellungenSetzen(DatumseinstellungenAusLocale("de_DE.UTF-8"));
    UhrSetzen({});  // the system clock, as in the program
    uselocale(deutsch);
    const time_t jetzt = time(nullptr);
    tm heute{};
    localtime_r(&jetzt, &heute);
    const int diesesJahr = heute.tm_year + 1900;

    for (const Eingabe& e : {Eingabe{"30.05.1945", "%d.%m.%Y", false},
                             Eingabe{"1.1.74", "%d.%m.%y", false}, Eingabe{"5.3", "%d.%m", true}}) {
        const std::string text = e.text;
        // Both read it as a date (the two-digit year by rules of their own).
        if (std::isnan(StrptimeTage(e, diesesJahr))) {
            std::fprintf(stderr, "strptime does not read %s\n", e.text);
            return 1;
        }
        vergleich::Vergleichen(
            std::string("Lesen \"") + e.text + "\"", "ns per call", runden,
            {"TextZuDatum",
             [&] { return NanosekundenJeAufruf([&] { senkeZahl = TextZuDatum(text); }); }},
            {"strptime + chrono check, count", [&] {
                 return NanosekundenJeAufruf([&] { senkeZahl = StrptimeTage(e, diesesJahr); });
             }});
    }

    constexpr TDate Tag = 16587;  // Wednesday 30 May 1945
    for (const auto& [eigenes, format] :
         {std::pair{"dd.mm.yyyy", "%d.%m.%Y"}, std::pair{"dddd, d. mmmm yyyy", "%A, %e. %B %Y"}}) {
        const std::string muster = eigenes;
        vergleich::Vergleichen(std::string("Schreiben \"") + eigenes + "\"", "ns per call", runden,
                               {"DatumFormatieren",
                                [&] {
                                    return NanosekundenJeAufruf([&] {
                                        senkeLaenge = DatumFormatieren(muster, Tag).size();
                                    });
                                }},
                               {"chrono parts + strftime", [&] {
                                    return NanosekundenJeAufruf(
                                        [&] { senkeLaenge = StrftimeText(format, Tag).size(); });
                                }});
    }

    // One round is every day from 1 January 0001 to 31 December 9999.
    const auto erster = static_cast<std::int64_t>(MinDatum);
    const auto letzter = static_cast<std::int64_t>(MaxDatum);
    vergleich::Vergleichen(
        "Wochennummer, " + std::to_string(letzter - erster + 1) + " days", "ms per round",
        std::min(runden, vergleich::MindestRunden),
        {"Kalenderwoche",
         [&] {
             return vergleich::MillisekundenJeSchritt(1, [&](int) {
                 std::int64_t summe = 0;
                 for (std::int64_t tag = erster; tag <= letzter; ++tag) {
                     summe += Kalenderwoche(static_cast<TDate>(tag));
                 }
                 senkeLaenge = static_cast<std::size_t>(summe);
             });
         }},
        {"chrono parts + strftime %V", [&] {
             return vergleich::MillisekundenJeSchritt(1, [&](int) {
                 std::int64_t summe = 0;
                 for (std::int64_t tag = erster; tag <= letzter; ++tag) {
                     summe += std::atoi(StrftimeText("%V", static_cast<TDate>(tag)).c_str());
                 }
                 senkeLaenge = static_cast<std::size_t>(summe);
             });
         }});
    // A calendar asks for the holidays of a year at most once per year shown.
    int jahr = 1995;
    vergleich::Vergleichen("Feiertage eines Jahres, Bayern", "ns per call", runden,
                           {"FeiertageImJahr",
                            [&] {
                                return NanosekundenJeAufruf([&] {
                                    senkeLaenge = FeiertageImJahr(jahr, "BY").size();
                                    jahr = jahr == 9999 ? 1995 : jahr + 1;
                                });
                            }},
                           {"chrono, dates written out", [&] {
                                return NanosekundenJeAufruf([&] {
                                    senkeLaenge =
                                        static_cast<std::size_t>(BayernsTageMitChrono(jahr));
                                    jahr = jahr == 9999 ? 1995 : jahr + 1;
                                });
                            }});

    vergleich::Vergleichen(
        "Arbeitstage 1.1.0001 bis 31.12.9999, Bayern", "ms per call",
        std::min(runden, vergleich::MindestRunden),
        {"Arbeitstage",
         [&] {
             return vergleich::MillisekundenJeSchritt(1, [&](int) {
                 senkeZahl = static_cast<double>(Arbeitstage(MinDatum, MaxDatum, "BY"));
             });
         }},
        {"day by day, TFeiertagskalender", [&] {
             return vergleich::MillisekundenJeSchritt(1, [&](int) {
                 const TFeiertagskalender kalender("BY");
                 std::int64_t zahl = 0;
                 for (std::int64_t tag = erster; tag < letzter; ++tag) {
                     const int w = Wochentag(static_cast<TDate>(tag));
                     if (w != 1 && w != 7 && kalender.Name(static_cast<TDate>(tag)).empty()) ++zahl;
                 }
                 senkeZahl = static_cast<double>(zahl);
             });
         }});
    uselocale(LC_GLOBAL_LOCALE);
    freelocale(deutsch);
    return 0;
}
