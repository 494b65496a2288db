#include "ui/year/Unit2Tastatur.h"

#include "ui/widgets/Tastenkuerzel.h"
#include "ui/year/Unit2.h"
#include "ui/zugang/Fokusfuehrung.h"

void TastaturEinrichten(TForm2& form) {
    // "Heute" as the calendar's context menu has it, with or without the panel.
    QAction* heute = form.Heute1;
    Kuerzel(&form, Qt::Key_F5, [heute] { heute->trigger(); });
    TasteVermerken(form.Heute1, Qt::Key_F5);
    TasteVermerken(form.Button1, Qt::Key_F5);
    // The panel's controls, while the panel is shown.
    SchalterKuerzel(*form.UpDown1);
    KnopfKuerzel(form.SpeedButton1, Qt::Key_F6);
    KnopfKuerzel(form.SpeedButton2, Qt::Key_Escape);
    MenueKuerzel(form, *form.MainMenu1);
    TForm2* fenster = &form;
    Kuerzel(&form, Qt::Key_F1, [fenster] { fenster->TastenuebersichtZeigen(); });
    // The panel's controls only while some of the panel can be seen.
    SichtbarenFokusHalten(form, *form.MonthCalendar1);
}

QString Tastenuebersicht(const TForm2& /*form*/) {
    return QStringLiteral(
        "Tasten im Jahreskalender\n"
        "F1: diese Übersicht\n"
        "F5: Heute\n"
        "Eingabe, Leertaste: den gewählten Tag im Hauptfenster zeigen\n"
        "Im Kalender: Pfeiltasten, Pos1, Ende, Bild auf, Bild ab, auch mit Strg\n"
        "Bei offener Kalendergröße:\n"
        "F6: Grundeinstellung\n"
        "Esc: Beenden, die Kalendergröße schließen\n"
        "Strg+-, Strg++: einen Tag zurück, einen Tag vor\n"
        "F10: das Menü");
}
