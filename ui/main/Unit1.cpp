/*
 * The main calendar window: it builds its controls by hand at fixed pixel places in one group box,
 * wires each control's event to a member handler, and keeps the month grid, the labels and the
 * date fields in step. Calendar1Change is the hub: every move of the grid (month buttons, Zeigen,
 * Heute, the day stepper) ends there and refreshes the labels, the day field, the stepper and the
 * holiday name. The holiday choice lives in an exclusive action group whose checked item carries
 * the code as data. FormCreate loads the window's place and that choice from the settings file
 * through FensterBindung and FeiertagsBindung, and FormClose saves both back.
 */
#include "ui/main/Unit1.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "dates/Datumskern.h"
#include "dates/Feiertage.h"
#include "settings/Programmordner.h"
#include "ui/main/Bilder.h"
#include "ui/main/Fensterbindung.h"
#include "ui/widgets/Aufbau.h"
#include "ui/widgets/Bildschirmlage.h"
#include "ui/widgets/Ereignisse.h"
#include "ui/widgets/Farbwahl.h"
#include "ui/widgets/TMonthCalendar.h"
#include "ui/widgets/Texte.h"
#include "ui/zugang/Ansagen.h"
#include "ui/zugang/Sichtbarkeit.h"

// Form2 is checked for null before each use below (SpeedButton5Click, SpeedButton9Click,
// FeiertageWaehlen), so the main window works before the year window exists.
TForm1* Form1 = nullptr;
TJahresfensterSicht* Form2 = nullptr;

namespace {

// Characters of both date fields together when each holds a full "dd.mm.yyyy".
constexpr qsizetype BeideDatenVoll = 2 * 10;

// The whole number a field holds, as the desktop's StrToInt reads it.
int TextZuZahl(const QString& text) {
    bool ok = false;
    const int zahl = text.trimmed().toInt(&ok);
    // The text is trimmed first, so " 7 " gives 7, while "" or "7a" throws EConvertError with the
    // raw text quoted.
    if (!ok) throw EConvertError("'" + text.toStdString() + "' ist kein gültiger Integerwert");
    return zahl;
}

// A maxLaenge of 0 or less leaves the edit's own length limit untouched; Edit3 is made that way.
TEdit* Eingabe(QWidget* parent, int left, int top, int width, int height, const QString& text,
               int maxLaenge) {
    auto* edit = new TEdit(parent);
    edit->setGeometry(left, top, width, height);
    edit->setText(text);
    if (maxLaenge > 0) edit->setMaxLength(maxLaenge);
    return edit;
}

}  // namespace

// EinstellungsDatei holds a lambda, so the settings path is looked up each time load or save asks
// for it, not once at construction.
TForm1::TForm1(TMeldung meldungsanzeige)
    : TForm(/*festeGroesse=*/true),
      ImageList1(16, 16),
      EinstellungsDatei([] { return EinstellungsPfade().Data1; }),
      Meldungsanzeige(std::move(meldungsanzeige)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tagora4.0"));

    GroupBox1 = new TGroupBox(QStringLiteral("Kalender"), ClientArea());
    // The layout stretches GroupBox1 over the whole client area with no margin; all other controls
    // sit at absolute positions inside it.
    auto* fuellen = new QVBoxLayout(ClientArea());  // the frame fills the client area
    fuellen->setContentsMargins(0, 0, 0, 0);
    fuellen->addWidget(GroupBox1);
    QWidget* g = GroupBox1;

    SpeedButton1 = Knopf(g, 10, 225, 40, 20, QString(), QStringLiteral("Monat zurück"));
    SpeedButton1->SetGlyph(BildZeichnen(TBild::DreieckLinks));
    Label1 = Beschriftung(g, 55, 227, 90, 16, QStringLiteral("Label1"), false);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SpeedButton2 = Knopf(g, 150, 225, 40, 20, QString(), QStringLiteral("Monat vor"));
    SpeedButton2->SetGlyph(BildZeichnen(TBild::DreieckRechts));
    Label2 = Beschriftung(g, 130, 200, 41, 16, QStringLiteral("Label2"));
    Label3 = Beschriftung(g, 10, 200, 41, 16, QStringLiteral("Label3"));
    SpeedButton3 =
        Knopf(g, 100, 200, 20, 23, QString(), QStringLiteral("Kalender Einstellung öffnen"));
    SpeedButton3->SetGlyph(BildZeichnen(TBild::PfeilRunter));
    SpeedButton3->SetLayout(TSpeedButton::TButtonLayout::blGlyphBottom);
    SpeedButton4 =
        Knopf(g, 10, 290, 50, 20, QStringLiteral("Zeigen"), QStringLiteral("Neue Eingabe"));
    SpeedButton5 = Knopf(g, 140, 290, 50, 20, QStringLiteral("Heute"), QString());
    SpeedButton6 = Knopf(g, 105, 315, 85, 20, QStringLiteral("Beide Diff"),
                         QStringLiteral("Differenz zwischen Zeigen und Heute"));
    Label4 = Beschriftung(g, 236, 224, 41, 16, QStringLiteral("Label4"));
    Label5 = Beschriftung(g, 340, 224, 41, 16, QStringLiteral("Label5"));
    Label6 = Beschriftung(g, 236, 248, 41, 16, QStringLiteral("Label6"));
    Label7 = Beschriftung(g, 340, 248, 41, 16, QStringLiteral("Label7"));
    Label8 = Beschriftung(g, 236, 272, 41, 16, QStringLiteral("Label8"));
    Label9 = Beschriftung(g, 340, 272, 41, 16, QStringLiteral("Label9"));
    Label10 = Beschriftung(g, 332, 296, 48, 16, QStringLiteral("Label10"));
    SpeedButton7 = Knopf(g, 60, 290, 35, 20, QStringLiteral("H"), QStringLiteral("Heute Datum"));
    SpeedButton8 = Knopf(g, 106, 290, 35, 20, QStringLiteral("T"), QStringLiteral("Test Datum"));
    SpeedButton9 = Knopf(g, 80, 200, 20, 23, QString(), QStringLiteral("Jahres Kalender öffnen"));
    SpeedButton9->SetGlyph(BildZeichnen(TBild::DreieckeMitBalken));

    Calendar1 = new TCalendar(g);
    Calendar1->setGeometry(8, 20, 190, 170);
    Calendar1->SetStartOfWeek(1);
    Calendar1->UseCurrentDate = false;

    // Ten characters fit exactly one "dd.mm.yyyy" date; Timer1Timer relies on that limit for Edit1
    // and Edit2.
    Edit1 = Eingabe(g, 10, 263, 85, 24, QStringLiteral("30.05.1945"), 10);
    Edit4 = Eingabe(g, 10, 314, 40, 24, QStringLiteral("0"), 31);
    UpDown1 = new TUpDown(g);
    UpDown1->setGeometry(57, 315, 37, 20);
    // The range is 1 to 31 without wrapping; the position stays 1 until FormShow or
    // Calendar1Change reads it from Edit4.
    UpDown1->Min = 1;
    UpDown1->Max = 31;
    UpDown1->Increment = 1;
    UpDown1->Wrap = false;
    UpDown1->SetPosition(1);
    UpDown1->setToolTip(QStringLiteral("Tage vor oder zurück"));
    Edit2 = Eingabe(g, 106, 263, 85, 24, QStringLiteral("20.10.2023"), 10);
    Edit3 = Eingabe(g, 236, 296, 75, 24, QString(), 0);
    // In the free row under the month buttons: it pushes nothing aside, and
    // without a holiday it is hidden and the window as it always was. The
    // compact window shows only about 12 px of that row under a window
    // manager's caption (openbox), so the text is a size smaller to fit whole.
    Feiertagsname = Beschriftung(g, 10, 245, 180, 13, QString(), false);
    Feiertagsname->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont klein = Feiertagsname->font();
    klein.setPixelSize(11);
    Feiertagsname->setFont(klein);
    // The colour is given as a function of the label's palette rather than fixed, so it is derived
    // from the current window and text colours.
    Feiertagsname->Textfarbe = [](const QPalette& farben) {
        return FeiertagsText(farben.color(QPalette::Window), farben.color(QPalette::WindowText));
    };
    Feiertagsname->hide();

    MainMenu1 = menuBar();
    Datei1 = MainMenu1->addMenu(QStringLiteral("Datei"));
    Beenden1 = Datei1->addAction(QStringLiteral("Beenden"));
    Bearbeiten1 = MainMenu1->addMenu(QStringLiteral("Bearbeiten"));
    KalenderInfo1 = Bearbeiten1->addAction(QStringLiteral("Kalender Info"));
    Hilfe1 = MainMenu1->addMenu(QStringLiteral("Hilfe"));
    Info1 = Hilfe1->addAction(QStringLiteral("Info"));
    FeiertageEinrichten();

    // Pictures are added in ListenBilder order; SpeedButton3Click later finds one by Listenplatz,
    // which must match that order.
    for (TBild bild : ListenBilder) ImageList1.Add(BildZeichnen(bild));

    PopupMenu1 = new QMenu(this);
    Test1 = PopupMenu1->addAction(QStringLiteral("Test1"));
    Test2 = PopupMenu1->addAction(QStringLiteral("Test2"));
    Test3 = PopupMenu1->addAction(QStringLiteral("Test3"));
    // PopupZeigen opens this menu by sending SpeedButton8 a context-menu event.
    SpeedButton8->PopupMenu = PopupMenu1;

    Timer1 = new TTimer(this);
    // Edit1Change enables the timer and Timer1Timer disables it after one check, so Beide Diff is
    // re-judged about 50 ms after an edit.
    Timer1->SetInterval(50);

    OpenDialog1.Filter = QStringLiteral("exe Dateien *.exe|*.exe");

    PopupMenu2 = new QMenu(this);
    Heute1 = PopupMenu2->addAction(QStringLiteral("Heute"));
    Calendar1->PopupMenu = PopupMenu2;

    // Tab visits the grid and the four edit fields; buttons, labels and the
    // stepper never take the focus.
    for (QWidget* w : {static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Edit4),
                       static_cast<QWidget*>(Edit2), static_cast<QWidget*>(Edit3)}) {
        w->setFocusPolicy(Qt::StrongFocus);
    }
    // The frame itself takes no focus, so Tab moves only between the grid and the four fields in
    // the order set next.
    GroupBox1->setFocusPolicy(Qt::NoFocus);
    QWidget::setTabOrder(Calendar1, Edit1);
    QWidget::setTabOrder(Edit1, Edit4);
    QWidget::setTabOrder(Edit4, Edit2);
    QWidget::setTabOrder(Edit2, Edit3);

    Verschieben(183, 135);
    // Adding the menu bar's height keeps 349 px for the client area whatever height the menu bar's
    // font gives it.
    setFixedSize(412, 349 + MainMenu1->sizeHint().height());

    OnShow = [this] { FormShow(); };
    OnClose = [this] { FormClose(); };
    Calendar1->OnChange = [this] { Calendar1Change(); };
    SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
    SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
    SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
    SpeedButton4->OnClick = [this] { SpeedButton4Click(); };
    SpeedButton5->OnClick = [this] { SpeedButton5Click(); };
    SpeedButton6->OnClick = [this] { SpeedButton6Click(); };
    SpeedButton7->OnClick = [this] { SpeedButton7Click(); };
    SpeedButton8->OnClick = [this] { SpeedButton8Click(); };
    SpeedButton9->OnClick = [this] { SpeedButton9Click(); };
    UpDown1->OnClick = [this](TUDBtnType button) { UpDown1Click(button); };
    Edit1->OnChange = [this] { Edit1Change(); };
    Edit1->OnKeyPress = [this](QChar& key) { Edit1KeyPress(key); };
    Timer1->OnTimer = [this] { Timer1Timer(); };
    OnClickSetzen(Beenden1, [this] { Beenden1Click(); });
    OnClickSetzen(KalenderInfo1, [this] { KalenderInfo1Click(); });
    OnClickSetzen(Info1, [this] { Info1Click(); });
    OnClickSetzen(Test1, [this] { Test1Click(); });
    OnClickSetzen(Test2, [this] { Test2Click(); });
    OnClickSetzen(Test3, [this] { Test3Click(); });
    OnClickSetzen(Heute1, [this] { Heute1Click(); });
    TastaturEinrichten();
    AnsagetexteSetzen();
}

// Edit2 gets today's date before the first refresh, and the loaded holiday choice reaches the grid
// through FeiertagsBindung's setter. The last step runs SpeedButton3Click with Eingeklappt still
// false, so the window starts compact at 212 × 306 and Eingeklappt becomes true.
void TForm1::FormCreate() {
    Timer1->SetEnabled(true);
    Edit2->SetText(AusUtf8(DatumFormatieren("dd.mm.yyyy", HeutigesDatum())));
    Calendar1Change();
    HauptfensterLaden(EinstellungsDatei(), FensterBindung(*this),
                      EinstellungsMeldung(Meldungsanzeige), FeiertagsBindung());
    SpeedButton3Click();
}

// A getter and a setter for the load and save code; the setter goes through FeiertageWaehlen, so a
// loaded code also updates both calendars and the label.
TFeiertagsBindung TForm1::FeiertagsBindung() {
    return {[this] { return FeiertagsCode(); },
            [this](const std::string& code) { FeiertageWaehlen(code); }};
}

namespace {

// A menu item's name: its caption's letters, then "1".
QString Menuename(const QString& text) {
    // Only ASCII letters are kept: "Keine Feiertage" becomes "KeineFeiertage1", and spaces, digits
    // and letters such as "ä" are dropped.
    QString name;
    for (const QChar c : text) {
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) name += c;
    }
    return name + QLatin1Char('1');
}

}  // namespace

void TForm1::FeiertageEinrichten() {
    Feiertage1 = Bearbeiten1->addMenu(QStringLiteral("&Feiertage"));
    Feiertage1->menuAction()->setObjectName(QStringLiteral("Feiertage1"));
    Feiertagswahl = new QActionGroup(this);
    Feiertagswahl->setExclusive(true);
    // The '&' makes the text's first letter the mnemonic; the code is stored as the item's data,
    // and the exclusive group unchecks the others when one is checked.
    const auto eintrag = [this](const QString& text, std::string_view code) {
        // Each by its first letter; items that share one are visited in turn.
        QAction* a = Feiertage1->addAction(QLatin1Char('&') + text);
        a->setObjectName(Menuename(text));
        a->setCheckable(true);
        a->setData(AusUtf8(code));
        Feiertagswahl->addAction(a);
        OnClickSetzen(a, [this, a] { Feiertage1Click(a); });
        return a;
    };
    // Its data is the empty code, and it starts checked, so FeiertagsCode returns "" until a saved
    // choice is loaded.
    KeineFeiertage1 = eintrag(QStringLiteral("Keine Feiertage"), {});
    KeineFeiertage1->setChecked(true);
    for (const TFeiertagsWahl& wahl : FeiertagsWahlen()) eintrag(AusUtf8(wahl.Name), wahl.Code);
}

void TForm1::Feiertage1Click(QAction* eintrag) {
    FeiertageWaehlen(eintrag->data().toString().toStdString());
}

std::string TForm1::FeiertagsCode() const {
    const QAction* gewaehlt = Feiertagswahl->checkedAction();
    // With no checked item the code is "", the same as "Keine Feiertage".
    return gewaehlt != nullptr ? gewaehlt->data().toString().toStdString() : std::string();
}

void TForm1::FeiertageWaehlen(std::string_view code) {
    const TFeiertagsWahl* wahl = FeiertagsWahlZuCode(code);
    // An unknown code gives a null wahl and so an empty code, which equals the data of "Keine
    // Feiertage"; for example "xx" checks that item and clears the holidays in both calendars.
    const std::string_view gueltig = wahl != nullptr ? wahl->Code : std::string_view();
    for (QAction* a : Feiertagswahl->actions()) {
        if (a->data().toString().toStdString() == gueltig) a->setChecked(true);
    }
    Calendar1->SetFeiertage(gueltig);
    if (Form2 != nullptr) Form2->Kalender().SetFeiertage(gueltig);
    FeiertagZeigen();
}

void TForm1::FeiertagZeigen() {
    // An empty name means the shown day has no holiday; the label is then hidden and the row stays
    // free.
    const QString name = Calendar1->Feiertag(Calendar1->CalendarDate());
    Feiertagsname->SetCaption(name);
    Feiertagsname->setVisible(!name.isEmpty());
}

// The stepper follows whatever Edit4 holds; a text that is no whole number throws from TextZuZahl.
void TForm1::FormShow() { UpDown1->SetPosition(TextZuZahl(Edit4->text())); }

void TForm1::FormClose() {
    // A close that could not save shows the error and keeps the window open.
    // The next close tries once more and ends the program either way: a
    // failure that has passed (a lock let go) still saves the position, and
    // one that stays (a file or folder that cannot be written, a program
    // folder that cannot be found) never keeps the user from quitting; the
    // error is shown once more and the file stays as it was.
    const bool letzterVersuch = schliessenFehlgeschlagen_;
    try {
        HauptfensterUndFeiertageSpeichern(EinstellungsDatei(), FensterBindung(*this),
                                          FeiertagsBindung());
    } catch (...) {
        schliessenFehlgeschlagen_ = true;
        if (!letzterVersuch) throw;
        HandlerAusfuehren([fehler = std::current_exception()] { std::rethrow_exception(fehler); });
    }
}

void TForm1::Calendar1Change() {
    const TDate datum = Calendar1->CalendarDate();
    Label1->SetCaption(AusUtf8(DatumFormatieren("mmmm", datum)));
    Label2->SetCaption(AusUtf8(DatumFormatieren("d.mm.yyyy", datum)));
    GroupBox1->setTitle(AusUtf8(DatumFormatieren("dddd, d. mmmm yyyy", datum)));
    // "d" writes the day without a leading zero, e.g. "5", which is read back as 5 for the stepper
    // on the next line.
    Edit4->SetText(AusUtf8(DatumFormatieren("d", datum)));
    UpDown1->SetPosition(TextZuZahl(Edit4->text()));
    Label3->SetCaption(QString::number(Kalenderwoche(datum)) + QStringLiteral(". Woche"));
    FeiertagZeigen();
}

void TForm1::SpeedButton1Click() { Calendar1->PrevMonth(); }

void TForm1::SpeedButton2Click() { Calendar1->NextMonth(); }

void TForm1::SpeedButton3Click() {
    if (Eingeklappt) {
        // Expanding sets only the height; the width stays at 212 from the compact form, so the
        // controls from x 236 on stay outside the window.
        SetHeight(398);
        SpeedButton3->SetGlyph(ImageList1.GetBitmap(Listenplatz(TBild::PfeilHoch)));
        SpeedButton3->SetHint(QStringLiteral("Einstellung schließen"));
    } else {
        SetWidth(212);
        SetHeight(306);
        SpeedButton3->SetGlyph(ImageList1.GetBitmap(Listenplatz(TBild::PfeilRunter)));
        SpeedButton3->SetHint(QStringLiteral("Einstellung öffnen"));
    }
    // The flag flips after the resize, and the announcement reports the new state.
    Eingeklappt = !Eingeklappt;
    Ansagen(Eingeklappt ? QStringLiteral("Einstellung geschlossen")
                        : QStringLiteral("Einstellung geöffnet"));
}

void TForm1::KalenderAufDatum(TDate datum) {
    std::uint16_t jahr = 0;
    std::uint16_t monat = 0;
    std::uint16_t tag = 0;
    DatumDecodieren(datum, jahr, monat, tag);
    // Day 1 first: every date on the way then exists.
    Calendar1->SetDay(1);
    // For example, with the grid on 31 March and the target 15 February, setting the month first
    // would ask for 31 February; from day 1 every step is a real date.
    Calendar1->SetYear(jahr);
    Calendar1->SetMonth(monat);
    Calendar1->SetDay(tag);
}

// Any exception TextZuDatum raises on text that is no date passes to the caller of this handler.
void TForm1::SpeedButton4Click() { KalenderAufDatum(TextZuDatum(Edit1->text().toStdString())); }

void TForm1::SpeedButton5Click() {
    KalenderAufDatum(Jetzt());
    Edit2->SetText(AusUtf8(DatumFormatieren("dd.mm.yyyy", HeutigesDatum())));
    // Without a year window only the main grid and Edit2 move to today.
    if (Form2 == nullptr) return;
    Form2->Kalender().SetDate(Jetzt());
    Form2->DatumsLabel().SetCaption(AusUtf8(DatumZuText(Form2->Kalender().Date())));
}

void TForm1::SpeedButton6Click() {
    DiffBerechnen();
    // Labels 4 and 5 form the heading and a blank line separates them from the figures; the labels
    // lie outside the window and serve as the message's text.
    const QChar lf(u'\n');
    QString text = Label4->Caption() + lf + Label5->Caption() + lf + lf + Label6->Caption() + lf +
                   Label7->Caption() + lf + Label8->Caption() + lf + Label9->Caption() + lf +
                   Label10->Caption();
    // Under a choice of holidays, the working days as one more line.
    if (!FeiertagsCode().empty() && !arbeitstage_.isEmpty()) text += lf + arbeitstage_;
    Meldungsanzeige(text);
}

void TForm1::SpeedButton7Click() {
    DatumZeigen(AusUtf8(DatumFormatieren("dd.mm.yyyy", HeutigesDatum())));
}

void TForm1::DatumZeigen(const QString& text) {
    // Edit1's change starts Timer1, and SpeedButton4Click moves the grid, so both buttons and
    // labels follow one call.
    Edit1->SetText(text);
    SpeedButton4Click();
}

void TForm1::SpeedButton8Click() { PopupZeigen(SpeedButton8); }

void TForm1::SpeedButton9Click() {
    if (Form2 == nullptr) return;
    TForm& jahr = Form2->Fenster();
    if (jahr.isVisible()) {
        jahr.hide();
        // Showing is heard as the window takes the focus; hiding leaves it here.
        Ansagen(QStringLiteral("Jahreskalender verborgen"));
        return;
    }
    // Shown on the monitor of the window whose button was pressed.
    const QScreen* hier = screen();
    const QScreen* dort = QGuiApplication::screenAt(jahr.frameGeometry().center());
    if (hier != nullptr && dort != nullptr && hier != dort) {
        jahr.move(AufMonitorVerschoben(jahr.frameGeometry(), dort->geometry(), hier->geometry()));
    }
    jahr.show();
}

void TForm1::UpDown1Click(TUDBtnType /*button*/) {
    Edit4->SetText(QString::number(UpDown1->Position()));
    // SetDay raises the grid's change, whose handler rewrites Edit4 and the stepper from the
    // grid's date.
    Calendar1->SetDay(TextZuZahl(Edit4->text()));
}

void TForm1::Edit1Change() { Timer1->SetEnabled(true); }

void TForm1::Edit1KeyPress(QChar& key) {
    const char16_t c = key.unicode();
    // Backspace, '.' and digits pass; any other character is turned into a null character.
    const bool erlaubt = c == TEdit::Ruecktaste || c == u'.' || (c >= u'0' && c <= u'9');
    if (!erlaubt) key = QChar();
    // A dot is refused only while the text already holds "..", so "1..5" takes no more dots, while
    // "1.2" still takes one.
    if (key == QChar(u'.') && Edit1->text().contains(QStringLiteral(".."))) key = QChar();
}

void TForm1::Timer1Timer() {
    // toUcs4 counts characters; with each field limited to 10, the sum reaches 20 only when both
    // hold ten characters, e.g. "30.05.1945" and "20.10.2023".
    const auto laenge = [](const TEdit* edit) { return edit->text().toUcs4().size(); };
    SpeedButton6->setEnabled(laenge(Edit1) + laenge(Edit2) == BeideDatenVoll);
    Timer1->SetEnabled(false);
}

void TForm1::DiffBerechnen() {
    const std::string a = Edit1->text().toStdString();
    const std::string b = Edit2->text().toStdString();
    // The long day name is indexed by Wochentag; at throws std::out_of_range, which the catch
    // below also takes.
    const auto wochentag = [](const TEdit* edit) {
        const TDate datum = TextZuDatum(edit->text().toStdString());
        return AusUtf8(
            Datumseinstellungen().LangeTagesnamen.at(static_cast<std::size_t>(Wochentag(datum))));
    };
    try {
        Label6->SetCaption(AusUtf8(DiffJahre(a, b)) + QStringLiteral(" Jahre"));
        Label7->SetCaption(QStringLiteral("und oder"));
        Label8->SetCaption(QString::number(DiffMonate(a, b)) + QStringLiteral(" Monate"));
        Label9->SetCaption(QString::number(DiffWochen(a, b)) + QStringLiteral(" Wochen"));
        Label10->SetCaption(QString::number(DiffTage(a, b)) + QStringLiteral(" Tage"));
        const QString w1 = wochentag(Edit1);
        const QString w2 = wochentag(Edit2);
        Label4->SetCaption(QStringLiteral("Differenz zwischen ") + w1 + QStringLiteral(" den ") +
                           Edit1->text());
        Label5->SetCaption(QStringLiteral("und ") + w2 + QStringLiteral(" den ") + Edit2->text() +
                           QStringLiteral(" ist"));
        // Without a known choice the working-day line keeps its earlier text; SpeedButton6Click
        // leaves it out because the code is then empty.
        if (const TFeiertagsWahl* wahl = FeiertagsWahlZuCode(FeiertagsCode())) {
            const std::int64_t tage = Arbeitstage(TextZuDatum(a), TextZuDatum(b), wahl->Code);
            arbeitstage_ = QStringLiteral("Arbeitstage (") + AusUtf8(wahl->Name) +
                           QStringLiteral("): ") + QString::number(tage);
        }
    } catch (const std::exception&) {
        // A text that is no date leaves the labels not yet reached as they were.
    }
}

void TForm1::Beenden1Click() { close(); }

void TForm1::KalenderInfo1Click() {
    Meldungsanzeige(
        QStringLiteral("Wenn der Kalender geschoben wird\ndann wird der neue Platz gespeichert"));
}

void TForm1::Info1Click() {
    Meldungsanzeige(
        QStringLiteral("Tagora4.0 – Kalender für den Schreibtisch\n"
                       "Version: Tagora 4.0\n"
                       "Monatsansicht mit Kalenderwoche und Datumsdifferenz\n"
                       "Alle Angaben ohne Gewähr\n"
                       "Freie Nutzung für den privaten Gebrauch"));
}

// Each test date goes through DatumZeigen, so Edit1, the grid and the difference button all
// follow.
void TForm1::Test1Click() { DatumZeigen(QStringLiteral("15.01.1972")); }

void TForm1::Test2Click() { DatumZeigen(QStringLiteral("30.05.1945")); }

void TForm1::Test3Click() { DatumZeigen(QStringLiteral("27.08.1953")); }

// The grid's context menu runs the same steps as the Heute button, Form2 included.
void TForm1::Heute1Click() { SpeedButton5Click(); }

void PopupZeigen(TSpeedButton* button) {
    // (2, 2) lies inside the button, in the button's own coordinates.
    QPoint punkt(2, 2);
    // Its key opens it also while the compact window cuts the button off: at
    // the nearest point the window shows, not somewhere below it.
    if (AusserhalbDesFensters(button)) {
        const QWidget* fenster = button->window();
        // The window's rectangle in the button's coordinates: say the button sits at (106, 340) in
        // a window of 212 × 330, then x runs -106 to 105 and y -340 to -11, and (2, 2) clamps to
        // (2, -11).
        const QRect sichtbar(button->mapFrom(fenster, QPoint(0, 0)), fenster->size());
        punkt = QPoint(std::clamp(punkt.x(), sichtbar.left(), sichtbar.right()),
                       std::clamp(punkt.y(), sichtbar.top(), sichtbar.bottom()));
    }
    // The event is marked as coming from the keyboard and carries both the local and the screen
    // point, and it is delivered directly to the button.
    QContextMenuEvent anfrage(QContextMenuEvent::Keyboard, punkt, button->mapToGlobal(punkt));
    QCoreApplication::sendEvent(button, &anfrage);
}
