#include <cstdio>

#include "app/Anwendung.h"
#include "app/Befehlszeile.h"
#include "app/Desktop.h"
#include "app/Startumgebung.h"

int main(int argc, char** argv) {
    // Answered before Qt starts, which would need a display.
    if (const auto antwort = BefehlszeileAuswerten(argc, argv)) {
        std::fputs(antwort->Ausgabe.c_str(), stdout);
        std::fputs(antwort->Fehler.c_str(), stderr);
        return antwort->Ende;
    }
    // Before any window exists.
    MassstaebePruefen();
    TAnzeigeWaechter waechter;
    X11Bevorzugen();
    TAnwendung anwendung(argc, argv);
    waechter.Aufheben();
    DesktopEinbinden(anwendung);
    return Starten(anwendung);
}
