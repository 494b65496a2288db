// What the main window reaches of the year window: "Heute" moves its calendar
// and date label, and the year-window button shows and hides it. The year
// window implements it; the main window knows nothing else of it.
#pragma once

class TForm;
class TLabel;
class TMonthCalendar;

class TJahresfensterSicht {
public:
    virtual TForm& Fenster() = 0;
    virtual TMonthCalendar& Kalender() = 0;
    virtual TLabel& DatumsLabel() = 0;

protected:
    ~TJahresfensterSicht() = default;
};
