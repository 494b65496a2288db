// The arithmetic of the multi-month calendar, without any window: how many
// months fit an area and where they stand, what each cell shows, what a point
// hits, how the arrows scroll and how keys move the selection.
//
// Sizes, masses and points are logical pixels (the window's); the cell sizes
// come from the font and are passed in. Rectangles come out in the device
// pixels of what is painted on (at a ratio of 1 the same), each edge rounded,
// so that what touches in logical pixels touches on the device too.
// Months are counted from 0, left to right and then down; a month's day cells
// by week row 0..5 and column 0..6, column 0 being the locale's first weekday.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "dates/Datum.h"
#include "dates/Feiertage.h"
#include "dates/Wochenregel.h"
#include "ui/grids/Geraetemass.h"
#include "ui/grids/Rechteck.h"

class TMonatsKalenderRaster {
public:
    static constexpr int Wochenzeilen = 6;
    static constexpr int Tagesspalten = 7;
    // January 1 to December 9999: no more months are ever shown, however
    // large the area.
    static constexpr int MonateImBereich = 9999 * 12;

    struct TMasse {
        int ZellBreite = 22;  // a day cell, also the week-number column
        int ZellHoehe = 15;
        int TitelHoehe = 22;  // the band with month name and year
        int KopfHoehe = 17;   // weekday names and the line below them
        int HeuteHoehe = 18;  // the today line below all months
        int Abstand = 10;     // between months
        int Rand = 4;         // around everything
    };

    using TRechteck = ::TRechteck;

    struct TMonat {
        int Jahr = 0;
        int Monat = 0;
        friend bool operator==(const TMonat&, const TMonat&) = default;
    };

    // What a day cell shows.
    struct TTagZelle {
        bool Belegt = false;  // false: the cell stays empty
        TDate Datum = 0;
        int Tag = 0;
        bool Grau = false;  // a day of the month before the first or after the last shown
    };

    enum class TArt { Nichts, Tag, Zurueck, Vor, Heute, Titel };
    struct TTreffer {
        TArt Art = TArt::Nichts;
        TDate Datum = 0;  // the day, for TArt::Tag
        int Monat = -1;   // the shown month hit, for TArt::Tag and TArt::Titel
    };

    enum class TTaste {
        Links,          // a day back
        Rechts,         // a day on
        Hoch,           // a week back
        Runter,         // a week on
        SeiteHoch,      // a month back, same day (or the month's last)
        SeiteRunter,    // a month on
        JahrZurueck,    // Ctrl+Page Up
        JahrVor,        // Ctrl+Page Down
        Monatsanfang,   // Home
        Monatsende,     // End
        Anzeigeanfang,  // Ctrl+Home: the first day of the first shown month
        Anzeigeende,    // Ctrl+End: the last day of the last shown month
    };

    // Selection and today are whole days (a time of day is dropped); the
    // selection's month is shown first.
    TMonatsKalenderRaster(TDate auswahl, TDate heute, TWochenregel regel);

    void SetGroesse(int breite, int hoehe);
    // The device pixels per logical pixel of what the rectangles are for; the
    // layout stays as it is.
    void SetPixelVerhaeltnis(double verhaeltnis) { mass_ = TGeraetemass(verhaeltnis); }
    double PixelVerhaeltnis() const { return mass_.Verhaeltnis(); }
    const TGeraetemass& Mass() const { return mass_; }
    void SetMasse(const TMasse& masse);
    const TMasse& Masse() const { return masse_; }
    void SetWochennummern(bool an);
    bool Wochennummern() const { return wochennummern_; }
    void SetWochenregel(const TWochenregel& regel);
    const TWochenregel& Wochenregel() const { return regel_; }
    void SetHeute(TDate heute);
    TDate Heute() const { return heute_; }

    // The holidays the calendar marks: those of a choice's code, none for "".
    void SetFeiertage(std::string_view code) { feiertage_ = TFeiertagskalender(code); }
    const TFeiertagskalender& Feiertage() const { return feiertage_; }
    // The holiday on a date; empty for none and without a choice.
    std::string_view Feiertag(TDate datum) const {
        return feiertage_.Code().empty() ? std::string_view() : feiertage_.Name(datum);
    }

    TDate Auswahl() const { return auswahl_; }
    // Selects the day and scrolls the fewest months that bring it into view.
    void Auswaehlen(TDate datum);
    // Moves the selection as a key does; the view follows it.
    void Taste(TTaste taste);
    // Scrolls the months (negative: back); the selection stays. False when
    // the range's end is reached and nothing moved.
    bool Blaettern(int monate);

    // Layout.
    int Zeilen() const { return zeilen_; }
    int Spalten() const { return spalten_; }
    // Months shown; an area with room for more than the range leaves the
    // places after December 9999 empty.
    int Anzahl() const { return std::min(zeilen_ * spalten_, MonateImBereich); }
    TMonat ErsterMonat() const { return MonatVon(erster_); }
    TMonat Monat(int i) const { return MonatVon(erster_ + i); }
    // A month counted as year * 12 + month - 1, which stays the same while the
    // months scroll: the first shown month's, a date's, and the month of one.
    int ErsterMonatsIndex() const { return erster_; }
    static int IndexVon(TDate datum);
    static TMonat MonatVon(int index) { return {index / 12, index % 12 + 1}; }
    int MonatsBreite() const;
    int MonatsHoehe() const;

    // In device pixels.
    TRechteck MonatsRechteck(int i) const { return mass_.Geraet(Monatsflaeche(i)); }
    TRechteck TitelRechteck(int i) const { return mass_.Geraet(Titelflaeche(i)); }
    TRechteck KopfRechteck(int i, int spalte) const { return mass_.Geraet(Kopfflaeche(i, spalte)); }
    TRechteck ZellRechteck(int i, int zeile, int spalte) const {
        return mass_.Geraet(Zellflaeche(i, zeile, spalte));
    }
    // Empty without week numbers.
    TRechteck WochenRechteck(int i, int zeile) const {
        return mass_.Geraet(Wochenflaeche(i, zeile));
    }
    TRechteck PfeilRechteck(bool vor) const { return mass_.Geraet(Pfeilflaeche(vor)); }
    TRechteck HeuteRechteck() const { return mass_.Geraet(Heuteflaeche()); }
    // The mark left in the today line, a day cell's size.
    TRechteck HeuteMarke() const;
    // The line under a month's weekday names, across its day columns, and the
    // line right of its week numbers, down its week rows: one logical pixel,
    // rounded, two above the first week row and left of the first day column.
    TRechteck KopfLinie(int i) const;
    TRechteck WochenLinie(int i) const;

    // Weekday number (1 = Sunday) over a day column.
    int WochentagInSpalte(int spalte) const;
    TTagZelle Zelle(int i, int zeile, int spalte) const;
    // The row's week under the rule; 0 when the row shows no day.
    int Woche(int i, int zeile) const;
    // The cell that shows a date as a day of its own month (not a grey one);
    // false when the date's month is not shown.
    bool ZelleVon(TDate datum, int& i, int& zeile, int& spalte) const;

    // A point in logical pixels.
    TTreffer Treffer(int x, int y) const;

private:
    // The same in logical pixels.
    TRechteck Monatsflaeche(int i) const;
    TRechteck Titelflaeche(int i) const;
    TRechteck Kopfflaeche(int i, int spalte) const;
    TRechteck Zellflaeche(int i, int zeile, int spalte) const;
    TRechteck Wochenflaeche(int i, int zeile) const;
    TRechteck Pfeilflaeche(bool vor) const;
    TRechteck Heuteflaeche() const;

    void Anordnen();
    void Begrenzen();
    void InSicht();
    int Versatz(int i) const;  // empty cells before day 1 in row 0

    TMasse masse_;
    TGeraetemass mass_;
    TWochenregel regel_;
    bool wochennummern_ = false;
    int breite_ = 0;
    int hoehe_ = 0;
    int zeilen_ = 1;
    int spalten_ = 1;
    int links_ = 0;  // where the months begin
    int oben_ = 0;
    int erster_ = 0;  // first shown month, as year * 12 + month - 1
    TDate auswahl_ = 0;
    TDate heute_ = 0;
    TFeiertagskalender feiertage_;
};
