// The year calendar window: a multi-month calendar that moves the main window
// to a clicked date, a size panel and a day stepper.
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <string>

#include "settings/Fenstereinstellungen.h"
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

class TForm2 : public TForm, public TJahresfensterZugang {
    Q_OBJECT
public:
    explicit TForm2(TMeldung meldungsanzeige);

    TMonthCalendar* MonthCalendar1;
    TPanel* Panel1;
    TGroupBox* GroupBox2;
    TLabel* Label3;
    TLabel* Label4;
    TSpeedButton* SpeedButton1;
    TSpeedButton* SpeedButton2;
    TSpinEdit* SpinEdit1;
    TSpinEdit* SpinEdit2;
    TGroupBox* GroupBox1;
    TLabel* Label1;
    TButton* Button1;
    TEdit* Edit2;
    TUpDown* UpDown1;
    QMenuBar* MainMenu1;
    QMenu* Datei1;
    QAction* Beenden1;
    QMenu* Bearbeiten1;
    QAction* Kalendergre1;
    QMenu* Hilfe1;
    QAction* Info1;
    QMenu* PopupMenu1;
    QAction* Heute1;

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

    // What the main window reaches of this one.
    TForm& Fenster() override { return *this; }
    TMonthCalendar& Kalender() override { return *MonthCalendar1; }
    TLabel& DatumsLabel() override { return *Label1; }

    QString Heute() const { return HeuteText; }

    // The file that keeps the window's place, size and size fields (data2.ini
    // beside the program), asked for at the load and at the save.
    std::function<std::string()> EinstellungsDatei;

private:
    TJahresfensterBindung Bindung();

    QString HeuteText;
    TMeldung Meldungsanzeige;
};

// Places the panel by the window's outer size: W - N(W / 2) - N(PW / 2) from
// the left, H - N(H / 1.9) - N(PH / 1.9) from the top, N rounding half to even.
void PanelZentrieren(TPanel* panel);

// The title's fixed start, ten blanks included.
inline const QString JahresTitel = QStringLiteral("Jahres-Kalender          Heute: ");
