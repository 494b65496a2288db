#include "ui/widgets/TSpeedButton.h"

#include <QContextMenuEvent>
#include <QMenu>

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

void TSpeedButton::SetGlyph(const QPixmap& glyph) {
    setIcon(QIcon(glyph));
    setToolButtonStyle(text().isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
}

void TSpeedButton::SetLayout(TButtonLayout layout) {
    if (layout == TButtonLayout::blGlyphBottom) {
        // The glyph sits at the bottom edge of the button.
        setStyleSheet(QStringLiteral("QToolButton { padding-top: 4px; padding-bottom: 0px; }"));
    } else {
        setStyleSheet(QString());
    }
}

void TSpeedButton::contextMenuEvent(QContextMenuEvent* event) {
    if (PopupMenu == nullptr) {
        QToolButton::contextMenuEvent(event);
        return;
    }
    PopupMenu->popup(event->globalPos());
    event->accept();
}
