// How the layout's values appear in the messages of failed checks.
#pragma once

#include <ostream>

#include "ui/grids/MonatsKalenderRaster.h"

inline void PrintTo(const TMonatsKalenderRaster::TMonat& m, std::ostream* os) {
    *os << m.Monat << "/" << m.Jahr;
}

inline void PrintTo(const TMonatsKalenderRaster::TRechteck& r, std::ostream* os) {
    *os << "(" << r.Links << "," << r.Oben << " " << r.Breite << "x" << r.Hoehe << ")";
}
