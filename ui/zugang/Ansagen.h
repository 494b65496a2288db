// Announcements that a screen reader speaks wherever the keyboard focus is:
// the result of a command (a new date, the window expanded) while the user
// stays in the field or on the button where they were. Qt 6.4 has no
// announcement event; Orca speaks a notification that becomes showing, and
// one inside a status bar without its role name, so an announcement is such
// a notification in the active window, renamed and shown.
#pragma once

#include <QString>

// Spoken once when control is back in the event loop; the texts one action
// gives are gathered, the same text only once.
void Ansagen(const QString& text);

// A text the reader speaks anyway, with the focus on the object that shows it
// (the selected cell of a grid that has the focus): not announced again in
// the same pass.
void AnsageDurchFokus(const QString& text);
