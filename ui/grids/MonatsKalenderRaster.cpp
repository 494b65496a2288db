#include "ui/grids/MonatsKalenderRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr int ErsterIndex = 1 * 12;           // January 0001
constexpr int LetzterIndex = 9999 * 12 + 11;  // December 9999

TDate Ganz(TDate datum) {
    const TDate begrenzt = std::clamp(datum, MinDatum, MaxDatum);
    std::uint16_t j = 0, m = 0, t = 0;
    DatumDecodieren(begrenzt, j, m, t);
    return DatumCodieren(j, m, t);
}

TDate Erster(int jahr, int monat) {
    return DatumCodieren(static_cast<std::uint16_t>(jahr), static_cast<std::uint16_t>(monat), 1);
}

// The same day in another month, the day clamped to that month's length; the
// date itself when that month lies outside the range.
TDate MonatVersetzt(TDate datum, int monate) {
    std::uint16_t j = 0, m = 0, t = 0;
    DatumDecodieren(datum, j, m, t);
    const int index = j * 12 + (m - 1) + monate;
    if (index < ErsterIndex || index > LetzterIndex) return datum;
    const int jahr = index / 12;
    const int monat = index % 12 + 1;
    const int tag = std::min<int>(t, TageImMonat(jahr, monat));
    return DatumCodieren(static_cast<std::uint16_t>(jahr), static_cast<std::uint16_t>(monat),
                         static_cast<std::uint16_t>(tag));
}

}  // namespace

TMonatsKalenderRaster::TMonatsKalenderRaster(TDate auswahl, TDate heute, TWochenregel regel)
    : regel_(regel), auswahl_(Ganz(auswahl)), heute_(Ganz(heute)) {
    erster_ = IndexVon(auswahl_);
    Anordnen();
}

int TMonatsKalenderRaster::IndexVon(TDate datum) {
    std::uint16_t j = 0, m = 0, t = 0;
    DatumDecodieren(datum, j, m, t);
    return j * 12 + (m - 1);
}

void TMonatsKalenderRaster::SetGroesse(int breite, int hoehe) {
    breite_ = std::max(0, breite);
    hoehe_ = std::max(0, hoehe);
    Anordnen();
}

void TMonatsKalenderRaster::SetMasse(const TMasse& masse) {
    masse_ = masse;
    masse_.ZellBreite = std::max(1, masse_.ZellBreite);
    masse_.ZellHoehe = std::max(1, masse_.ZellHoehe);
    masse_.TitelHoehe = std::max(1, masse_.TitelHoehe);
    masse_.KopfHoehe = std::max(0, masse_.KopfHoehe);
    masse_.HeuteHoehe = std::max(0, masse_.HeuteHoehe);
    masse_.Abstand = std::max(0, masse_.Abstand);
    masse_.Rand = std::max(0, masse_.Rand);
    Anordnen();
}

void TMonatsKalenderRaster::SetWochennummern(bool an) {
    wochennummern_ = an;
    Anordnen();
}

void TMonatsKalenderRaster::SetWochenregel(const TWochenregel& regel) { regel_ = regel; }

void TMonatsKalenderRaster::SetHeute(TDate heute) { heute_ = Ganz(heute); }

int TMonatsKalenderRaster::MonatsBreite() const {
    return (wochennummern_ ? masse_.ZellBreite : 0) + Tagesspalten * masse_.ZellBreite;
}

int TMonatsKalenderRaster::MonatsHoehe() const {
    return masse_.TitelHoehe + masse_.KopfHoehe + Wochenzeilen * masse_.ZellHoehe;
}

void TMonatsKalenderRaster::Anordnen() {
    // In 64 bits: an area of up to INT_MAX pixels must not overflow.
    const long long mb = MonatsBreite();
    const long long mh = MonatsHoehe();
    const long long a = masse_.Abstand;
    const long long rand = masse_.Rand;
    const long long spalten = (breite_ - 2 * rand + a) / (mb + a);
    const long long zeilen = (hoehe_ - 2 * rand - masse_.HeuteHoehe + a) / (mh + a);
    // No more places than the range has months: columns for all of them at
    // most, and no row below the one that holds December 9999.
    spalten_ = static_cast<int>(std::clamp<long long>(spalten, 1, MonateImBereich));
    zeilen_ = static_cast<int>(
        std::clamp<long long>(zeilen, 1, (MonateImBereich + spalten_ - 1) / spalten_));
    const long long gesamtBreite = spalten_ * mb + (spalten_ - 1) * a;
    const long long gesamtHoehe = zeilen_ * mh + (zeilen_ - 1) * a + masse_.HeuteHoehe;
    // Centred; an area too small for one month cuts it at the right and bottom.
    links_ = static_cast<int>(std::max(0LL, (breite_ - gesamtBreite) / 2));
    oben_ = static_cast<int>(std::max(0LL, (hoehe_ - gesamtHoehe) / 2));
    Begrenzen();
    InSicht();
}

void TMonatsKalenderRaster::Begrenzen() {
    erster_ = std::clamp(erster_, ErsterIndex, std::max(ErsterIndex, LetzterIndex - Anzahl() + 1));
}

void TMonatsKalenderRaster::InSicht() {
    const int index = IndexVon(auswahl_);
    if (index < erster_) erster_ = index;
    if (index > erster_ + Anzahl() - 1) erster_ = index - Anzahl() + 1;
    Begrenzen();
}

void TMonatsKalenderRaster::Auswaehlen(TDate datum) {
    auswahl_ = Ganz(datum);
    InSicht();
}

bool TMonatsKalenderRaster::Blaettern(int monate) {
    const int vorher = erster_;
    erster_ += monate;
    Begrenzen();
    return erster_ != vorher;
}

void TMonatsKalenderRaster::Taste(TTaste taste) {
    std::uint16_t j = 0, m = 0, t = 0;
    DatumDecodieren(auswahl_, j, m, t);
    TDate ziel = auswahl_;
    switch (taste) {
        case TTaste::Links:
            ziel = auswahl_ - 1;
            break;
        case TTaste::Rechts:
            ziel = auswahl_ + 1;
            break;
        case TTaste::Hoch:
            ziel = auswahl_ - 7;
            break;
        case TTaste::Runter:
            ziel = auswahl_ + 7;
            break;
        case TTaste::SeiteHoch:
            ziel = MonatVersetzt(auswahl_, -1);
            break;
        case TTaste::SeiteRunter:
            ziel = MonatVersetzt(auswahl_, +1);
            break;
        case TTaste::JahrZurueck:
            ziel = MonatVersetzt(auswahl_, -12);
            break;
        case TTaste::JahrVor:
            ziel = MonatVersetzt(auswahl_, +12);
            break;
        case TTaste::Monatsanfang:
            ziel = Erster(j, m);
            break;
        case TTaste::Monatsende:
            ziel = Erster(j, m) + TageImMonat(j, m) - 1;
            break;
        case TTaste::Anzeigeanfang: {
            const TMonat erster = ErsterMonat();
            ziel = Erster(erster.Jahr, erster.Monat);
            break;
        }
        case TTaste::Anzeigeende: {
            const TMonat letzter = Monat(Anzahl() - 1);
            ziel =
                Erster(letzter.Jahr, letzter.Monat) + TageImMonat(letzter.Jahr, letzter.Monat) - 1;
            break;
        }
    }
    // The keys stop at the range's ends.
    Auswaehlen(std::clamp(ziel, MinDatum, MaxDatum));
}

TMonatsKalenderRaster::TRechteck TMonatsKalenderRaster::Monatsflaeche(int i) const {
    if (i < 0 || i >= Anzahl()) return {};
    const int zeile = i / spalten_;
    const int spalte = i % spalten_;
    return {links_ + spalte * (MonatsBreite() + masse_.Abstand),
            oben_ + zeile * (MonatsHoehe() + masse_.Abstand), MonatsBreite(), MonatsHoehe()};
}

TMonatsKalenderRaster::TRechteck TMonatsKalenderRaster::Titelflaeche(int i) const {
    TRechteck r = Monatsflaeche(i);
    r.Hoehe = std::min(r.Hoehe, masse_.TitelHoehe);
    return r;
}

TMonatsKalenderRaster::TRechteck TMonatsKalenderRaster::Kopfflaeche(int i, int spalte) const {
    if (i < 0 || i >= Anzahl() || spalte < 0 || spalte >= Tagesspalten) return {};
    const TRechteck m = Monatsflaeche(i);
    return {m.Links + (wochennummern_ ? masse_.ZellBreite : 0) + spalte * masse_.ZellBreite,
            m.Oben + masse_.TitelHoehe, masse_.ZellBreite, masse_.KopfHoehe};
}

TMonatsKalenderRaster::TRechteck TMonatsKalenderRaster::Zellflaeche(int i, int zeile,
                                                                    int spalte) const {
    if (zeile < 0 || zeile >= Wochenzeilen) return {};
    TRechteck r = Kopfflaeche(i, spalte);
    if (r.Breite == 0) return {};
    r.Oben += masse_.KopfHoehe + zeile * masse_.ZellHoehe;
    r.Hoehe = masse_.ZellHoehe;
    return r;
}

TMonatsKalenderRaster::TRechteck TMonatsKalenderRaster::Wochenflaeche(int i, int zeile) const {
    if (!wochennummern_) return {};
    TRechteck r = Zellflaeche(i, zeile, 0);
    if (r.Breite == 0) return {};
    r.Links -= masse_.ZellBreite;
    return r;
}

TMonatsKalenderRaster::TRechteck TMonatsKalenderRaster::Pfeilflaeche(bool vor) const {
    // In the title band of the top row's first and last month, a square each.
    const TRechteck titel = Titelflaeche(vor ? spalten_ - 1 : 0);
    const int seite = std::min(titel.Hoehe, titel.Breite / 4);
    const int links = vor ? titel.Links + titel.Breite - seite : titel.Links;
    return {links, titel.Oben, seite, seite};
}

TMonatsKalenderRaster::TRechteck TMonatsKalenderRaster::Heuteflaeche() const {
    const int oben = oben_ + zeilen_ * MonatsHoehe() + (zeilen_ - 1) * masse_.Abstand;
    return {links_, oben, spalten_ * MonatsBreite() + (spalten_ - 1) * masse_.Abstand,
            masse_.HeuteHoehe};
}

TMonatsKalenderRaster::TRechteck TMonatsKalenderRaster::HeuteMarke() const {
    const TRechteck zeile = Heuteflaeche();
    return mass_.Geraet(TRechteck{zeile.Links + 4,
                                  zeile.Oben + (zeile.Hoehe - masse_.ZellHoehe) / 2,
                                  masse_.ZellBreite, masse_.ZellHoehe});
}

TMonatsKalenderRaster::TRechteck TMonatsKalenderRaster::KopfLinie(int i) const {
    const TRechteck erste = Zellflaeche(i, 0, 0);
    if (erste.Breite == 0) return {};
    const TRechteck letzte = Zellflaeche(i, Wochenzeilen - 1, Tagesspalten - 1);
    const int links = mass_.Geraet(erste.Links);
    return {links, mass_.Geraet(erste.Oben - 2), mass_.Geraet(letzte.Rechts()) - links,
            mass_.Strich()};
}

TMonatsKalenderRaster::TRechteck TMonatsKalenderRaster::WochenLinie(int i) const {
    if (!wochennummern_) return {};
    const TRechteck erste = Zellflaeche(i, 0, 0);
    if (erste.Breite == 0) return {};
    const TRechteck letzte = Zellflaeche(i, Wochenzeilen - 1, Tagesspalten - 1);
    const int oben = mass_.Geraet(erste.Oben);
    return {mass_.Geraet(erste.Links - 2), oben, mass_.Strich(),
            mass_.Geraet(letzte.Unten()) - oben};
}

int TMonatsKalenderRaster::WochentagInSpalte(int spalte) const {
    return (regel_.ErsterWochentag - 1 + spalte) % 7 + 1;
}

int TMonatsKalenderRaster::Versatz(int i) const {
    const TMonat monat = Monat(i);
    return (Wochentag(Erster(monat.Jahr, monat.Monat)) - regel_.ErsterWochentag + 7) % 7;
}

TMonatsKalenderRaster::TTagZelle TMonatsKalenderRaster::Zelle(int i, int zeile, int spalte) const {
    TTagZelle z;
    if (i < 0 || i >= Anzahl() || zeile < 0 || zeile >= Wochenzeilen || spalte < 0 ||
        spalte >= Tagesspalten) {
        return z;
    }
    const TMonat monat = Monat(i);
    const int k = zeile * Tagesspalten + spalte - Versatz(i);
    const int tage = TageImMonat(monat.Jahr, monat.Monat);
    const TDate datum = Erster(monat.Jahr, monat.Monat) + k;
    if (k >= 0 && k < tage) {
        z.Belegt = true;
        z.Datum = datum;
        z.Tag = k + 1;
        return z;
    }
    // The neighbouring months' days only at the outer ends of the view.
    const bool davor = k < 0 && i == 0;
    const bool danach = k >= tage && i == Anzahl() - 1;
    if ((davor || danach) && datum >= MinDatum && datum <= MaxDatum) {
        std::uint16_t j = 0, m = 0, t = 0;
        DatumDecodieren(datum, j, m, t);
        z.Belegt = true;
        z.Datum = datum;
        z.Tag = t;
        z.Grau = true;
    }
    return z;
}

int TMonatsKalenderRaster::Woche(int i, int zeile) const {
    // All days of a row lie in one week; any shown one gives its number.
    for (int spalte = 0; spalte < Tagesspalten; ++spalte) {
        const TTagZelle z = Zelle(i, zeile, spalte);
        if (z.Belegt) return ::Wochennummer(z.Datum, regel_).Nummer;
    }
    return 0;
}

bool TMonatsKalenderRaster::ZelleVon(TDate datum, int& i, int& zeile, int& spalte) const {
    const TDate tag = Ganz(datum);
    const int index = IndexVon(tag);
    if (index < erster_ || index >= erster_ + Anzahl()) return false;
    i = index - erster_;
    const TMonat monat = Monat(i);
    const int k = static_cast<int>(tag - Erster(monat.Jahr, monat.Monat)) + Versatz(i);
    zeile = k / Tagesspalten;
    spalte = k % Tagesspalten;
    return true;
}

TMonatsKalenderRaster::TTreffer TMonatsKalenderRaster::Treffer(int x, int y) const {
    TTreffer t;
    if (Pfeilflaeche(false).Enthaelt(x, y)) {
        t.Art = TArt::Zurueck;
        return t;
    }
    if (Pfeilflaeche(true).Enthaelt(x, y)) {
        t.Art = TArt::Vor;
        return t;
    }
    if (Heuteflaeche().Enthaelt(x, y)) {
        t.Art = TArt::Heute;
        return t;
    }
    for (int i = 0; i < Anzahl(); ++i) {
        const TRechteck m = Monatsflaeche(i);
        if (!m.Enthaelt(x, y)) continue;
        if (Titelflaeche(i).Enthaelt(x, y)) {
            t.Art = TArt::Titel;
            t.Monat = i;
            return t;
        }
        const TRechteck ecke = Zellflaeche(i, 0, 0);
        const int spalte = x - ecke.Links >= 0 ? (x - ecke.Links) / masse_.ZellBreite : -1;
        const int zeile = y - ecke.Oben >= 0 ? (y - ecke.Oben) / masse_.ZellHoehe : -1;
        const TTagZelle z = Zelle(i, zeile, spalte);
        if (z.Belegt) {
            t.Art = TArt::Tag;
            t.Datum = z.Datum;
            t.Monat = i;
        }
        return t;
    }
    return t;
}
