#include "ui/widgets/TSpeedButton.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>

#include "ui/widgets/Ereignisse.h"

TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(false);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setIconSize(QSize(16, 16));
    connect(this, &QToolButton::clicked, this, [this] { HandlerAusfuehren(OnClick); });
}

void TSpeedButton::SetHint(const QString& hint) {
    setToolTip(hint);
    if (text().isEmpty()) setAccessibleName(hint);
}

void TSpeedButton::SetGlyph(const TGlyph& glyph) {
    glyph_ = glyph;
    update();
}

void TSpeedButton::SetLayout(TButtonLayout layout) {
    layout_ = layout;
    update();
}

QPoint TSpeedButton::GlyphEcke() const {
    const int breite = glyph_.Breite();
    const int hoehe = glyph_.Hoehe();
    // Beside a caption at the left edge, alone in the middle; at the bottom
    // it keeps clear of the two-pixel bevel.
    const int x = text().isEmpty() ? (width() - breite) / 2 : 3;
    const int y =
        layout_ == TButtonLayout::blGlyphBottom ? height() - hoehe - 2 : (height() - hoehe) / 2;
    return QPoint(x, y);
}

void TSpeedButton::paintEvent(QPaintEvent* event) {
    // The face, the bevel and the caption as the style draws them; the glyph
    // is ours, so that it is made for the device pixels and the palette of now.
    QToolButton::paintEvent(event);
    if (glyph_.Leer()) return;
    QPainter maler(this);
    QPoint ecke = GlyphEcke();
    if (isDown() || isChecked()) {
        ecke += QPoint(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, nullptr, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, nullptr, this));
    }
    QPalette farben = palette();
    farben.setCurrentColorGroup(isEnabled() ? QPalette::Active : QPalette::Disabled);
    glyph_.Zeichnen(maler, ecke, farben, farben.color(QPalette::Button));
}

void TSpeedButton::contextMenuEvent(QContextMenuEvent* event) {
    if (PopupMenu == nullptr) {
        QToolButton::contextMenuEvent(event);
        return;
    }
    PopupMenu->popup(event->globalPos());
    event->accept();
}
