#include "ui/widgets/TPanel.h"

TPanel::TPanel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    // Drawn in the button face colour over whatever lies beneath it.
    setAutoFillBackground(true);
}
