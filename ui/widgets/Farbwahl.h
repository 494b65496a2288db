// Colours chosen against the palette, so that what the calendar paints stays
// readable on a light, a dark and a high-contrast desktop. A colour the program
// wants (a red frame, a cyan picture) is kept where it stands out enough and
// is moved toward a palette colour only as far as needed.
#pragma once

#include <QColor>
#include <QPalette>

// Contrast of two colours as the accessibility guidelines count it: 1 (the
// same) to 21 (black on white), from their relative luminance.
double Kontrast(const QColor& a, const QColor& b);

// What texts that carry information need against their ground, and what
// marks (frames, pictures) need.
inline constexpr double TextKontrast = 4.5;
inline constexpr double MarkenKontrast = 3.0;
// Where a text's colour or ground has to be derived, it aims higher: the
// strokes of an 11- or 13-pixel font are smoothed and rarely reach the full
// colour, and it is what the eye sees that must reach TextKontrast.
inline constexpr double AbgeleiteterTextKontrast = 5.5;

// `wunsch` where it reaches `mindest` against `grund`; otherwise `wunsch`
// mixed toward `ersatz` just far enough. Where even `ersatz` does not reach
// it, black or white, whichever stands out more.
QColor Abgesetzt(const QColor& wunsch, const QColor& grund, double mindest, const QColor& ersatz);

// A ground for `text`: `grund` where text reaches `mindest` on it; otherwise
// `grund` darkened (under a light text) or lightened (under a dark one) just
// far enough.
QColor GrundFuer(const QColor& grund, const QColor& text, double mindest);

// `wunsch` where it reaches `mindest` against both grounds; otherwise the
// first mix toward `ersatz`, black or white (whichever moves least) that
// does; invalid where none does.
QColor AbgesetztVonBeiden(const QColor& wunsch, const QColor& grund1, const QColor& grund2,
                          double mindest, const QColor& ersatz);

// The palette's colours as the calendars use them.
// A ground for a text: `grund` where the text reaches TextKontrast on it,
// otherwise one derived for AbgeleiteterTextKontrast.
QColor TextGrund(const QColor& grund, const QColor& text);

// A filled area with a text on it, standing on another ground: the selected
// day on its cell, a month's title band on the calendar.
struct TFlaeche {
    QColor Grund;
    QColor Text;
    friend bool operator==(const TFlaeche&, const TFlaeche&) = default;
};
// The fill `grund` (made deep enough for `text` as TextGrund does) with
// `text` where it stands MarkenKontrast out from `umgebung`; otherwise the
// fill moved toward black or white, as little as reaches both, the text
// aiming at AbgeleiteterTextKontrast; where no fill carries `text`, black text
// on a lighter fill or white text on a darker one.
TFlaeche Hervorgehoben(const QColor& grund, const QColor& text, const QColor& umgebung);
// The selected day: the highlight and the highlight text against the cell
// ground (Base).
TFlaeche Auswahl(const QPalette& palette);
QColor AuswahlGrund(const QPalette& palette);
// A holiday's day number on `grund`: red where it reads there (TextKontrast),
// otherwise red moved toward `text` until it does (AbgeleiteterTextKontrast).
QColor FeiertagsText(const QColor& grund, const QColor& text);
// The line under a holiday's number on the selected day, where the fill may
// leave its number no colour of its own: the same red, moved toward `text`
// until it stands MarkenKontrast out from `grund`.
QColor FeiertagsMarke(const QColor& grund, const QColor& text);
// Days of a neighbouring month: the palette's grey text, darkened or
// lightened until it is readable on the window colour.
QColor GrauText(const QPalette& palette);
