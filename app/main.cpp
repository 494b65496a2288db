#include <cstdio>

#include "app/Anwendung.h"
#include "app/Befehlszeile.h"
#include "app/Desktop.h"
#include "app/Druckbefehl.h"
#include "app/Startumgebung.h"

int main(int argc, char** argv) {
    // Answered before Qt starts, which would need a display; a PDF is written
    // with Qt's offscreen platform.
    if (auto antwort = BefehlszeileAuswerten(argc, argv)) {
        if (antwort->Pdf) antwort = PdfSchreiben(*antwort->Pdf, argv[0]);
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
