// The keyboard focus only on what can be seen: a control that lies wholly
// outside its window's visible area (below the compact main window's cut,
// beyond its width, a panel pushed out of a small window) is no Tab stop and
// cannot keep the focus; a keyboard user would type into a field nobody sees.
#pragma once

class QWidget;

// Watches the window's Tab stops as they are now: each is a stop while some
// of it can be seen. When the control with the focus can no longer be seen
// (the window collapsed, a box closed, the focus set by a program), the
// focus goes to `ersatz`, the window's grid. The Tab order stays as it is.
// A control that its own keys moved out of sight (a size field whose number
// makes its window small) keeps the focus until a key goes elsewhere.
void SichtbarenFokusHalten(QWidget& fenster, QWidget& ersatz);
