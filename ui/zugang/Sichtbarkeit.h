// What a window shows of a control.
#pragma once

class QWidget;

// True when no pixel of the widget lies inside its window's area: it is shown
// but clipped away, like the main window's controls beyond its width.
bool AusserhalbDesFensters(const QWidget* widget);
