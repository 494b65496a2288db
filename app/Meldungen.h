// The program's one message dialog and its one error display.
#pragma once

#include <QString>
#include <exception>

inline const QString AnwendungsTitel = QStringLiteral("Tagora4.0");

// Modal, captioned with the application title, no icon, one "OK" button.
void MeldungZeigen(const QString& text);

// The text an error box shows for a message: a "." is added when the last
// character's code lies above that of ".".
QString FehlerText(const QString& meldung);

// The error box for an error that no handler caught.
void FehlerZeigen(const std::exception& fehler);
void FehlerZeigen(const QString& meldung);
