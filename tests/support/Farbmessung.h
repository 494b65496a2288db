// What the window tests measure in rendered pixels: three palettes a desktop
// may hand the program, contrast ratios computed here from the pixels (not
// from the colours the code asked for), and renders at a device pixel ratio.
#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace farbmessung {

struct Palette {
    std::string Name;
    QPalette Farben;
};

inline QPalette Gefuellt(QColor fenster, QColor text, QColor grund, QColor knopf, QColor knopfText,
                         QColor hervor, QColor hervorText, QColor grau, QColor mitte) {
    QPalette p(knopf, fenster);
    for (const auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(gruppe, QPalette::Window, fenster);
        p.setColor(gruppe, QPalette::WindowText, gruppe == QPalette::Disabled ? grau : text);
        p.setColor(gruppe, QPalette::Base, grund);
        p.setColor(gruppe, QPalette::Text, gruppe == QPalette::Disabled ? grau : text);
        p.setColor(gruppe, QPalette::Button, knopf);
        p.setColor(gruppe, QPalette::ButtonText, gruppe == QPalette::Disabled ? grau : knopfText);
        p.setColor(gruppe, QPalette::Highlight, hervor);
        p.setColor(gruppe, QPalette::HighlightedText, hervorText);
        p.setColor(gruppe, QPalette::Mid, mitte);
    }
    return p;
}

// The light default of the toolkit's own style, a dark one as desktops ship
// it, and a high-contrast one (white on black, yellow selection).
inline Palette Hell(const QPalette& standard) { return {"hell", standard}; }
inline Palette Dunkel() {
    return {"dunkel", Gefuellt(QColor(53, 53, 53), QColor(238, 238, 238), QColor(42, 42, 42),
                               QColor(53, 53, 53), QColor(238, 238, 238), QColor(42, 130, 218),
                               Qt::white, QColor(110, 110, 110), QColor(90, 90, 90))};
}
inline Palette Kontrastreich() {
    return {"kontrast", Gefuellt(Qt::black, Qt::white, Qt::black, Qt::black, Qt::white,
                                 QColor(255, 255, 0), Qt::black, QColor(0, 160, 0), Qt::white)};
}
// A highlight hardly apart from the base (#e00000 on #dd0000): the white text
// reads on both, but a fill in the highlight vanishes on its cell.
inline Palette NaheHervorhebung() {
    return {"nahe", Gefuellt(QColor(0xb0, 0, 0), Qt::white, QColor(0xdd, 0, 0), QColor(0xb0, 0, 0),
                             Qt::white, QColor(0xe0, 0, 0), Qt::white, QColor(0xff, 0xb0, 0xb0),
                             QColor(0xff, 0x80, 0x80))};
}
// qt6ct's colour scheme "darker": its highlight #12608a stands only 1.6:1
// from its base #3d3d3d.
inline Palette Darker() {
    return {"darker",
            Gefuellt(QColor(0x22, 0x20, 0x20), Qt::white, QColor(0x3d, 0x3d, 0x3d),
                     QColor(0x42, 0x42, 0x45), Qt::white, QColor(0x12, 0x60, 0x8a),
                     QColor(0xf9, 0xf9, 0xf9), QColor(0x80, 0x80, 0x80), QColor(0x4a, 0x49, 0x47))};
}
// All of them by number (0 light, 1 dark, 2 high contrast, 3 highlight near
// the base, 4 qt6ct's "darker"), for parameterised tests.
inline constexpr int PalettenAnzahl = 5;
inline Palette PaletteNr(int nr) {
    switch (nr) {
        case 0:
            return Hell(QApplication::palette());
        case 1:
            return Dunkel();
        case 2:
            return Kontrastreich();
        case 3:
            return NaheHervorhebung();
        default:
            return Darker();
    }
}
inline std::string PalettenName(int nr) {
    static const char* const namen[] = {"Hell", "Dunkel", "Kontrastreich", "NaheHervorhebung",
                                        "Darker"};
    return namen[std::clamp(nr, 0, PalettenAnzahl - 1)];
}

// Contrast as the accessibility guidelines count it, written out here anew.
inline double Leuchte(QRgb farbe) {
    const auto kanal = [](int wert) {
        const double c = wert / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(qRed(farbe)) + 0.7152 * kanal(qGreen(farbe)) +
           0.0722 * kanal(qBlue(farbe));
}
inline double Verhaeltnis(QRgb a, QRgb b) {
    const double la = Leuchte(a);
    const double lb = Leuchte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The most frequent colour in an area: what the rest stands on.
inline QRgb Grund(const QImage& bild, QRect bereich) {
    std::map<QRgb, int> anzahl;
    bereich &= bild.rect();
    for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            ++anzahl[bild.pixel(x, y) | 0xff000000u];
    }
    return std::max_element(anzahl.begin(), anzahl.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// A text in an area against its ground: the ink pixel that stands out most.
// Glyph stems of these fonts cover whole pixels, so that is the text colour.
inline double TextVerhaeltnis(const QImage& bild, QRect bereich) {
    const QRgb grund = Grund(bild, bereich);
    double best = 1.0;
    bereich &= bild.rect();
    for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
        for (int x = bereich.left(); x <= bereich.right(); ++x) {
            best = std::max(best, Verhaeltnis(bild.pixel(x, y), grund));
        }
    }
    return best;
}

// The widget as painted into an image of the given device pixel ratio.
inline QImage Gerendert(QWidget& widget, double verhaeltnis = 1.0) {
    const QSize geraet(static_cast<int>(std::ceil(widget.width() * verhaeltnis)),
                       static_cast<int>(std::ceil(widget.height() * verhaeltnis)));
    QImage bild(geraet, QImage::Format_ARGB32);
    bild.setDevicePixelRatio(verhaeltnis);
    bild.fill(QColor(255, 0, 255));
    widget.render(&bild);
    return bild;
}

// Runs of one colour along a pixel row (waagerecht) or column of an image.
inline std::vector<int> Laeufe(const QImage& bild, QRgb farbe, bool waagerecht, int fest) {
    std::vector<int> breiten;
    int lauf = 0;
    const int n = waagerecht ? bild.width() : bild.height();
    for (int i = 0; i < n; ++i) {
        const QRgb p = waagerecht ? bild.pixel(i, fest) : bild.pixel(fest, i);
        if (p == farbe) {
            ++lauf;
        } else if (lauf > 0) {
            breiten.push_back(lauf);
            lauf = 0;
        }
    }
    if (lauf > 0) breiten.push_back(lauf);
    return breiten;
}

}  // namespace farbmessung
