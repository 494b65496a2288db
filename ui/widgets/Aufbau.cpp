#include "ui/widgets/Aufbau.h"

TSpeedButton* Knopf(QWidget* parent, int left, int top, int width, int height,
                    const QString& caption, const QString& hint) {
    auto* knopf = new TSpeedButton(parent);
    knopf->setGeometry(left, top, width, height);
    knopf->setText(caption);
    knopf->SetHint(hint);
    return knopf;
}

TLabel* Beschriftung(QWidget* parent, int left, int top, int width, int height,
                     const QString& caption, bool autoGroesse) {
    auto* label = new TLabel(parent, autoGroesse);
    label->setGeometry(left, top, width, height);
    label->SetCaption(caption);
    return label;
}
