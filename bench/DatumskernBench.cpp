// The date core against the C library on the same inputs, and the week number
// over the whole range. Run side by side in one process, with the repetitions
// interleaved so that a busy machine weighs on both sides alike:
//   dates_bench --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true
//               --benchmark_report_aggregates_only=true
// Needs the de_DE.UTF-8 locale for the German names on both sides.
#include <benchmark/benchmark.h>

#include <locale.h>
#include <time.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "dates/Datumskern.h"

namespace {

locale_t DeutscheLocale() {
    static const locale_t loc = newlocale(LC_ALL_MASK, "de_DE.UTF-8", static_cast<locale_t>(0));
    return loc;
}

bool Vorbereiten(benchmark::State& state) {
    if (DeutscheLocale() == static_cast<locale_t>(0)) {
        state.SkipWithError("locale de_DE.UTF-8 is not installed");
        return false;
    }
    DatumseinstellungenSetzen(DatumseinstellungenAusLocale("de_DE.UTF-8"));
    UhrSetzen({});  // the system clock, as in the program
    return true;
}

struct Eingabe {
    const char* text;
    const char* strptimeFormat;
};

// Indexed by the benchmark argument, the same for both sides.
const Eingabe Eingaben[] = {
    {"30.05.1945", "%d.%m.%Y"},
    {"1.1.74", "%d.%m.%y"},
    {"5.3", "%d.%m"},
};

void TextZuDatum_(benchmark::State& state) {
    if (!Vorbereiten(state)) return;
    const Eingabe& e = Eingaben[state.range(0)];
    const std::string text = e.text;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextZuDatum(text));
    }
    state.SetLabel(e.text);
}
BENCHMARK(TextZuDatum_)->Name("TextZuDatum")->DenseRange(0, 2);

void Strptime(benchmark::State& state) {
    if (!Vorbereiten(state)) return;
    const Eingabe& e = Eingaben[state.range(0)];
    const std::string text = e.text;
    uselocale(DeutscheLocale());
    for (auto _ : state) {
        tm t{};
        benchmark::DoNotOptimize(strptime(text.c_str(), e.strptimeFormat, &t));
        benchmark::DoNotOptimize(t);
    }
    uselocale(LC_GLOBAL_LOCALE);
    state.SetLabel(e.text);
}
BENCHMARK(Strptime)->Name("strptime")->DenseRange(0, 2);

struct Muster {
    const char* eigenes;
    const char* strftimeFormat;
};

const Muster MusterListe[] = {
    {"dd.mm.yyyy", "%d.%m.%Y"},
    {"dddd, d. mmmm yyyy", "%A, %e. %B %Y"},
};

constexpr TDate Tag = 16587;  // Wednesday 30 May 1945

void DatumFormatieren_(benchmark::State& state) {
    if (!Vorbereiten(state)) return;
    const Muster& m = MusterListe[state.range(0)];
    const std::string muster = m.eigenes;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DatumFormatieren(muster, Tag));
    }
    state.SetLabel(m.eigenes);
}
BENCHMARK(DatumFormatieren_)->Name("DatumFormatieren")->DenseRange(0, 1);

void Strftime(benchmark::State& state) {
    if (!Vorbereiten(state)) return;
    const Muster& m = MusterListe[state.range(0)];
    tm t{};
    t.tm_year = 1945 - 1900;
    t.tm_mon = 4;
    t.tm_mday = 30;
    t.tm_wday = 3;
    t.tm_yday = 149;
    uselocale(DeutscheLocale());
    for (auto _ : state) {
        // A text result, as DatumFormatieren gives one.
        char puffer[257];
        const std::size_t n = strftime(puffer, sizeof puffer, m.strftimeFormat, &t);
        std::string text(puffer, n);
        benchmark::DoNotOptimize(text);
    }
    uselocale(LC_GLOBAL_LOCALE);
    state.SetLabel(m.eigenes);
}
BENCHMARK(Strftime)->Name("strftime")->DenseRange(0, 1);

// One iteration is every day from 1 January 0001 to 31 December 9999.
void KalenderwocheGanzerBereich(benchmark::State& state) {
    const auto erster = static_cast<std::int64_t>(MinDatum);
    const auto letzter = static_cast<std::int64_t>(MaxDatum);
    for (auto _ : state) {
        std::int64_t summe = 0;
        for (std::int64_t tag = erster; tag <= letzter; ++tag) {
            summe += Kalenderwoche(static_cast<TDate>(tag));
        }
        benchmark::DoNotOptimize(summe);
    }
    state.counters["Tage"] = static_cast<double>(letzter - erster + 1);
    state.SetItemsProcessed(state.iterations() * (letzter - erster + 1));
}
BENCHMARK(KalenderwocheGanzerBereich)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
