#include "ui/year/Unit2.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

#include "dates/Datumskern.h"
#include "settings/Programmordner.h"
#include "ui/main/Fensterbindung.h"
#include "ui/main/Unit1.h"
#include "ui/widgets/Aufbau.h"
#include "ui/widgets/Bildschirmlage.h"
#include "ui/widgets/Ereignisse.h"
#include "ui/widgets/Texte.h"
#include "ui/zugang/Ansagen.h"

namespace {

QString TagesText(TDate datum) { return AusUtf8(DatumFormatieren("dd.mm.yyyy", datum)); }

TSpinEdit* Zahlfeld(QWidget* parent, int left, int top, int value) {
    auto* feld = new TSpinEdit(parent);
    feld->setGeometry(left, top, 50, 26);
    feld->SetValue(value);
    return feld;
}

// The whole number nearest to x; exactly halfway, the even one.
int Gerundet(double x) { return static_cast<int>(std::nearbyint(x)); }

}  // namespace

TForm2::TForm2(TMeldung meldungsanzeige)
    : TForm(/*festeGroesse=*/false),
      EinstellungsDatei([] { return EinstellungsPfade().Data2; }),
      Meldungsanzeige(std::move(meldungsanzeige)) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Jahres-Kalender"));

    MonthCalendar1 = new TMonthCalendar(ClientArea(), StandardSchrift(11));
    MonthCalendar1->SetWeekNumbers(true);
    // Its month titles take the highlight colour of the palette by default, and
    // so follow a change of the desktop's colours.
    auto* fuellen = new QVBoxLayout(ClientArea());  // the calendar fills the client area
    fuellen->setContentsMargins(0, 0, 0, 0);
    fuellen->addWidget(MonthCalendar1);

    Panel1 = new TPanel(ClientArea());
    Panel1->setGeometry(248, 80, 255, 153);
    Panel1->hide();

    GroupBox2 = new TGroupBox(QStringLiteral("KalenderMaße"), Panel1);
    GroupBox2->setGeometry(1, 1, 135, 151);
    Label3 = Beschriftung(GroupBox2, 15, 25, 30, 16, QStringLiteral("Weit:"));
    Label4 = Beschriftung(GroupBox2, 15, 53, 35, 16, QStringLiteral("Hoch:"));
    SpinEdit1 = Zahlfeld(GroupBox2, 60, 20, 300);
    SpinEdit2 = Zahlfeld(GroupBox2, 60, 50, 350);
    SpeedButton1 = Knopf(GroupBox2, 10, 85, 115, 22, QStringLiteral("Grundeinstellung"));
    SpeedButton2 = Knopf(GroupBox2, 10, 115, 115, 22, QStringLiteral("Beenden"));

    GroupBox1 = new TGroupBox(QStringLiteral("Kalender"), Panel1);
    GroupBox1->setGeometry(149, 1, 105, 151);
    Label1 = Beschriftung(GroupBox1, 16, 30, 41, 16, QStringLiteral("Label1"));
    Button1 = new TButton(GroupBox1);
    Button1->setGeometry(16, 60, 75, 25);
    Button1->setText(QStringLiteral("Heute"));
    Edit2 = new TEdit(GroupBox1);
    Edit2->setGeometry(16, 105, 25, 24);
    Edit2->setText(QStringLiteral("0"));
    UpDown1 = new TUpDown(GroupBox1);
    UpDown1->setGeometry(45, 105, 44, 20);
    UpDown1->Min = -1000;
    UpDown1->Max = 1000;
    UpDown1->Increment = 1;
    UpDown1->Wrap = false;
    UpDown1->SetPosition(1);
    UpDown1->setToolTip(QStringLiteral("Tage vor oder zurück"));

    // Tab order: the calendar, then the panel's fields and button.
    QWidget::setTabOrder(MonthCalendar1, SpinEdit1);
    QWidget::setTabOrder(SpinEdit1, SpinEdit2);
    QWidget::setTabOrder(SpinEdit2, Button1);
    QWidget::setTabOrder(Button1, Edit2);

    MainMenu1 = menuBar();
    Datei1 = MainMenu1->addMenu(QStringLiteral("Datei"));
    Drucken1 = Datei1->addAction(QStringLiteral("Drucken…"));
    AlsPDFspeichern1 = Datei1->addAction(QStringLiteral("Als PDF speichern…"));
    Datei1->addSeparator();
    Beenden1 = Datei1->addAction(QStringLiteral("Beenden"));
    Bearbeiten1 = MainMenu1->addMenu(QStringLiteral("Bearbeiten"));
    Kalendergre1 = Bearbeiten1->addAction(QStringLiteral("Kalendergröße"));
    Hilfe1 = MainMenu1->addMenu(QStringLiteral("Hilfe"));
    Info1 = Hilfe1->addAction(QStringLiteral("Info"));

    PopupMenu1 = new QMenu(this);
    Heute1 = PopupMenu1->addAction(QStringLiteral("Heute"));
    MonthCalendar1->PopupMenu = PopupMenu1;
    // The panel lies over the calendar; the selected day stays beside it.
    MonthCalendar1->Ueberdeckung = Panel1;

    Verschieben(189, 137);
    AussenGroesseSetzen(716, 376);

    OnClose = [this] { FormClose(); };
    MonthCalendar1->OnClick = [this] { MonthCalendar1Click(); };
    Button1->OnClick = [this] { Button1Click(); };
    UpDown1->OnClick = [this](TUDBtnType button) { UpDown1Click(button); };
    SpinEdit1->OnChange = [this] { SpinEdit1Change(); };
    SpinEdit2->OnChange = [this] { SpinEdit2Change(); };
    SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
    SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
    OnClickSetzen(Drucken1, [this] { Drucken1Click(); });
    OnClickSetzen(AlsPDFspeichern1, [this] { AlsPDFspeichern1Click(); });
    OnClickSetzen(Beenden1, [this] { Beenden1Click(); });
    OnClickSetzen(Kalendergre1, [this] { Kalendergre1Click(); });
    OnClickSetzen(Info1, [this] { Info1Click(); });
    OnClickSetzen(Heute1, [this] { Heute1Click(); });
    TastaturEinrichten();
    AnsagetexteSetzen();
}

void TForm2::FormCreate() {
    // The holidays chosen in the main window, which loaded them before.
    if (Form1 != nullptr) MonthCalendar1->SetFeiertage(Form1->FeiertagsCode());
    MonthCalendar1->SetDate(Jetzt());
    HeuteText = AusUtf8(DatumZuText(MonthCalendar1->Date()));
    setWindowTitle(JahresTitel + HeuteText);
    SpinEdit1Change();
    SpinEdit2Change();
    JahresfensterLaden(EinstellungsDatei(), Bindung(), EinstellungsMeldung(Meldungsanzeige));
}

void TForm2::FormClose() { JahresfensterSpeichern(EinstellungsDatei(), Bindung()); }

TJahresfensterBindung TForm2::Bindung() {
    return {
        FensterBindung(*this),
        [this] { return SpinEdit1->Value(); },
        [this] { return SpinEdit2->Value(); },
        [this](int wert) { SpinEdit1->SetValue(wert); },
        [this](int wert) { SpinEdit2->SetValue(wert); },
    };
}

void TForm2::MonthCalendar1Click() {
    const QString datum = TagesText(MonthCalendar1->Date());
    setWindowTitle(JahresTitel + HeuteText + QString(10, u' ') + QStringLiteral("Datum-Klick: ") +
                   datum);
    Label1->SetCaption(datum);
    Form1->DatumZeigen(datum);
}

void TForm2::Button1Click() { Form1->SpeedButton5Click(); }

void TForm2::Heute1Click() { Form1->SpeedButton5Click(); }

void TForm2::UpDown1Click(TUDBtnType button) {
    const TDate x = TextZuDatum(Label1->Caption().toStdString());
    Edit2->SetText(QString::number(UpDown1->Position()));
    Label1->SetCaption(AusUtf8(DatumZuText(button == TUDBtnType::btPrev ? x - 1 : x + 1)));
    MonthCalendar1->SetDate(TextZuDatum(Label1->Caption().toStdString()));
}

void TForm2::SpinEdit1Change() { SetWidth(SpinEdit1->Value()); }

void TForm2::SpinEdit2Change() { SetHeight(SpinEdit2->Value()); }

void TForm2::Kalendergre1Click() {
    Panel1->show();
    Panel1->raise();
    PanelZentrieren(Panel1);
    MonthCalendar1->AuswahlFreilegen();
    // Heard wherever the focus is: it stays on the calendar.
    Ansagen(QStringLiteral("Kalendergröße geöffnet"));
}

void TForm2::SpeedButton1Click() {
    SpinEdit1->SetValue(726);
    SpinEdit2->SetValue(510);
    const QScreen* schirm = QGuiApplication::primaryScreen();
    const QRect desktop = schirm != nullptr ? schirm->virtualGeometry() : QRect();
    const QPoint ecke = AufDesktopZentriert(QSize(Width(), Height()), desktop);
    Verschieben(ecke.x(), ecke.y());
    Ansagen(QStringLiteral("Grundeinstellung, %1 mal %2")
                .arg(SpinEdit1->Value())
                .arg(SpinEdit2->Value()));
}

void TForm2::SpeedButton2Click() {
    Panel1->hide();
    Ansagen(QStringLiteral("Kalendergröße geschlossen"));
}

void TForm2::Beenden1Click() { close(); }

void TForm2::Info1Click() {
    Meldungsanzeige(
        QStringLiteral("Version: Jahres-Kalender\n"
                       "Fragen und Hinweise bitte an den Hersteller des Kalenders"));
}

void PanelZentrieren(TPanel* panel) {
    const auto* fenster = qobject_cast<const TForm*>(panel->window());
    if (fenster == nullptr) return;
    const double w = fenster->Width();
    const double h = fenster->Height();
    panel->move(static_cast<int>(w) - Gerundet(w / 2) - Gerundet(panel->width() / 2.0),
                static_cast<int>(h) - Gerundet(h / 1.9) - Gerundet(panel->height() / 1.9));
}
