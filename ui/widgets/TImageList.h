// A list of equally sized pictures with transparent backgrounds.
#pragma once

#include <vector>

#include "ui/widgets/TGlyph.h"

class TImageList {
public:
    TImageList(int width, int height) : width_(width), height_(height) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Count() const { return static_cast<int>(bilder_.size()); }

    // Pictures of the list's size.
    void Add(const TGlyph& bild) { bilder_.push_back(bild); }
    // The picture at index; an index outside the list gives an empty
    // (transparent) picture of the list's size.
    TGlyph GetBitmap(int index) const;

private:
    int width_;
    int height_;
    std::vector<TGlyph> bilder_;
};
