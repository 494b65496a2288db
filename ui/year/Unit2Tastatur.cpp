// The year window without a mouse: keys for "Heute", the stepper and the size
// panel's buttons, and F10 for the menu (then Right, Return: the size panel).
// The calendar itself takes Return and Space as a click on the selected day.

#include "ui/widgets/Tastenkuerzel.h"
#include "ui/year/Unit2.h"
#include "ui/zugang/Fokusfuehrung.h"

void TForm2::TastaturEinrichten() {
    // "Heute" as the calendar's context menu has it, with or without the panel.
    QAction* heute = Heute1;
    Kuerzel(this, Qt::Key_F5, [heute] { heute->trigger(); });
    TasteVermerken(Heute1, Qt::Key_F5);
    TasteVermerken(Button1, Qt::Key_F5);
    // The panel's controls, while the panel is shown.
    SchalterKuerzel(*UpDown1);
    KnopfKuerzel(SpeedButton1, Qt::Key_F6);
    KnopfKuerzel(SpeedButton2, Qt::Key_Escape);
    // Printing, as in the desktop's other programs.
    QAction* drucken = Drucken1;
    Kuerzel(this, QKeySequence(Qt::CTRL | Qt::Key_P), [drucken] { drucken->trigger(); });
    TasteVermerken(Drucken1, QKeySequence(Qt::CTRL | Qt::Key_P));
    MenueKuerzel(*this, *MainMenu1);
    Kuerzel(this, Qt::Key_F1, [this] { TastenuebersichtZeigen(); });
    // The panel's controls only while some of the panel can be seen.
    SichtbarenFokusHalten(*this, *MonthCalendar1);
}

namespace {

// The window's keys as F1 shows them.
QString Tastenuebersicht() {
    return QStringLiteral(
        "Tasten im Jahreskalender\n"
        "F1: diese Übersicht\n"
        "F5: Heute\n"
        "F10: das Menü (Datei: Drucken…, Als PDF speichern…, Beenden)\n"
        "F10, Pfeil rechts, Eingabe: Bearbeiten, Kalendergröße (die Kalendergröße öffnen)\n"
        "Strg+P: Drucken…, mit Vorschau\n"
        "Eingabe, Leertaste: den gewählten Tag im Hauptfenster zeigen\n"
        "Im Kalender: Pfeiltasten, Pos1, Ende, Bild auf, Bild ab, auch mit Strg\n"
        "Im Kalender: Menütaste oder Umschalt+F10: das Kontextmenü (Heute)\n"
        "Bei offener Kalendergröße:\n"
        "Tab: zum nächsten Feld (Weit:, Hoch:, Heute, Tageszähler)\n"
        "F6: Grundeinstellung\n"
        "Esc: Beenden, die Kalendergröße schließen\n"
        "Strg+-: einen Tag zurück\n"
        "Strg++, Strg+=: einen Tag vor\n"
        "In Weit: und Hoch:: Pfeil auf/ab um 1, Bild auf/ab um 10");
}

}  // namespace

void TForm2::TastenuebersichtZeigen() { Meldungsanzeige(Tastenuebersicht()); }
