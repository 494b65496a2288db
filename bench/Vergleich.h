// Two sides of a benchmark measured in turns, so that a machine whose load
// changes during the run weighs on both alike: round 1 runs A then B, round 2
// B then A, and so on, after one round of each that is not counted. Each side
// reports the time of its round per step; printed are the median and the
// minimum of each side over the rounds and the ratios A / B of both.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vergleich {

// Fewer rounds than this give a median that one disturbed round can move.
inline constexpr int MindestRunden = 15;

struct TSeite {
    std::string Name;
    // One round; returns its time per step in the benchmark's unit.
    std::function<double()> Runde;
};

struct TWerte {
    double Median = 0;
    double Minimum = 0;
};

struct TErgebnis {
    TWerte A;
    TWerte B;
    double VerhaeltnisMedian = 0;
    double VerhaeltnisMinimum = 0;
};

inline double Median(std::vector<double> werte) {
    if (werte.empty()) return 0;
    std::sort(werte.begin(), werte.end());
    const std::size_t n = werte.size();
    return n % 2 == 1 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2;
}

inline TWerte Werte(const std::vector<double>& zeiten) {
    return {Median(zeiten), zeiten.empty() ? 0 : *std::min_element(zeiten.begin(), zeiten.end())};
}

// The time of `schritte` calls of `schritt` (given the call's number), in
// milliseconds per call.
inline double MillisekundenJeSchritt(int schritte, const std::function<void(int)>& schritt) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < schritte; ++i) schritt(i);
    const auto ende = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(ende - start).count() / std::max(1, schritte);
}

inline TErgebnis Vergleichen(const std::string& titel, const std::string& einheit, int runden,
                             const TSeite& a, const TSeite& b) {
    runden = std::max(runden, MindestRunden);
    a.Runde();
    b.Runde();
    std::vector<double> zeitenA;
    std::vector<double> zeitenB;
    for (int r = 0; r < runden; ++r) {
        if (r % 2 == 0) {
            zeitenA.push_back(a.Runde());
            zeitenB.push_back(b.Runde());
        } else {
            zeitenB.push_back(b.Runde());
            zeitenA.push_back(a.Runde());
        }
    }
    TErgebnis e{Werte(zeitenA), Werte(zeitenB), 0, 0};
    e.VerhaeltnisMedian = e.B.Median > 0 ? e.A.Median / e.B.Median : 0;
    e.VerhaeltnisMinimum = e.B.Minimum > 0 ? e.A.Minimum / e.B.Minimum : 0;
    std::printf("%s (%d rounds, A B and B A in turn; %s)\n", titel.c_str(), runden,
                einheit.c_str());
    for (const auto& [name, w] : {std::pair{a.Name, e.A}, std::pair{b.Name, e.B}}) {
        std::printf("  %-34s median %10.4f  min %10.4f\n", name.c_str(), w.Median, w.Minimum);
    }
    std::printf("  ratio A / B                        median %10.3f  min %10.3f\n",
                e.VerhaeltnisMedian, e.VerhaeltnisMinimum);
    std::fflush(stdout);
    return e;
}

}  // namespace vergleich
