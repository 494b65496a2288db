// The year calendar window: a multi-month calendar that moves the main window
// to a clicked date, a size panel and a day stepper.
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <string>

#include "settings/Fenstereinstellungen.h"
#include "ui/druck/Jahresblatt.h"
#include "ui/main/Jahresfenster.h"
#include "ui/widgets/Dialoge.h"
#include "ui/widgets/TButton.h"
#include "ui/widgets/TEdit.h"
#include "ui/widgets/TForm.h"
#include "ui/widgets/TGroupBox.h"
#include "ui/widgets/TLabel.h"
#include "ui/widgets/TMonthCalendar.h"
#include "ui/widgets/TPanel.h"
#include "ui/widgets/TSpeedButton.h"
#include "ui/widgets/TSpinEdit.h"
#include "ui/widgets/TUpDown.h"

class TForm2 : public TForm, public TJahresfensterSicht {
    Q_OBJECT
public:
    explicit TForm2(TMeldung meldungsanzeige);

    TMonthCalendar* MonthCalendar1;  // the multi-month calendar, fills the window
    TPanel* Panel1;                  // the size panel, hidden until "Kalendergröße"
    TGroupBox* GroupBox2;            // "KalenderMaße"
    TLabel* Label3;                  // "Weit:"
    TLabel* Label4;                  // "Hoch:"
    TSpeedButton* SpeedButton1;      // "Grundeinstellung"
    TSpeedButton* SpeedButton2;      // "Beenden" (hides the size panel)
    TSpinEdit* SpinEdit1;            // the window's width
    TSpinEdit* SpinEdit2;            // the window's height
    TGroupBox* GroupBox1;            // "Kalender"
    TLabel* Label1;                  // the date of the day stepper
    TButton* Button1;                // "Heute"
    TEdit* Edit2;                    // "0", only displayed
    TUpDown* UpDown1;                // the day stepper, "Tage vor oder zurück"
    QMenuBar* MainMenu1;             // the menu bar
    QMenu* Datei1;                   // "Datei"
    QAction* Drucken1;               // "Datei" → "Drucken…"
    QAction* AlsPDFspeichern1;       // "Datei" → "Als PDF speichern…"
    QAction* Beenden1;               // "Datei" → "Beenden"
    QMenu* Bearbeiten1;              // "Bearbeiten"
    QAction* Kalendergre1;           // "Bearbeiten" → "Kalendergröße"
    QMenu* Hilfe1;                   // "Hilfe"
    QAction* Info1;                  // "Hilfe" → "Info"
    QMenu* PopupMenu1;               // the calendar's context menu
    QAction* Heute1;                 // PopupMenu1 → "Heute"

    // Event handlers.
    void MonthCalendar1Click();
    void Button1Click();
    void UpDown1Click(TUDBtnType button);
    void FormCreate();
    void FormClose();
    void SpinEdit1Change();
    void SpinEdit2Change();
    void Kalendergre1Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void Beenden1Click();
    void Info1Click();
    void Heute1Click();
    void Drucken1Click();
    void AlsPDFspeichern1Click();
    // F1: the window's keys in a message.
    void TastenuebersichtZeigen();

    // What the main window reaches of this one.
    TForm& Fenster() override { return *this; }
    TMonthCalendar& Kalender() override { return *MonthCalendar1; }
    TLabel& DatumsLabel() override { return *Label1; }

    QString Heute() const { return HeuteText; }
    // The choice of holidays the calendar marks, its code as data1.ini keeps
    // it ("" for none); the main window sets it.
    std::string FeiertagsCode() const { return std::string(MonthCalendar1->FeiertagsCode()); }

    // The file that keeps the window's place, size and size fields (data2.ini
    // beside the program), asked for at the load and at the save.
    std::function<std::string()> EinstellungsDatei;

private:
    // A key for every command (Unit2Tastatur.cpp) and the names screen readers
    // read (Unit2Ansagetexte.cpp), set up once the controls are there.
    void TastaturEinrichten();
    void AnsagetexteSetzen();
    TJahresfensterBindung Bindung();
    // The sheet of the selected date's year, with the holidays the calendar
    // marks (FeiertagsCode: the main window's choice).
    TJahresblatt Druckblatt() const;

    QString HeuteText;
    TMeldung Meldungsanzeige;
};

// Places the panel by the window's outer size: W - N(W / 2) - N(PW / 2) from
// the left, H - N(H / 1.9) - N(PH / 1.9) from the top, N rounding half to even.
void PanelZentrieren(TPanel* panel);

// The title's fixed start, ten blanks included.
inline const QString JahresTitel = QStringLiteral("Jahres-Kalender          Heute: ");
