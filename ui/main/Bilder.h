// The window's small pictures, painted as shapes on a 16 x 16 grid with
// transparent backgrounds. Their colours are the ones named below wherever
// they stand out from the button's face by the contrast a mark needs, and
// are moved toward the palette's button text where they do not (black on a
// dark face, cyan on a light one).
#pragma once

#include <iterator>

#include "ui/widgets/TGlyph.h"

enum class TBild {
    PfeilRechts,          // cyan arrow pointing right, black outline
    PfeilLinks,           // cyan arrow pointing left, black outline
    PfeilHoch,            // cyan arrow pointing up, black outline
    PfeilRunter,          // cyan arrow pointing down, black outline
    DreieckeAuseinander,  // two dark-cyan triangles pointing left and right, a gap between
    DreieckeMitBalken,    // two cyan triangles pointing up and down, joined by a black bar
    Raute,                // black diamond outline
    DreieckLinks,         // black triangle pointing left
    DreieckRechts,        // black triangle pointing right
};

TGlyph BildZeichnen(TBild bild);

// The pictures of the window's image list, each at the index of its value, so
// that a picture is fetched from the list by name (Listenplatz).
inline constexpr TBild ListenBilder[] = {
    TBild::PfeilRechts,         TBild::PfeilLinks,        TBild::PfeilHoch, TBild::PfeilRunter,
    TBild::DreieckeAuseinander, TBild::DreieckeMitBalken, TBild::Raute,
};
constexpr int Listenplatz(TBild bild) { return static_cast<int>(bild); }
static_assert([] {
    for (int i = 0; i < static_cast<int>(std::size(ListenBilder)); ++i) {
        if (Listenplatz(ListenBilder[i]) != i) return false;
    }
    return true;
}());
