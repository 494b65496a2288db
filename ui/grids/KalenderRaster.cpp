#include "ui/grids/KalenderRaster.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// The date core takes 16-bit parts. A larger value is saturated, not wrapped,
// so that a year like 70000 still fails the core's range check instead of
// turning into a valid year.
std::uint16_t Teil(int wert) {
    return static_cast<std::uint16_t>(
        std::clamp<int>(wert, 0, std::numeric_limits<std::uint16_t>::max()));
}

TDate Codieren(int jahr, int monat, int tag) {
    return DatumCodieren(Teil(jahr), Teil(monat), Teil(tag));
}

}  // namespace

TKalenderRaster::TKalenderRaster() : TKalenderRaster(HeutigesDatum()) {}

TKalenderRaster::TKalenderRaster(TDate datum, int wochenbeginn) {
    if (wochenbeginn >= 0 && wochenbeginn <= 6) wochenbeginn_ = wochenbeginn;
    std::uint16_t j = 0, m = 0, t = 0;
    DatumDecodieren(datum, j, m, t);
    // Drops a time of day; a value outside the range decodes to 0.0.0 and fails here.
    Setzen(DatumCodieren(j, m, t));
}

void TKalenderRaster::Setzen(TDate datum) {
    datum_ = datum;
    std::uint16_t j = 0, m = 0, t = 0;
    DatumDecodieren(datum_, j, m, t);
    jahr_ = j;
    monat_ = m;
    tag_ = t;
    Neuberechnen();
}

void TKalenderRaster::Neuberechnen() {
    tageImMonat_ = ::TageImMonat(jahr_, monat_);
    // Day 1 goes into week row 1 under its own weekday; a month that begins in
    // the first column starts one row lower, so that row 1 is never all days.
    const int erster = Wochentag(datum_ - (tag_ - 1));
    const int k = (erster - wochenbeginn_ + 7) % 7;
    versatz_ = k == 0 ? -5 : 2 - k;
}

void TKalenderRaster::SetStartOfWeek(int start) {
    if (start < 0 || start > 6 || start == wochenbeginn_) return;
    wochenbeginn_ = start;
    Neuberechnen();
}

std::string TKalenderRaster::KopfText(int spalte) const {
    if (spalte < 0 || spalte >= Spalten) return {};
    return Datumseinstellungen()
        .KurzeTagesnamen[static_cast<std::size_t>((wochenbeginn_ + spalte) % 7 + 1)];
}

int TKalenderRaster::TagInZelle(TZelle zelle) const {
    if (zelle.Spalte < 0 || zelle.Spalte >= Spalten || zelle.Zeile < ErsteWochenzeile ||
        zelle.Zeile > LetzteWochenzeile)
        return 0;
    const int n = versatz_ + zelle.Spalte + 7 * (zelle.Zeile - 1);
    return (n >= 1 && n <= tageImMonat_) ? n : 0;
}

std::string TKalenderRaster::ZellText(TZelle zelle) const {
    if (zelle.Zeile == 0) return KopfText(zelle.Spalte);
    const int tag = TagInZelle(zelle);
    return tag == 0 ? std::string() : std::to_string(tag);
}

std::string_view TKalenderRaster::FeiertagInZelle(TZelle zelle) const {
    if (feiertage_.Code().empty()) return {};
    const int tag = TagInZelle(zelle);
    // The date is a whole day: the cell's day lies tag - tag_ days from it.
    return tag == 0 ? std::string_view() : feiertage_.Name(datum_ + (tag - tag_));
}

TKalenderRaster::TZelle TKalenderRaster::ZelleVonTag(int tag) const {
    // The offset is at most 1, so tag - versatz_ is never negative for a day.
    const int n = tag - versatz_;
    return {n % 7, n / 7 + 1};
}

bool TKalenderRaster::SetYear(int wert) {
    if (wert < 1 || wert == jahr_) return false;
    Setzen(Codieren(wert, monat_, tag_));
    return true;
}

bool TKalenderRaster::SetMonth(int wert) {
    if (wert < 1 || wert > 12 || wert == monat_) return false;
    Setzen(Codieren(jahr_, wert, tag_));
    return true;
}

bool TKalenderRaster::SetDay(int wert) {
    if (wert < 1 || wert > tageImMonat_ || wert == tag_) return false;
    Setzen(Codieren(jahr_, monat_, wert));
    return true;
}

void TKalenderRaster::MonatSchritt(int schritt) {
    // The neighbouring month by number; at the ends of the range its year is 0
    // or 10000, and the date core refuses it.
    int jahr = jahr_;
    int monat = monat_ + (schritt < 0 ? -1 : 1);
    if (monat < 1) {
        monat = 12;
        --jahr;
    } else if (monat > 12) {
        monat = 1;
        ++jahr;
    }
    const int tag = std::min(tag_, ::TageImMonat(jahr, monat));
    Setzen(Codieren(jahr, monat, tag));
}

TKalenderRaster::TZelle TKalenderRaster::Ziel(TZelle von, TZelle ziel) const {
    ziel.Spalte = std::clamp(ziel.Spalte, 0, Spalten - 1);
    ziel.Zeile = std::clamp(ziel.Zeile, ErsteWochenzeile, LetzteWochenzeile);
    return TagInZelle(ziel) == 0 ? von : ziel;
}

TKalenderRaster::TZelle TKalenderRaster::Zug(TZelle von, TZug zug) const {
    switch (zug) {
        case TZug::Links:
            return Ziel(von, {von.Spalte - 1, von.Zeile});
        case TZug::Rechts:
            return Ziel(von, {von.Spalte + 1, von.Zeile});
        case TZug::Hoch:
            return Ziel(von, {von.Spalte, von.Zeile - 1});
        case TZug::Runter:
            return Ziel(von, {von.Spalte, von.Zeile + 1});
        case TZug::Zeilenanfang:
            return Ziel(von, {0, von.Zeile});
        case TZug::Zeilenende:
            return Ziel(von, {Spalten - 1, von.Zeile});
        case TZug::Anfang:
            return Ziel(von, {0, ErsteWochenzeile});
        case TZug::Ende:
            return Ziel(von, {Spalten - 1, LetzteWochenzeile});
        case TZug::SeiteHoch:
            return Ziel(von, {von.Spalte, ErsteWochenzeile});
        case TZug::SeiteRunter:
            return Ziel(von, {von.Spalte, LetzteWochenzeile});
    }
    return von;
}

TKalenderRaster::TZelle TKalenderRaster::Rad(TZelle von, int zeilen) const {
    // Any count beyond the grid's height ends at the first or last week row.
    zeilen = std::clamp(zeilen, -Zeilen, Zeilen);
    return Ziel(von, {von.Spalte, von.Zeile + zeilen});
}

void TKalenderRaster::SetFlaeche(int breite, int hoehe, double pixelVerhaeltnis) {
    mass_ = TGeraetemass(pixelVerhaeltnis);
    // Whole device pixels only: a part of one belongs to no cell.
    linie_ = mass_.Strich(GridLineWidth);
    spalte_ = std::max(0, (mass_.Ganz(breite) - (Spalten - 1) * linie_) / Spalten);
    zeile_ = std::max(0, (mass_.Ganz(hoehe) - (Zeilen - 1) * linie_) / Zeilen);
}

TKalenderRaster::TRechteck TKalenderRaster::ZellRechteck(TZelle zelle) const {
    return {zelle.Spalte * (spalte_ + linie_), zelle.Zeile * (zeile_ + linie_), spalte_, zeile_};
}

TKalenderRaster::TRechteck TKalenderRaster::SenkrechteLinie(int i) const {
    return {i * (spalte_ + linie_) - linie_, 0, linie_, Zeilen * zeile_ + (Zeilen - 1) * linie_};
}

TKalenderRaster::TRechteck TKalenderRaster::WaagerechteLinie(int i) const {
    return {0, i * (zeile_ + linie_) - linie_, Spalten * spalte_ + (Spalten - 1) * linie_, linie_};
}

bool TKalenderRaster::ZelleBei(double x, double y, TZelle& zelle) const {
    if (spalte_ <= 0 || zeile_ <= 0 || x < 0 || y < 0) return false;
    // The device pixel the point lies on.
    const int spalte = mass_.Pixel(x) / (spalte_ + linie_);
    const int zeile = mass_.Pixel(y) / (zeile_ + linie_);
    if (spalte >= Spalten || zeile >= Zeilen) return false;
    zelle = {spalte, zeile};
    return true;
}
