// A rectangle of a grid model in pixels: its left and top edge, width and
// height; the right and bottom edge are the first pixels outside it.
#pragma once

struct TRechteck {
    int Links = 0;
    int Oben = 0;
    int Breite = 0;
    int Hoehe = 0;
    int Rechts() const { return Links + Breite; }
    int Unten() const { return Oben + Hoehe; }
    bool Enthaelt(int x, int y) const {
        return x >= Links && x < Rechts() && y >= Oben && y < Unten();
    }
    friend bool operator==(const TRechteck&, const TRechteck&) = default;
};
