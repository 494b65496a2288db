// The window's small pictures, drawn in code: 16 x 16 with transparent backgrounds.
#pragma once

#include <QPixmap>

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

QPixmap BildZeichnen(TBild bild);
