// The locale data of the process: the date settings and the week rule, in one
// store that is filled on first use and read again as a whole, so that neither
// can keep a locale the other has left.
#include <utility>

#include "Datum.h"
#include "Wochenregel.h"

namespace {

struct Ablage {
    TDatumseinstellungen einstellungen;
    TWochenregel regel;
    bool gefuellt = false;
};

// The whole date core runs on the one user-interface thread, so a plain flag
// is enough for the first fill.
Ablage& DieAblage() {
    static Ablage ablage;
    return ablage;
}

// Kept out of line so that the common path of the readers stays small.
[[gnu::noinline]] void Fuellen(Ablage& a) {
    a.einstellungen = DatumseinstellungenAusLocale("");
    a.regel = WochenregelAusLocale("");
    a.gefuellt = true;
}

Ablage& GefuellteAblage() {
    Ablage& a = DieAblage();
    if (!a.gefuellt) [[unlikely]] {
        Fuellen(a);
    }
    return a;
}

}  // namespace

const TDatumseinstellungen& Datumseinstellungen() { return GefuellteAblage().einstellungen; }

const TWochenregel& Wochenregel() { return GefuellteAblage().regel; }

void LocaleLesen() { Fuellen(DieAblage()); }

void DatumseinstellungenSetzen(TDatumseinstellungen einstellungen) {
    GefuellteAblage().einstellungen = std::move(einstellungen);
}

void WochenregelSetzen(TWochenregel regel) {
    GefuellteAblage().regel = regel.Gueltig() ? regel : TWochenregel::Rueckfall();
}
