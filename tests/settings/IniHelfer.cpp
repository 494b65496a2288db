// Helper process of the settings tests.
//   ini_helfer pfade                      prints the paths of data1.ini and data2.ini
//   ini_helfer laden                      loads both windows from them as start-up
//                                         does and prints each message it shows
//   ini_helfer hauptfenster [warten]      prints the paths and saves the main window
//                                         (FormTop 2, FormLeft 3, FormHeight 4,
//                                         FormWidth 5) into data1.ini; with "warten"
//                                         it prints them first and waits for a line
//                                         on its input before it goes on
//   ini_helfer schleife PFAD START        saves the year window with START, START + 1, ...
//                                         (all six values the same) until killed;
//                                         prints "los" when it starts
//   ini_helfer speichern PFAD ID RUNDEN   saves the year window RUNDEN times with
//                                         values of its own, and after each save
//                                         adds key RundeK to section [ProzessID]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "settings/Fenstereinstellungen.h"
#include "settings/Programmordner.h"

namespace {

TJahresfensterBindung Werte(int basis) {
    // Key number n of the save gets basis + n, so that a value shows which save wrote it.
    const auto wert = [basis](int n) { return [basis, n] { return basis + n; }; };
    const auto nichts = [](int) {};
    return {{wert(2), wert(3), wert(4), wert(5), nichts, nichts, nichts, nichts},
            wert(0),
            wert(1),
            nichts,
            nichts};
}

}  // namespace

int main(int argc, char** argv) {
    const std::string art = argc > 1 ? argv[1] : "";
    try {
        if (art == "pfade" && argc == 2) {
            const TEinstellungsPfade p = EinstellungsPfade();
            std::printf("%s\n%s\n", p.Data1.c_str(), p.Data2.c_str());
            return 0;
        }
        if (art == "laden" && argc == 2) {
            const TEinstellungsPfade p = EinstellungsPfade();
            const TMeldungZeigen zeigen = [](const std::string& text) {
                std::printf("Meldung: %s\n", text.c_str());
            };
            HauptfensterLaden(p.Data1, Werte(0).Fenster, zeigen);
            JahresfensterLaden(p.Data2, Werte(0), zeigen);
            return 0;
        }
        if (art == "hauptfenster" &&
            (argc == 2 || (argc == 3 && std::string(argv[2]) == "warten"))) {
            const auto pfadeZeigen = [] {
                const TEinstellungsPfade p = EinstellungsPfade();
                std::printf("%s\n%s\n", p.Data1.c_str(), p.Data2.c_str());
                std::fflush(stdout);
                return p;
            };
            if (argc == 3) {
                pfadeZeigen();
                char zeile[16];
                if (std::fgets(zeile, sizeof zeile, stdin) == nullptr) return 1;
            }
            HauptfensterSpeichern(pfadeZeigen().Data1, Werte(0).Fenster);
            return 0;
        }
        if (art == "schleife" && argc == 4) {
            std::fputs("los\n", stdout);
            std::fflush(stdout);
            for (int i = std::atoi(argv[3]);; ++i) {
                const auto gleich = [i] { return i; };
                const auto nichts = [](int) {};
                JahresfensterSpeichern(
                    argv[2], {{gleich, gleich, gleich, gleich, nichts, nichts, nichts, nichts},
                              gleich,
                              gleich,
                              nichts,
                              nichts});
            }
        }
        if (art == "speichern" && argc == 5) {
            const int id = std::atoi(argv[3]);
            const int runden = std::atoi(argv[4]);
            for (int k = 1; k <= runden; ++k) {
                JahresfensterSpeichern(argv[2], Werte(id * 1000000 + k * 10));
                TIniFile ini(argv[2]);
                ini.WriteInteger("Prozess" + std::to_string(id), "Runde" + std::to_string(k), k);
            }
            return 0;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    std::fprintf(stderr,
                 "Aufruf: ini_helfer pfade | laden | hauptfenster [warten] | schleife PFAD START | "
                 "speichern PFAD ID RUNDEN\n");
    return 1;
}
