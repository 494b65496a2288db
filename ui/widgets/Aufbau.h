// The windows' labels and speed buttons, placed at their layout position and
// size: the two kinds both windows build many of.
#pragma once

#include <QString>

#include "ui/widgets/TLabel.h"
#include "ui/widgets/TSpeedButton.h"

class QWidget;

// A speed button with its caption and hint (no hint when empty).
TSpeedButton* Knopf(QWidget* parent, int left, int top, int width, int height,
                    const QString& caption, const QString& hint = QString());

// A label with its caption; it sizes itself to its text unless autoGroesse is false.
TLabel* Beschriftung(QWidget* parent, int left, int top, int width, int height,
                     const QString& caption, bool autoGroesse = true);
