#include "ui/widgets/TLabel.h"

#include <QPainter>
#include <QStyle>

TLabel::TLabel(QWidget* parent, bool autoGroesse) : QLabel(parent), autoGroesse_(autoGroesse) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::SetCaption(const QString& text) {
    setText(text);
    if (autoGroesse_) resize(fontMetrics().horizontalAdvance(text), height());
}

void TLabel::paintEvent(QPaintEvent* event) {
    if (!Textfarbe) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter maler(this);
    QPalette farben = palette();
    farben.setColor(QPalette::WindowText, Textfarbe(palette()));
    style()->drawItemText(&maler, contentsRect(),
                          QStyle::visualAlignment(layoutDirection(), alignment()), farben,
                          isEnabled(), text(), QPalette::WindowText);
}
