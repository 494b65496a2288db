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

// The palette's colours as the calendars use them.
// A ground for a text: `grund` where the text reaches TextKontrast on it,
// otherwise one derived for AbgeleiteterTextKontrast.
QColor TextGrund(const QColor& grund, const QColor& text);
// The fill of a selected day: the highlight, made deep enough for the
// highlight text.
QColor AuswahlGrund(const QPalette& palette);
// Days of a neighbouring month: the palette's grey text, darkened or
// lightened until it is readable on the window colour.
QColor GrauText(const QPalette& palette);
