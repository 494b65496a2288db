#include "app/Anwendung.h"

int main(int argc, char** argv) {
    TAnwendung anwendung(argc, argv);
    return Starten(anwendung);
}
