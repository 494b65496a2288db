// What screen readers see of buttons and menu items: their names, a press as
// by a click, and the key that runs their command (the AT-SPI key binding,
// which Orca speaks after the name: "Monat zurück, F7").
#pragma once

class QAbstractButton;
class QAccessibleInterface;
class QAction;
class QMenu;
class QMenuBar;
class QKeySequence;
class QString;
class TSpeedButton;

QAccessibleInterface* SpeedButtonZugang(TSpeedButton* knopf);

// A button of a kind that can have a key (a stepper's arrow, a TButton such
// as "Heute" in the year window's panel); null for others, which keep Qt's
// interface.
QAccessibleInterface* KnopfZugang(QAbstractButton* knopf);

// An item of a menu; null for an action in no menu (a menu bar's own item).
QAccessibleInterface* MenuepunktZugang(QAction* aktion);

// While the popup menu is open with an item chosen, a reader's focus stays on
// that item: the menu's own window becomes the focus window after the item
// was chosen, which a reader hears as a window and moves its focus to.
void MenuepunktFokusHalten(QMenu& menue);

// While a menu of the bar is open, a reader's focus stays on its chosen item
// (or on the bar's, before one is chosen), also when the keys move from one
// menu to the next.
void MenueleisteFokusHalten(QMenuBar& leiste);

// A key as AT-SPI names keys ("F7", "<Control>minus").
QString AtspiTaste(const QKeySequence& taste);
