// Logical pixels (the window's, at 96 dpi) against the device pixels of what
// is painted on, at a ratio such as 1.25 or 2: the one place where lengths,
// edges and points are rounded between the two.
#pragma once

#include <algorithm>
#include <cmath>

#include "ui/grids/Rechteck.h"

class TGeraetemass {
public:
    // A ratio of 0 or below counts as 1.
    explicit TGeraetemass(double verhaeltnis = 1.0) : v_(verhaeltnis > 0 ? verhaeltnis : 1.0) {}

    double Verhaeltnis() const { return v_; }

    // The device pixel edge nearest to a logical coordinate.
    int Geraet(double logisch) const { return static_cast<int>(std::lround(logisch * v_)); }
    // A logical rectangle by its rounded edges: rectangles that touch keep
    // touching, and none overlaps its neighbour.
    TRechteck Geraet(const TRechteck& logisch) const {
        const int links = Geraet(logisch.Links);
        const int oben = Geraet(logisch.Oben);
        return {links, oben, Geraet(logisch.Rechts()) - links, Geraet(logisch.Unten()) - oben};
    }
    // A line `logisch` pixels wide: rounded, never thinner than one device pixel.
    int Strich(double logisch = 1.0) const { return std::max(1, Geraet(logisch)); }
    // The whole device pixels within a logical length; a part of one is none.
    int Ganz(int logisch) const { return Pixel(std::max(0, logisch)); }
    // The device pixel a logical point lies on.
    int Pixel(double logisch) const { return static_cast<int>(std::floor(logisch * v_ + 1e-9)); }

    // A device edge in logical pixels, exact (for painting there) or rounded.
    double LogischGenau(int geraet) const { return geraet / v_; }
    int Logisch(int geraet) const { return static_cast<int>(std::lround(geraet / v_)); }
    // A device rectangle by its rounded edges; at a ratio of 1 or more it
    // gives back the logical rectangle that Geraet() rounded.
    TRechteck Logisch(const TRechteck& geraet) const {
        const int links = Logisch(geraet.Links);
        const int oben = Logisch(geraet.Oben);
        return {links, oben, Logisch(geraet.Rechts()) - links, Logisch(geraet.Unten()) - oben};
    }

    // A text `breite` x `hoehe` logical pixels centred in a device rectangle
    // as in whole device pixels: its left edge at the rectangle's plus
    // (rectangle width - text width) div 2, its top likewise; in device pixels.
    int MittigLinks(const TRechteck& geraet, double breite) const {
        return geraet.Links + (geraet.Breite - Geraet(breite)) / 2;
    }
    int MittigOben(const TRechteck& geraet, double hoehe) const {
        return geraet.Oben + (geraet.Hoehe - Geraet(hoehe)) / 2;
    }

private:
    double v_;
};
