// A list of equally sized pictures with transparent backgrounds.
#pragma once

#include <QPixmap>
#include <vector>

class TImageList {
public:
    TImageList(int width, int height) : width_(width), height_(height) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Count() const { return static_cast<int>(bilder_.size()); }

    void Add(const QPixmap& bild) { bilder_.push_back(bild); }
    // The picture at index, drawn into a bitmap of the list's size; an index
    // outside the list gives an empty (transparent) bitmap.
    QPixmap GetBitmap(int index) const;

private:
    int width_;
    int height_;
    std::vector<QPixmap> bilder_;
};
