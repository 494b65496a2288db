// The arithmetic of the month grid, without any window: which day stands in
// which cell, which cell is selected, how Year, Month and Day are set, how the
// grid steps a month, and where the selection may move by key or wheel.
//
// Cells are counted by column 0..6 and row 0..6; row 0 is the header of short
// weekday names, rows 1..6 are week rows.
//
// Its geometry too: where each cell and each line lies and which cell a point
// hits. Rectangles are in device pixels, so that at any scale every line is
// as wide as every other and cells begin and end on whole pixels; points come
// in the window's pixels at 96 dpi (logical pixels).
#pragma once

#include <string>
#include <string_view>

#include "dates/Datum.h"
#include "dates/Feiertage.h"
#include "ui/grids/Geraetemass.h"
#include "ui/grids/Rechteck.h"

class TKalenderRaster {
public:
    static constexpr int Spalten = 7;
    static constexpr int Zeilen = 7;  // the header row included
    static constexpr int ErsteWochenzeile = 1;
    static constexpr int LetzteWochenzeile = 6;

    struct TZelle {
        int Spalte = 0;
        int Zeile = 0;
        friend bool operator==(const TZelle&, const TZelle&) = default;
    };

    using TRechteck = ::TRechteck;

    // Ways the selection moves by keyboard.
    enum class TZug {
        Links,
        Rechts,
        Hoch,
        Runter,
        Zeilenanfang,  // Home
        Zeilenende,    // End
        Anfang,        // Ctrl+Home: top-left day cell
        Ende,          // Ctrl+End: bottom-right day cell
        SeiteHoch,     // Page Up: all week rows are visible, so the top one
        SeiteRunter,   // Page Down: the bottom one
    };

    // Today, with Monday in the first column.
    TKalenderRaster();
    // The date part of datum; EConvertError when it lies outside years 1..9999.
    explicit TKalenderRaster(TDate datum, int wochenbeginn = 1);

    TDate Datum() const { return datum_; }
    int Year() const { return jahr_; }
    int Month() const { return monat_; }
    int Day() const { return tag_; }
    int TageImMonat() const { return tageImMonat_; }

    // Weekday of the first column: 0 = Sunday .. 6 = Saturday. Other values are
    // ignored.
    int StartOfWeek() const { return wochenbeginn_; }
    void SetStartOfWeek(int start);

    // The day number that column 0 of week row 1 stands for; may be below 1.
    int Versatz() const { return versatz_; }

    // Short weekday name over a column.
    std::string KopfText(int spalte) const;
    // The day a week-row cell shows, 0 when the cell is blank, in the header or
    // outside the grid.
    int TagInZelle(TZelle zelle) const;
    // What a cell shows: a header name, a day number, or "" for a blank cell.
    std::string ZellText(TZelle zelle) const;
    TZelle ZelleVonTag(int tag) const;
    // The cell of the date's day.
    TZelle Selektiert() const { return ZelleVonTag(tag_); }

    // True when the date changed. Values the grid ignores give false; parts
    // that form no date throw EConvertError and leave the date as it was.
    bool SetYear(int wert);
    bool SetMonth(int wert);
    bool SetDay(int wert);

    // One month back (-1) or forward (+1), the day clamped to the new month's
    // length. Always changes the date, or throws EConvertError beyond the years
    // 1..9999 and keeps it.
    void MonatSchritt(int schritt);

    // Where the selection goes from `von`: clamped to the week rows and
    // columns, never wrapping; `von` again when the target is blank.
    TZelle Zug(TZelle von, TZug zug) const;
    // The wheel: `zeilen` week rows down (positive) or up (negative), clamped,
    // with the same refusal of blank cells.
    TZelle Rad(TZelle von, int zeilen) const;

    // The holidays the grid marks: those of a choice's code, none for "".
    void SetFeiertage(std::string_view code) { feiertage_ = TFeiertagskalender(code); }
    const TFeiertagskalender& Feiertage() const { return feiertage_; }
    // The holiday on a week-row cell's day; empty for none, for a blank cell
    // and for the header.
    std::string_view FeiertagInZelle(TZelle zelle) const;

    // Geometry. The grid's client size in logical pixels and the device pixel
    // ratio of what it is painted on. A line is GridLineWidth logical pixels,
    // rounded to whole device pixels (at least one); every column gets
    // (device width - 6 lines) div 7 device pixels and every row the same of
    // the height, so at a ratio of 1 this is (width - 6) div 7 pixels.
    void SetFlaeche(int breite, int hoehe, double pixelVerhaeltnis = 1.0);
    double PixelVerhaeltnis() const { return mass_.Verhaeltnis(); }
    const TGeraetemass& Mass() const { return mass_; }
    static constexpr int GridLineWidth = 1;
    int Linienbreite() const { return linie_; }  // device pixels
    int SpaltenBreite() const { return spalte_; }
    int ZeilenHoehe() const { return zeile_; }
    // In device pixels; the cells and lines fill the grid from its top left
    // corner, and what the division leaves at the right and bottom is no cell.
    TRechteck ZellRechteck(TZelle zelle) const;
    // The line left of column i and the line above row i (1..6), across all
    // cells.
    TRechteck SenkrechteLinie(int i) const;
    TRechteck WaagerechteLinie(int i) const;
    // The cell under a point in logical pixels; a line counts to the cell
    // before it. False outside every cell.
    bool ZelleBei(double x, double y, TZelle& zelle) const;

private:
    void Setzen(TDate datum);
    void Neuberechnen();
    TZelle Ziel(TZelle von, TZelle ziel) const;

    TDate datum_ = 0;
    int jahr_ = 0;
    int monat_ = 0;
    int tag_ = 0;
    int tageImMonat_ = 0;
    int wochenbeginn_ = 1;
    int versatz_ = 0;

    TFeiertagskalender feiertage_;

    TGeraetemass mass_;
    int linie_ = 1;
    int spalte_ = 0;
    int zeile_ = 0;
};
