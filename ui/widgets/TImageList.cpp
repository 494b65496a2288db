#include "ui/widgets/TImageList.h"

#include <QPainter>

QPixmap TImageList::GetBitmap(int index) const {
    QPixmap bitmap(width_, height_);
    bitmap.fill(Qt::transparent);
    if (index >= 0 && index < Count()) {
        QPainter maler(&bitmap);
        maler.drawPixmap(0, 0, bilder_[static_cast<std::size_t>(index)]);
    }
    return bitmap;
}
