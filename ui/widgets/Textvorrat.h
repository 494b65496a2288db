// The texts the calendars paint cell by cell, laid out once for a font: the
// numbers of days and weeks and the short weekday names. Laying a text out
// anew for every cell costs most of a repaint.
#pragma once

#include <QFont>
#include <QStaticText>
#include <array>
#include <string>

class TTextvorrat {
public:
    static constexpr int GroessteZahl = 53;

    struct TText {
        QStaticText Text;  // placed by its top left corner
        int Breite = -1;   // its advance in logical pixels; below 0 not yet laid out
    };

    // Every text is laid out again, at its next use, in this font.
    void SetSchrift(const QFont& schrift);
    const QFont& Schrift() const { return schrift_; }

    // A number 1..GroessteZahl.
    const TText& Zahl(int n) const;
    // The locale's short name of a weekday (1 = Sunday), as it is now: laid
    // out again after the locale's names have changed.
    const TText& Kopf(int wochentag) const;

private:
    const TText& Vorbereitet(TText& eintrag, const QString& text) const;

    QFont schrift_;
    // A cache, filled while painting; the weekday names with the locale's
    // text they were laid out from.
    mutable std::array<TText, GroessteZahl + 1> zahlen_;
    mutable std::array<TText, 8> kopf_;
    mutable std::array<std::string, 8> kopfQuelle_;
};
