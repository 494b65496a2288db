#include "ui/main/Unit1Tastatur.h"

#include "ui/main/Unit1.h"
#include "ui/widgets/Tastenkuerzel.h"
#include "ui/zugang/Fokusfuehrung.h"

void TastaturEinrichten(TForm1& form) {
    KnopfKuerzel(form.SpeedButton1, Qt::Key_F7);
    KnopfKuerzel(form.SpeedButton2, Qt::Key_F8);
    KnopfKuerzel(form.SpeedButton4, Qt::Key_F2);
    KnopfKuerzel(form.SpeedButton7, Qt::Key_F3);
    KnopfKuerzel(form.SpeedButton8, Qt::Key_F4);
    KnopfKuerzel(form.SpeedButton5, Qt::Key_F5);
    KnopfKuerzel(form.SpeedButton6, Qt::Key_F6);
    KnopfKuerzel(form.SpeedButton3, Qt::Key_F9);
    KnopfKuerzel(form.SpeedButton9, Qt::Key_F12);
    // The test dates of the "T" menu, while "T" itself could be clicked.
    int nummer = 1;
    for (QAction* test : {form.Test1, form.Test2, form.Test3}) {
        Kuerzel(form.SpeedButton8, QKeySequence(Qt::CTRL | (Qt::Key_0 + nummer++)),
                [test] { test->trigger(); });
    }
    SchalterKuerzel(*form.UpDown1);
    MenueKuerzel(form, *form.MainMenu1);
    // Tab reaches only what the window shows: the compact form's fields below
    // its cut and the field beyond its width are no stops.
    SichtbarenFokusHalten(form, *form.Calendar1);
}
