#include "ui/widgets/TGroupBox.h"

#include <QPainter>

TGroupBox::TGroupBox(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

int TGroupBox::RahmenOben() const { return fontMetrics().height() / 2 - 1; }

QRect TGroupBox::CaptionRechteck() const {
    if (title().isEmpty()) return {};
    const QFontMetrics metrik = fontMetrics();
    return {CaptionEinzug, 0, metrik.horizontalAdvance(title()), metrik.height()};
}

void TGroupBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter maler(this);
    const QPalette& farben = palette();
    // Etched: a light outline one pixel right of and below a dark one, so that
    // the frame looks cut into the face.
    // A one-pixel pen draws a rectangle's outline one pixel beyond its size:
    // the dark lines run along x 0 and width - 2, y top and height - 2.
    const QRect dunkel(0, RahmenOben(), width() - 2, height() - 2 - RahmenOben());
    maler.setPen(farben.color(QPalette::Light));
    maler.drawRect(dunkel.translated(1, 1));
    maler.setPen(farben.color(QPalette::Dark));
    maler.drawRect(dunkel);

    const QRect caption = CaptionRechteck();
    if (caption.isEmpty()) return;
    // The caption covers the frame's top edge on the window's background.
    maler.fillRect(caption, farben.color(QPalette::Window));
    maler.setPen(
        farben.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    maler.drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title());
}
