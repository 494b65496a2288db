// An edit field for a whole number with two arrow buttons. Without limits: the
// arrows and the Up and Down keys step by 1, and every change of the text, typed
// or set, raises OnChange.
#pragma once

#include "ui/widgets/TEdit.h"

class QToolButton;

class TSpinEdit : public TEdit {
    Q_OBJECT
public:
    explicit TSpinEdit(QWidget* parent);

    // The text read as a whole number; 0 when it is none (empty, a lone sign,
    // beyond 32 bits).
    int Value() const;
    // Writes the number as text. The same text again raises nothing.
    void SetValue(int value);

    QToolButton* Pfeil(bool hoch) const { return hoch ? hoch_ : runter_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Schritt(int richtung);

    QToolButton* hoch_;
    QToolButton* runter_;
};
