// Loading and saving the two windows' settings: position and size of either
// window in data1.ini and data2.ini, and the year window's two size fields.
// The windows hand in their getters and setters; nothing here knows a widget.
#pragma once

#include <functional>
#include <string>

#include "settings/IniDatei.h"

inline constexpr const char* MeldungData1Fehlt =
    "Ini-Datei1 fehlt. Datei wird erzeugt und eingefügt";
inline constexpr const char* MeldungData2Fehlt = "Ini-Datei2 fehlt. Neu erzeugen und Neue Eingabe";

// Outer bounds of a window (frame, title bar and menu bar included), screen
// pixels. The setters apply a value as it is; nothing is checked or corrected.
struct TFensterBindung {
    std::function<int()> Top, Left, Height, Width;
    std::function<void(int)> TopSetzen, LeftSetzen, HeightSetzen, WidthSetzen;
    // False where the window system tells no window its position (Wayland):
    // Top and Left then say nothing, and the stored ones are kept.
    std::function<bool()> PositionBekannt = [] { return true; };
};

// The year window: its bounds and the values of its size fields. A size
// field's setter runs that field's change handling.
struct TJahresfensterBindung {
    TFensterBindung Fenster;
    std::function<int()> SpinEdit1, SpinEdit2;
    std::function<void(int)> SpinEdit1Setzen, SpinEdit2Setzen;
};

using TMeldungZeigen = std::function<void(const std::string&)>;

// The main window's choice of holidays, [Feiertage] Land in data1.ini: a code
// as text, "" for none. The window decides what a code it does not know means.
struct TFeiertagsBindung {
    std::function<std::string()> Land;
    std::function<void(const std::string&)> LandSetzen;
};

// Missing file (a folder of that name does not count): shows MeldungData1Fehlt,
// reads and creates nothing. Otherwise applies FormTop, FormLeft, FormHeight,
// FormWidth of [Position] in that order (default 0).
// Then, with a file, feiertage.LandSetzen with [Feiertage] Land ("" when it is
// missing).
void HauptfensterLaden(const std::string& pfad, const TFensterBindung& fenster,
                       const TMeldungZeigen& meldung, const TFeiertagsBindung& feiertage = {});

// Writes FormTop, FormLeft, FormHeight, FormWidth to [Position], in that order;
// FormTop and FormLeft only when the position is known (they stay as stored).
// A file in the user's settings folder creates that folder first
// (EinstellungsOrdnerAnlegen).
// Stops at the first value that cannot be written with EIniSchreibfehler; the
// values before it stay written. A save that would make the file larger than
// IniDateiGroesseMax writes nothing. ops: the file layer (tests make it fail).
void HauptfensterSpeichern(const std::string& pfad, const TFensterBindung& fenster,
                           TDateioperationen& ops = PosixDateioperationen());
// The same, then [Feiertage] Land: written when a choice is made or the file
// has the key already, so that a file without a choice stays as it was.
void HauptfensterUndFeiertageSpeichern(const std::string& pfad, const TFensterBindung& fenster,
                                       const TFeiertagsBindung& feiertage,
                                       TDateioperationen& ops = PosixDateioperationen());

// Missing file: shows MeldungData2Fehlt and changes nothing. Otherwise
// SpinEdit1 := [SpinEdit1] Spinwert, SpinEdit2 := [SpinEdit2] Spinwert (default
// 50 each), then the four bounds as for the main window.
void JahresfensterLaden(const std::string& pfad, const TJahresfensterBindung& fenster,
                        const TMeldungZeigen& meldung);

// Writes [SpinEdit1] Spinwert, [SpinEdit2] Spinwert, then the four bounds;
// failures as for the main window.
void JahresfensterSpeichern(const std::string& pfad, const TJahresfensterBindung& fenster,
                            TDateioperationen& ops = PosixDateioperationen());
