#include "ui/widgets/TLabel.h"

TLabel::TLabel(QWidget* parent, bool auto_size) : QLabel(parent), auto_size_(auto_size) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::SetCaption(const QString& text) {
    setText(text);
    if (auto_size_) resize(fontMetrics().horizontalAdvance(text), height());
}
