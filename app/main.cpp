#include "app/Anwendung.h"
#include "app/Desktop.h"

int main(int argc, char** argv) {
    X11Bevorzugen();
    TAnwendung anwendung(argc, argv);
    DesktopEinbinden(anwendung);
    return Starten(anwendung);
}
