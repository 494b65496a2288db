#include "ui/year/Unit2Tastatur.h"

#include "ui/widgets/Tastenkuerzel.h"
#include "ui/year/Unit2.h"
#include "ui/zugang/Fokusfuehrung.h"

void TastaturEinrichten(TForm2& form) {
    // "Heute" as the calendar's context menu has it, with or without the panel.
    QAction* heute = form.Heute1;
    Kuerzel(&form, Qt::Key_F5, [heute] { heute->trigger(); });
    // The panel's controls, while the panel is shown.
    SchalterKuerzel(*form.UpDown1);
    KnopfKuerzel(form.SpeedButton1, Qt::Key_F6);
    KnopfKuerzel(form.SpeedButton2, Qt::Key_Escape);
    MenueKuerzel(form, *form.MainMenu1);
    // The panel's controls only while some of the panel can be seen.
    SichtbarenFokusHalten(form, *form.MonthCalendar1);
}
