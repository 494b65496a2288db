// The main window without a mouse: a key for every command. The keys leave
// the grid's keys and Edit1's key filter alone: function keys and Ctrl with a
// digit, "+" or "-" never reach Edit1's filter (it sees typed characters, Alt
// and AltGr ones included, and Ctrl+letter as control characters), and the
// grid uses none of them.

#include "ui/main/Unit1.h"
#include "ui/widgets/Tastenkuerzel.h"
#include "ui/zugang/Ansagen.h"
#include "ui/zugang/Fokusfuehrung.h"

void TForm1::TastaturEinrichten() {
    KnopfKuerzel(SpeedButton1, Qt::Key_F7);
    KnopfKuerzel(SpeedButton2, Qt::Key_F8);
    KnopfKuerzel(SpeedButton4, Qt::Key_F2);
    KnopfKuerzel(SpeedButton7, Qt::Key_F3);
    // "T" by its key opens the test dates with the first one chosen; a screen
    // reader is told which menu opened, then the date chosen, and the arrows
    // go on from there.
    QMenu* testdaten = PopupMenu1;
    TSpeedButton* t = SpeedButton8;
    Kuerzel(t, Qt::Key_F4, [t, testdaten] {
        t->click();
        if (testdaten->isVisible()) Ansagen(QStringLiteral("Menü Testdaten"));
        // Once the menu has the keyboard: chosen before, the reader would
        // hear the window take it back after the date.
        QMetaObject::invokeMethod(
            testdaten,
            [testdaten] {
                if (testdaten->isVisible()) {
                    testdaten->setActiveAction(testdaten->actions().value(0));
                }
            },
            Qt::QueuedConnection);
    });
    TasteVermerken(t, Qt::Key_F4);
    KnopfKuerzel(SpeedButton5, Qt::Key_F5);
    KnopfKuerzel(SpeedButton6, Qt::Key_F6);
    KnopfKuerzel(SpeedButton3, Qt::Key_F9);
    KnopfKuerzel(SpeedButton9, Qt::Key_F12);
    // The grid's context menu "Heute" is the button's command.
    TasteVermerken(Heute1, Qt::Key_F5);
    // The test dates of the "T" menu, while "T" itself could be clicked.
    int nummer = 1;
    for (QAction* test : {Test1, Test2, Test3}) {
        const QKeySequence taste(Qt::CTRL | (Qt::Key_0 + nummer++));
        Kuerzel(SpeedButton8, taste, [test] { test->trigger(); });
        TasteVermerken(test, taste);
    }
    MenueGibtTastenZurueck(*PopupMenu1, *this, Qt::Key_F4);
    SchalterKuerzel(*UpDown1);
    MenueKuerzel(*this, *MainMenu1);
    Kuerzel(this, Qt::Key_F1, [this] { TastenuebersichtZeigen(); });
    // Tab reaches only what the window shows: the compact form's fields below
    // its cut and the field beyond its width are no stops.
    SichtbarenFokusHalten(*this, *Calendar1);
}

namespace {

// The window's keys as F1 shows them.
QString Tastenuebersicht() {
    return QStringLiteral(
        "Tasten im Kalender\n"
        "F1: diese Übersicht\n"
        "F2: Zeigen, das Datum aus dem Feld\n"
        "F3: H, das heutige Datum ins Feld und gezeigt\n"
        "F4: T, das Menü der Testdaten\n"
        "Strg+1, Strg+2, Strg+3: Test1, Test2, Test3\n"
        "F5: Heute\n"
        "F6: Beide Diff\n"
        "F7, F8: Monat zurück, Monat vor\n"
        "Strg+-: einen Tag zurück\n"
        "Strg++, Strg+=: einen Tag vor\n"
        "F9: Einstellung öffnen oder schließen\n"
        "F10: das Menü\n"
        "F10, Pfeil rechts, F: Bearbeiten, Feiertage (die Feiertage eines Landes zeigen)\n"
        "F12: den Jahreskalender zeigen oder verbergen\n"
        "Tab: zum nächsten Feld\n"
        "Im Kalender: Pfeiltasten, Pos1, Ende, Bild auf, Bild ab, auch mit Strg\n"
        "Im Kalender: Menütaste oder Umschalt+F10: das Kontextmenü (Heute)");
}

}  // namespace

void TForm1::TastenuebersichtZeigen() { Meldungsanzeige(Tastenuebersicht()); }
