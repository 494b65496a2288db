#include "ui/main/Unit1Tastatur.h"

#include "ui/main/Unit1.h"
#include "ui/widgets/Tastenkuerzel.h"
#include "ui/zugang/Durchsage.h"
#include "ui/zugang/Fokusfuehrung.h"

void TastaturEinrichten(TForm1& form) {
    KnopfKuerzel(form.SpeedButton1, Qt::Key_F7);
    KnopfKuerzel(form.SpeedButton2, Qt::Key_F8);
    KnopfKuerzel(form.SpeedButton4, Qt::Key_F2);
    KnopfKuerzel(form.SpeedButton7, Qt::Key_F3);
    // "T" by its key opens the test dates with the first one chosen; a screen
    // reader is told which menu opened, then the date chosen, and the arrows
    // go on from there.
    QMenu* testdaten = form.PopupMenu1;
    TSpeedButton* t = form.SpeedButton8;
    Kuerzel(t, Qt::Key_F4, [t, testdaten] {
        t->click();
        if (testdaten->isVisible()) Durchsagen(QStringLiteral("Menü Testdaten"));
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
    KnopfKuerzel(form.SpeedButton5, Qt::Key_F5);
    KnopfKuerzel(form.SpeedButton6, Qt::Key_F6);
    KnopfKuerzel(form.SpeedButton3, Qt::Key_F9);
    KnopfKuerzel(form.SpeedButton9, Qt::Key_F12);
    // The grid's context menu "Heute" is the button's command.
    TasteVermerken(form.Heute1, Qt::Key_F5);
    // The test dates of the "T" menu, while "T" itself could be clicked.
    int nummer = 1;
    for (QAction* test : {form.Test1, form.Test2, form.Test3}) {
        const QKeySequence taste(Qt::CTRL | (Qt::Key_0 + nummer++));
        Kuerzel(form.SpeedButton8, taste, [test] { test->trigger(); });
        TasteVermerken(test, taste);
    }
    MenueGibtTastenZurueck(*form.PopupMenu1, form, Qt::Key_F4);
    SchalterKuerzel(*form.UpDown1);
    MenueKuerzel(form, *form.MainMenu1);
    TForm1* fenster = &form;
    Kuerzel(&form, Qt::Key_F1, [fenster] { fenster->TastenuebersichtZeigen(); });
    // Tab reaches only what the window shows: the compact form's fields below
    // its cut and the field beyond its width are no stops.
    SichtbarenFokusHalten(form, *form.Calendar1);
}

QString Tastenuebersicht(const TForm1& /*form*/) {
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
        "Strg+-, Strg++: einen Tag zurück, einen Tag vor\n"
        "F9: Einstellung öffnen oder schließen\n"
        "F10: das Menü\n"
        "F12: den Jahreskalender zeigen oder verbergen\n"
        "Tab: zum nächsten Feld\n"
        "Im Kalender: Pfeiltasten, Pos1, Ende, Bild auf, Bild ab, auch mit Strg");
}
