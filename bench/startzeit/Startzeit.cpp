// Start-up benchmark: process start to the first paint of the main window, and
// peak memory, for two programs started in turns (A B, then B A) in one run.
//   startzeit SHIM RUNS PROGRAM_A PROGRAM_B
// Each run copies the program into a fresh folder with both settings files
// beside it (so the calendar starts as it usually does, without the
// missing-file messages) and starts the copy; the shim is preloaded and ends
// the process right after the first paint of a window that is no dialog.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "bench/Vergleich.h"

namespace {

struct Lauf {
    double millisekunden;
    double mebibyte;
};

long long Jetzt() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

// The calendar's two settings files at their layout values.
const std::pair<const char*, const char*> EinstellungsDateien[] = {
    {"data1.ini",
     "[Position]\r\nFormTop=135\r\nFormLeft=183\r\nFormHeight=306\r\nFormWidth=212\r\n"},
    {"data2.ini",
     "[SpinEdit1]\r\nSpinwert=300\r\n[SpinEdit2]\r\nSpinwert=350\r\n[Position]\r\nFormTop=137\r\n"
     "FormLeft=189\r\nFormHeight=350\r\nFormWidth=300\r\n"},
};

Lauf Starten(const std::string& shim, const std::string& programm) {
    int rohr[2];
    if (pipe(rohr) != 0) std::exit(2);
    char ordner[] = "/tmp/startzeit.XXXXXX";
    if (mkdtemp(ordner) == nullptr) std::exit(2);
    const std::filesystem::path kopie = std::filesystem::path(ordner) / "programm";
    std::filesystem::copy_file(programm, kopie);
    for (const auto& [name, text] : EinstellungsDateien) {
        std::ofstream(std::filesystem::path(ordner) / name, std::ios::binary) << text;
    }
    const long long start = Jetzt();
    const pid_t pid = fork();
    if (pid == 0) {
        close(rohr[0]);
        if (chdir(ordner) != 0) _exit(3);
        setenv("LD_PRELOAD", shim.c_str(), 1);
        setenv("ERSTER_PAINT_FD", std::to_string(rohr[1]).c_str(), 1);
        execl(kopie.c_str(), kopie.c_str(), static_cast<char*>(nullptr));
        _exit(4);
    }
    close(rohr[1]);
    char puffer[64] = {};
    const ssize_t n = read(rohr[0], puffer, sizeof puffer - 1);
    close(rohr[0]);
    int status = 0;
    rusage nutzung{};
    wait4(pid, &status, 0, &nutzung);
    std::filesystem::remove_all(ordner);
    if (n <= 0) {
        std::fprintf(stderr, "%s: no first paint (status %d)\n", programm.c_str(), status);
        std::exit(1);
    }
    const long long gemalt = std::atoll(puffer);
    return {static_cast<double>(gemalt - start) / 1e6,
            static_cast<double>(nutzung.ru_maxrss) / 1024.0};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s SHIM RUNS PROGRAM_A PROGRAM_B\n", argv[0]);
        return 2;
    }
    const std::string shim = std::filesystem::absolute(argv[1]);
    const int laeufe = std::max(1, std::atoi(argv[2]));
    const std::string a = std::filesystem::absolute(argv[3]);
    const std::string b = std::filesystem::absolute(argv[4]);

    // The harness starts each once uncounted, which warms the file cache.
    double speicherA = 0;
    double speicherB = 0;
    const auto seite = [&](const char* name, const std::string& programm, double& speicher) {
        return vergleich::TSeite{name, [&shim, &programm, &speicher] {
                                     const Lauf lauf = Starten(shim, programm);
                                     speicher = std::max(speicher, lauf.mebibyte);
                                     return lauf.millisekunden;
                                 }};
    };
    vergleich::Vergleichen("Start to the first paint", "ms", laeufe, seite(argv[3], a, speicherA),
                           seite(argv[4], b, speicherB));
    std::printf("  peak RSS, most of all runs: A %.1f MiB, B %.1f MiB\n", speicherA, speicherB);
    return 0;
}
