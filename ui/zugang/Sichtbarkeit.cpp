/*
 * Walks up from the widget toward its window, clipping its rectangle to each parent's area in
 * turn, and reports true as soon as nothing is left.
 */
#include "ui/zugang/Sichtbarkeit.h"

#include <QWidget>

bool AusserhalbDesFensters(const QWidget* widget) {
    QRect sichtbar = widget->rect();
    for (const QWidget* w = widget; !w->isWindow() && w->parentWidget() != nullptr;
         w = w->parentWidget()) {
        sichtbar = sichtbar.translated(w->pos()) & w->parentWidget()->rect();
        if (sichtbar.isEmpty()) return true;
    }
    return sichtbar.isEmpty();
}
