// The main window: the month grid, the selected day's labels, date entry and
// the difference message, in a compact and an expanded form.
#pragma once

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <string>
#include <string_view>

#include "settings/Fenstereinstellungen.h"
#include "ui/main/Jahresfenster.h"
#include "ui/widgets/Dialoge.h"
#include "ui/widgets/TCalendar.h"
#include "ui/widgets/TEdit.h"
#include "ui/widgets/TForm.h"
#include "ui/widgets/TGroupBox.h"
#include "ui/widgets/TImageList.h"
#include "ui/widgets/TLabel.h"
#include "ui/widgets/TSpeedButton.h"
#include "ui/widgets/TTimer.h"
#include "ui/widgets/TUpDown.h"

// A file dialog that no command opens; only its filter is kept.
struct TOpenDialog {
    QString Filter;
};

class TForm1 : public TForm {
    Q_OBJECT
public:
    explicit TForm1(TMeldung meldungsanzeige);

    TGroupBox* GroupBox1;         // the frame around all controls; caption: the long date
    TSpeedButton* SpeedButton1;   // "Monat zurück" (left triangle)
    TLabel* Label1;               // the month name
    TSpeedButton* SpeedButton2;   // "Monat vor" (right triangle)
    TLabel* Label2;               // the selected date, "d.mm.yyyy"
    TLabel* Label3;               // the week number and ". Woche"
    TSpeedButton* SpeedButton3;   // compact / expanded switch (arrow picture)
    TSpeedButton* SpeedButton4;   // "Zeigen"
    TSpeedButton* SpeedButton5;   // "Heute"
    TSpeedButton* SpeedButton6;   // "Beide Diff"
    TLabel* Label4;               // difference text: the first date (outside the window)
    TLabel* Label5;               // difference text: the second date (outside the window)
    TLabel* Label6;               // difference text: years (outside the window)
    TLabel* Label7;               // difference text: connecting words (outside the window)
    TLabel* Label8;               // difference text: months (outside the window)
    TLabel* Label9;               // difference text: weeks (outside the window)
    TLabel* Label10;              // difference text: days (outside the window)
    TSpeedButton* SpeedButton7;   // "H": today into Edit1, then shown
    TSpeedButton* SpeedButton8;   // "T": opens the test dates (PopupMenu1)
    TSpeedButton* SpeedButton9;   // shows or hides the year window (picture)
    TCalendar* Calendar1;         // the month grid
    TEdit* Edit1;                 // the date to show, first date of the difference
    TEdit* Edit4;                 // the day of the month beside the day stepper
    TUpDown* UpDown1;             // the day stepper, "Tage vor oder zurück"
    TEdit* Edit2;                 // the second date of the difference (today at start)
    TEdit* Edit3;                 // without a role, outside the window
    QMenuBar* MainMenu1;          // the menu bar
    QMenu* Datei1;                // "Datei"
    QAction* Beenden1;            // "Datei" → "Beenden"
    QMenu* Bearbeiten1;           // "Bearbeiten"
    QAction* KalenderInfo1;       // "Bearbeiten" → "Kalender Info"
    QMenu* Hilfe1;                // "Hilfe"
    TImageList ImageList1;        // the pictures of SpeedButton3
    QMenu* PopupMenu1;            // the test dates, opened from "T"
    QAction* Test1;               // "Test1"
    QAction* Test2;               // "Test2"
    QAction* Test3;               // "Test3"
    TTimer* Timer1;               // 50 ms, one-shot: enables "Beide Diff"
    TOpenDialog OpenDialog1;      // no command opens it
    QMenu* PopupMenu2;            // the month grid's context menu
    QAction* Heute1;              // PopupMenu2 → "Heute"
    QAction* Info1;               // "Hilfe" → "Info"
    QMenu* Feiertage1;            // "Bearbeiten" → "Feiertage": the choice of holidays
    QAction* KeineFeiertage1;     // "Keine Feiertage", then one item per choice
    QActionGroup* Feiertagswahl;  // the items of Feiertage1, one checked
    TLabel* Feiertagsname;        // the selected day's holiday, hidden when none

    // Event handlers.
    void FormCreate();
    void FormShow();
    void FormClose();
    void Calendar1Change();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void UpDown1Click(TUDBtnType button);
    void Edit1Change();
    void Edit1KeyPress(QChar& key);
    void Timer1Timer();
    void Beenden1Click();
    void KalenderInfo1Click();
    void Info1Click();
    void Test1Click();
    void Test2Click();
    void Test3Click();
    void Heute1Click();
    void Feiertage1Click(QAction* eintrag);
    // F1: the window's keys in a message.
    void TastenuebersichtZeigen();

    bool IstEingeklappt() const { return Eingeklappt; }

    // The choice of holidays: its code ("" for none), as data1.ini keeps it.
    std::string FeiertagsCode() const;
    // Checks the choice's item (an unknown code: "Keine Feiertage") and marks
    // its holidays in both calendars at once.
    void FeiertageWaehlen(std::string_view code);

    // Writes a date text into Edit1 and shows it as "Zeigen" does: the step of
    // "H", the test dates and a date click in the year window.
    void DatumZeigen(const QString& text);

    // The file that keeps the window's place (data1.ini beside the program),
    // asked for at the load and at the save.
    std::function<std::string()> EinstellungsDatei;

private:
    // A key for every command (Unit1Tastatur.cpp) and the names screen readers
    // read (Unit1Ansagetexte.cpp), set up once the controls are there.
    void TastaturEinrichten();
    void AnsagetexteSetzen();
    void DiffBerechnen();
    // The menu of the choices of holidays under "Bearbeiten".
    void FeiertageEinrichten();
    // The selected day's holiday into Feiertagsname.
    void FeiertagZeigen();
    // data1.ini's [Feiertage] Land: the choice's code.
    TFeiertagsBindung FeiertagsBindung();
    // Moves the grid to the date by day 1, year, month, day; each change raises
    // the grid's change event.
    void KalenderAufDatum(TDate datum);

    bool Eingeklappt = false;
    TMeldung Meldungsanzeige;
    bool schliessenFehlgeschlagen_ = false;  // a close failed to save data1.ini
    // The difference message's line of working days, from its last complete
    // computation under a choice; empty before.
    QString arbeitstage_;
};

// Opens the button's context menu at its point (2, 2).
void PopupZeigen(TSpeedButton* button);

// The two windows, set before each one's creation steps run. Form2 is null
// until the year window exists.
extern TForm1* Form1;
extern TJahresfensterSicht* Form2;
