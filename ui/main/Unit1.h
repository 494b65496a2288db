// The main window: the month grid, the selected day's labels, date entry and
// the difference message, in a compact and an expanded form.
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <string>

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

    TGroupBox* GroupBox1;
    TSpeedButton* SpeedButton1;
    TLabel* Label1;
    TSpeedButton* SpeedButton2;
    TLabel* Label2;
    TLabel* Label3;
    TSpeedButton* SpeedButton3;
    TSpeedButton* SpeedButton4;
    TSpeedButton* SpeedButton5;
    TSpeedButton* SpeedButton6;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label6;
    TLabel* Label7;
    TLabel* Label8;
    TLabel* Label9;
    TLabel* Label10;
    TSpeedButton* SpeedButton7;
    TSpeedButton* SpeedButton8;
    TSpeedButton* SpeedButton9;
    TCalendar* Calendar1;
    TEdit* Edit1;
    TEdit* Edit4;
    TUpDown* UpDown1;
    TEdit* Edit2;
    TEdit* Edit3;
    QMenuBar* MainMenu1;
    QMenu* Datei1;
    QAction* Beenden1;
    QMenu* Bearbeiten1;
    QAction* KalenderInfo1;
    QMenu* Hilfe1;
    TImageList ImageList1;
    QMenu* PopupMenu1;
    QAction* Test1;
    QAction* Test2;
    QAction* Test3;
    TTimer* Timer1;
    TOpenDialog OpenDialog1;
    QMenu* PopupMenu2;
    QAction* Heute1;
    QAction* Info1;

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

    bool IstEingeklappt() const { return Eingeklappt; }

    // Writes a date text into Edit1 and shows it as "Zeigen" does: the step of
    // "H", the test dates and a date click in the year window.
    void DatumZeigen(const QString& text);

    // The file that keeps the window's place (data1.ini beside the program),
    // asked for at the load and at the save.
    std::function<std::string()> EinstellungsDatei;

private:
    void DiffBerechnen();
    // Moves the grid to the date by day 1, year, month, day; each change raises
    // the grid's change event.
    void KalenderAufDatum(TDate datum);

    bool Eingeklappt = false;
    TMeldung Meldungsanzeige;
};

// Opens the button's context menu at its point (2, 2).
void PopupZeigen(TSpeedButton* button);

// The two windows, set before each one's creation steps run. Form2 is null
// until the year window exists.
extern TForm1* Form1;
extern TJahresfensterZugang* Form2;
