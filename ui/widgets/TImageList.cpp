#include "ui/widgets/TImageList.h"

TGlyph TImageList::GetBitmap(int index) const {
    if (index < 0 || index >= Count()) {
        return TGlyph(width_, height_, [](QPainter&, const TGlyph::TUmgebung&) {});
    }
    return bilder_[static_cast<std::size_t>(index)];
}
