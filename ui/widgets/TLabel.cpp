#include "ui/widgets/TLabel.h"

TLabel::TLabel(QWidget* parent, bool autoGroesse) : QLabel(parent), autoGroesse_(autoGroesse) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::SetCaption(const QString& text) {
    setText(text);
    if (autoGroesse_) resize(fontMetrics().horizontalAdvance(text), height());
}
