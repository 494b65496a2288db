#include "ui/year/Unit2.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>

#include "dates/Datumskern.h"
#include "tests/dates/TestHilfen.h"
#include "tests/ui/year/BeideFenster.h"

namespace {

using testhilfen::D;
using testhilfen::DeutscheEinstellungen;

// The year window's close box counted.
struct Form2Fixture : ::testing::Test, TBeideFenster {
    int schliessen = 0;

    void SetUp() override {
        form->OnClose = [this] {
            ++schliessen;
            form->FormClose();
        };
    }

    void Klick(TDate datum) {
        form->MonthCalendar1->SetDate(datum);
        form->MonthCalendar1Click();
    }

    // A real press and release on one of the stepper's arrows.
    void Schritt(TUDBtnType richtung) {
        QTest::mouseClick(form->UpDown1->Pfeil(richtung), Qt::LeftButton);
    }

    void Tippen(TSpinEdit* feld, const QString& text) {
        for (const QChar c : text) QTest::keyClick(feld, c.toLatin1());
    }
};

TEST_F(Form2Fixture, ErstellenSetztKalenderTitelUndGroesseUndLaesstDasFensterVerborgen) {
    EXPECT_EQ(meldungen,
              (QStringList{QStringLiteral("Ini-Datei1 fehlt. Datei wird erzeugt und eingefügt"),
                           QStringLiteral("Ini-Datei2 fehlt. Neu erzeugen und Neue Eingabe")}))
        << "the main window's message first";
    EXPECT_FALSE(einstellungen.Vorhanden(QStringLiteral("data2.ini")));
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->MonthCalendar1->Date(), D(2024, 4, 19));
    EXPECT_EQ(form->Heute(), QStringLiteral("19.04.2024"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Jahres-Kalender          Heute: 19.04.2024"));
    EXPECT_EQ(form->Width(), 300);
    EXPECT_EQ(form->Height(), 350);
    EXPECT_EQ(form->Left(), 189);
    EXPECT_EQ(form->Top(), 137);
    EXPECT_EQ(form->Label1->Caption(), QStringLiteral("Label1"));
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("0"));
    EXPECT_EQ(form->UpDown1->Position(), 1);
    EXPECT_FALSE(form->Panel1->isVisible());

    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_EQ(form->Width(), 300) << "the real frame counts, not the fixed windows' band";
    EXPECT_EQ(form->Height(), 350);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_NE(form->minimumSize(), form->maximumSize()) << "the user can resize it";
}

TEST_F(Form2Fixture, MenuesUndPanelTragenIhreTexte) {
    EXPECT_EQ(form->Datei1->title(), QStringLiteral("Datei"));
    EXPECT_EQ(form->Beenden1->text(), QStringLiteral("Beenden"));
    EXPECT_EQ(form->Bearbeiten1->title(), QStringLiteral("Bearbeiten"));
    EXPECT_EQ(form->Kalendergre1->text(), QStringLiteral("Kalendergröße"));
    EXPECT_EQ(form->Hilfe1->title(), QStringLiteral("Hilfe"));
    EXPECT_EQ(form->Info1->text(), QStringLiteral("Info"));
    EXPECT_EQ(form->Heute1->text(), QStringLiteral("Heute"));
    EXPECT_EQ(form->MonthCalendar1->PopupMenu, form->PopupMenu1);
    EXPECT_EQ(form->GroupBox2->title(), QStringLiteral("KalenderMaße"));
    EXPECT_EQ(form->GroupBox1->title(), QStringLiteral("Kalender"));
    EXPECT_EQ(form->Label3->Caption(), QStringLiteral("Weit:"));
    EXPECT_EQ(form->Label4->Caption(), QStringLiteral("Hoch:"));
    EXPECT_EQ(form->SpeedButton1->text(), QStringLiteral("Grundeinstellung"));
    EXPECT_EQ(form->SpeedButton2->text(), QStringLiteral("Beenden"));
    EXPECT_EQ(form->Button1->text(), QStringLiteral("Heute"));
    EXPECT_EQ(form->UpDown1->toolTip(), QStringLiteral("Tage vor oder zurück"));
    EXPECT_EQ(form->Panel1->geometry(), QRect(248, 80, 255, 153));
    EXPECT_EQ(form->SpinEdit1->text(), QStringLiteral("300"));
    EXPECT_EQ(form->SpinEdit2->text(), QStringLiteral("350"));
}

TEST_F(Form2Fixture, EinDatumsklickSchreibtTitelUndLabelUndDasHauptfensterFolgt) {
    Klick(D(2024, 5, 1));
    EXPECT_EQ(form->windowTitle(),
              QStringLiteral("Jahres-Kalender          Heute: 19.04.2024          "
                             "Datum-Klick: 01.05.2024"));
    EXPECT_EQ(form->Label1->Caption(), QStringLiteral("01.05.2024"));
    EXPECT_EQ(form1->Edit1->text(), QStringLiteral("01.05.2024"));
    EXPECT_EQ(form1->Calendar1->CalendarDate(), D(2024, 5, 1));
    EXPECT_EQ(form1->Label2->text(), QStringLiteral("1.05.2024"));
    EXPECT_EQ(form->UpDown1->Position(), 1) << "the stepper is left as it was";
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("0"));
}

TEST_F(Form2Fixture, HeuteStelltBeideFensterAufHeuteUndLaesstDenTitel) {
    Klick(D(1999, 12, 31));
    const QString titel = form->windowTitle();
    UhrSetzen([] { return TLokaleZeit{2024, 4, 20, 0, 0, 5, 0}; });  // past midnight
    for (const auto& heute : {std::function<void()>([this] { form->Button1->click(); }),
                              std::function<void()>([this] { form->Heute1->trigger(); }),
                              std::function<void()>([this] { form1->SpeedButton5Click(); })}) {
        Klick(D(1999, 12, 31));
        form->setWindowTitle(titel);
        heute();
        EXPECT_EQ(form->MonthCalendar1->Date(), D(2024, 4, 20));
        EXPECT_EQ(form->Label1->Caption(), QStringLiteral("20.04.2024"));
        EXPECT_EQ(form1->Calendar1->CalendarDate(), D(2024, 4, 20));
        EXPECT_EQ(form1->Edit2->text(), QStringLiteral("20.04.2024"));
        EXPECT_EQ(form->windowTitle(), titel);
    }
    EXPECT_EQ(form->Heute(), QStringLiteral("19.04.2024")) << "the start day is kept";
}

TEST_F(Form2Fixture, TagesschalterStelltLabelUndKalenderAberNichtDasHauptfenster) {
    Klick(D(2024, 5, 1));
    Schritt(TUDBtnType::btNext);
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("2"));
    EXPECT_EQ(form->Label1->Caption(), QStringLiteral("02.05.2024"));
    EXPECT_EQ(form->MonthCalendar1->Date(), D(2024, 5, 2));
    Schritt(TUDBtnType::btPrev);
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("1"));
    EXPECT_EQ(form->Label1->Caption(), QStringLiteral("01.05.2024"));
    EXPECT_EQ(form->MonthCalendar1->Date(), D(2024, 5, 1));
    Schritt(TUDBtnType::btPrev);
    EXPECT_EQ(form->Label1->Caption(), QStringLiteral("30.04.2024")) << "across the month";
    EXPECT_EQ(form1->Calendar1->CalendarDate(), D(2024, 5, 1));
    EXPECT_TRUE(fehler.isEmpty());
}

TEST_F(Form2Fixture, TagesschalterVorJedemDatumZeigtDenDatumsfehlerUndAendertSonstNichts) {
    Schritt(TUDBtnType::btNext);
    EXPECT_EQ(fehler, QStringList{QStringLiteral("'Label1' ist kein gültiges Datum")});
    EXPECT_EQ(form->UpDown1->Position(), 2) << "the stepper itself has moved";
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("0"));
    EXPECT_EQ(form->Label1->Caption(), QStringLiteral("Label1"));
    EXPECT_EQ(form->MonthCalendar1->Date(), D(2024, 4, 19));
}

TEST_F(Form2Fixture, TagesschalterHaeltAnSeinenGrenzen) {
    Klick(D(2024, 5, 1));
    for (const auto& [grenze, richtung] :
         {std::pair{1000, TUDBtnType::btNext}, std::pair{-1000, TUDBtnType::btPrev}}) {
        form->UpDown1->SetPosition(grenze);
        const QString vorher = form->Label1->Caption();
        Schritt(richtung);
        EXPECT_EQ(form->UpDown1->Position(), grenze);
        EXPECT_EQ(form->Label1->Caption(), vorher) << "a press beyond the bound does nothing";
    }
}

TEST_F(Form2Fixture, JedeTextaenderungEinesGroessenfeldsAendertSofortDieGroesse) {
    std::vector<int> breiten;
    form->SpinEdit1->OnChange = [&] {
        form->SpinEdit1Change();
        breiten.push_back(form->Width());
    };
    form->SpinEdit1->selectAll();
    QTest::keyClick(form->SpinEdit1, Qt::Key_Delete);
    Tippen(form->SpinEdit1, QStringLiteral("726"));
    // Below its smallest size the window keeps that one.
    constexpr int Min = TForm::MinAussenBreite;
    EXPECT_EQ(breiten, (std::vector<int>{Min, Min, Min, 726}));

    // A lone minus sign and letters: 0, and letters are not typed at all.
    form->SpinEdit2->selectAll();
    QTest::keyClick(form->SpinEdit2, Qt::Key_Delete);
    Tippen(form->SpinEdit2, QStringLiteral("-"));
    EXPECT_EQ(form->SpinEdit2->Value(), 0);
    EXPECT_EQ(form->Height(), std::max(TForm::MinAussenHoehe, form->VertikaleDekoration()))
        << "height 0: no more than frame, title and menu bar are left";
    Tippen(form->SpinEdit2, QStringLiteral("x5"));
    EXPECT_EQ(form->SpinEdit2->text(), QStringLiteral("-5"));
    EXPECT_EQ(form->SpinEdit2->Value(), -5);
}

TEST_F(Form2Fixture, GroessenfelderSchreitenMitPfeilenUndTastenUndUebergehenDenGleichenWert) {
    int aenderungen = 0;
    form->SpinEdit1->OnChange = [&] {
        ++aenderungen;
        form->SpinEdit1Change();
    };
    QTest::mouseClick(form->SpinEdit1->Pfeil(true), Qt::LeftButton);
    EXPECT_EQ(form->SpinEdit1->Value(), 301);
    QTest::keyClick(form->SpinEdit1, Qt::Key_Down);
    QTest::keyClick(form->SpinEdit1, Qt::Key_Down);
    EXPECT_EQ(form->SpinEdit1->Value(), 299);
    EXPECT_EQ(form->Width(), 299);
    EXPECT_EQ(aenderungen, 3);
    form->SpinEdit1->SetValue(299);
    EXPECT_EQ(aenderungen, 3) << "the value it already shows raises nothing";
    // Page Up and Page Down step by ten, one change each.
    QTest::keyClick(form->SpinEdit1, Qt::Key_PageUp);
    EXPECT_EQ(form->SpinEdit1->Value(), 309);
    QTest::keyClick(form->SpinEdit1, Qt::Key_PageDown);
    QTest::keyClick(form->SpinEdit1, Qt::Key_PageDown);
    EXPECT_EQ(form->SpinEdit1->Value(), 289);
    EXPECT_EQ(form->Width(), 289);
    EXPECT_EQ(aenderungen, 6);
}

TEST_F(Form2Fixture, PanelLiegtNachDerAeusserenFenstergroesse) {
    struct Fall {
        int breite;
        int hoehe;
        QPoint erwartet;
    };
    for (const Fall& f :
         {Fall{300, 350, {22, 85}}, Fall{726, 510, {235, 161}}, Fall{725, 500, {235, 156}}}) {
        form->AussenGroesseSetzen(f.breite, f.hoehe);
        form->Panel1->hide();
        form->Kalendergre1->trigger();
        EXPECT_TRUE(form->Panel1->isVisibleTo(form.get()));
        EXPECT_EQ(form->Panel1->pos(), f.erwartet) << f.breite << "x" << f.hoehe;
    }
    form->AussenGroesseSetzen(400, 400);
    EXPECT_EQ(form->Panel1->pos(), QPoint(235, 156)) << "a later resize does not move it";
    form->SpeedButton2->click();
    EXPECT_FALSE(form->Panel1->isVisibleTo(form.get()));
}

TEST_F(Form2Fixture, GrundeinstellungZentriertDieStandardgroesseBeiJedemDruck) {
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    const auto mitte = [&](int w, int h) {
        return QPoint(std::max(0, (desktop.width() - w) / 2),
                      std::max(0, (desktop.height() - h) / 2));
    };
    form->SpeedButton1->click();
    EXPECT_EQ(form->SpinEdit1->Value(), 726);
    EXPECT_EQ(form->SpinEdit2->Value(), 510);
    EXPECT_EQ(QSize(form->Width(), form->Height()), QSize(726, 510));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return QPoint(form->Left(), form->Top()) == mitte(726, 510); }));

    // Made smaller by other means: centred again at that size, fields unchanged.
    form->AussenGroesseSetzen(500, 400);
    form->move(0, 0);
    form->SpeedButton1->click();
    EXPECT_EQ(QSize(form->Width(), form->Height()), QSize(500, 400));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return QPoint(form->Left(), form->Top()) == mitte(500, 400); }));
}

TEST_F(Form2Fixture, SchliessenVerbirgtDasFensterNurNachSeinemSchliessHandler) {
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->Beenden1->trigger();
    EXPECT_EQ(schliessen, 1);
    EXPECT_FALSE(form->isVisible());
    form->show();
    form->close();
    EXPECT_EQ(schliessen, 2);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Form2, form.get()) << "it still exists";
}

TEST_F(Form2Fixture, JahresfensterKnopfZeigtUndVerbirgtOhneSchliessenUndBehaeltDenZustand) {
    Klick(D(2024, 5, 1));
    form->Kalendergre1->trigger();
    const QString titel = form->windowTitle();
    std::vector<bool> sichtbar;
    for (int i = 0; i < 3; ++i) {
        form1->SpeedButton9->click();
        sichtbar.push_back(form->isVisible());
    }
    EXPECT_EQ(sichtbar, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(schliessen, 0) << "hiding this way raises no close event";
    EXPECT_EQ(form->windowTitle(), titel);
    EXPECT_EQ(form->Label1->Caption(), QStringLiteral("01.05.2024"));
    EXPECT_TRUE(form->Panel1->isVisible());
}

TEST_F(Form2Fixture, InfoZeigtZweiZeilenDieErsteDieVersion) {
    meldungen.clear();  // the creation's missing-file messages
    form->Info1->trigger();
    ASSERT_EQ(meldungen.size(), 1);
    const QStringList zeilen = meldungen.front().split(u'\n');
    ASSERT_EQ(zeilen.size(), 2);
    EXPECT_EQ(zeilen.front(), QStringLiteral("Version: Jahres-Kalender"));
    EXPECT_FALSE(zeilen.back().isEmpty());
}

TEST_F(Form2Fixture, GespeicherteGroessenfelderUndGrenzenWerdenInIhrerReihenfolgeAngewandt) {
    einstellungen.Schreiben(QStringLiteral("data2.ini"),
                            "[SpinEdit1]\r\nSpinwert=726\r\n[SpinEdit2]\r\nSpinwert=726\r\n"
                            "[Position]\r\nFormTop=10\r\nFormLeft=20\r\nFormHeight=480\r\n"
                            "FormWidth=640\r\n");
    TForm2 neu([this](const QString& text) { meldungen << text; });
    neu.EinstellungsDatei = [this] { return einstellungen.Pfad(QStringLiteral("data2.ini")); };
    std::vector<QSize> groessen;
    neu.SpinEdit1->OnChange = [&] {
        neu.SpinEdit1Change();
        groessen.emplace_back(neu.Width(), neu.Height());
    };
    neu.SpinEdit2->OnChange = [&] {
        neu.SpinEdit2Change();
        groessen.emplace_back(neu.Width(), neu.Height());
    };
    meldungen.clear();
    neu.FormCreate();
    EXPECT_TRUE(meldungen.isEmpty());
    EXPECT_EQ(groessen, (std::vector<QSize>{{726, 350}, {726, 726}}))
        << "each field's change handling runs as it is set";
    EXPECT_EQ(QRect(neu.Left(), neu.Top(), neu.Width(), neu.Height()), QRect(20, 10, 640, 480));
    EXPECT_EQ(neu.SpinEdit1->Value(), 726);
    EXPECT_EQ(neu.SpinEdit2->Value(), 726);
}

TEST_F(Form2Fixture, NurDasEigeneSchliessenSchreibtDataZwei) {
    form1->SpeedButton9->click();
    form1->SpeedButton9->click();
    EXPECT_FALSE(einstellungen.Vorhanden(QStringLiteral("data2.ini")))
        << "hiding with the main window's button writes nothing";

    form1->SpeedButton9->click();
    form->Beenden1->trigger();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(einstellungen.Lesen(QStringLiteral("data2.ini")),
              QByteArray("[SpinEdit1]\r\nSpinwert=300\r\n[SpinEdit2]\r\nSpinwert=350\r\n"
                         "[Position]\r\nFormTop=137\r\nFormLeft=189\r\nFormHeight=350\r\n"
                         "FormWidth=300\r\n"));
}

// The window shows its size fields' values as far as a window can: however
// small or large, it stays on the screen, the button shows and hides it, and
// the calendar is laid out for the size it really has.
TEST_F(Form2Fixture, JedeBreiteLaesstDasFensterErreichbar) {
    form1->SpeedButton9->click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    const QString texte[] = {QStringLiteral("0"),  QStringLiteral("1"),         QStringLiteral("2"),
                             QStringLiteral("-5"), QStringLiteral(""),          QStringLiteral("-"),
                             QStringLiteral("4x"), QStringLiteral("2147483647")};
    for (const QString& text : texte) {
        SCOPED_TRACE(text.toStdString());
        form->SpinEdit1->SetText(text);
        EXPECT_EQ(form->SpinEdit1->text(), text) << "the value stays as typed";
        // At most the desktop's width, with the frame around it.
        const int erwartet =
            text == QStringLiteral("2147483647")
                ? form->screen()->virtualGeometry().width() + form->HorizontaleDekoration()
                : TForm::MinAussenBreite;
        EXPECT_EQ(form->Width(), erwartet);
        for (int klick = 0; klick < 2; ++klick) {
            // Shown, it is really there (a window of no width would be unmapped).
            EXPECT_TRUE(form->isVisible());
            EXPECT_FALSE(form->testAttribute(Qt::WA_OutsideWSRange));
            ASSERT_NE(form->windowHandle(), nullptr);
            EXPECT_TRUE(form->windowHandle()->isVisible());
            form1->SpeedButton9->click();
            EXPECT_FALSE(form->isVisible());
            form1->SpeedButton9->click();
        }
        const TMonatsKalenderRaster& r = form->MonthCalendar1->Raster();
        EXPECT_LE(form->MonthCalendar1->width(), form->Width());
        EXPECT_LE(r.Spalten() * r.MonatsBreite(),
                  std::max(form->MonthCalendar1->width(), r.MonatsBreite()));
        EXPECT_LE(r.Monat(r.Anzahl() - 1).Jahr, 9999);
        EXPECT_GE(r.ErsterMonat().Jahr, 1);
    }
    // A day of the widest calendar is a date the main window can show.
    Klick(D(2024, 5, 1));
    EXPECT_TRUE(fehler.isEmpty());
    EXPECT_EQ(form1->Calendar1->CalendarDate(), D(2024, 5, 1));
}

// However large a size typed or stored, the window is no larger than the
// desktop with its frame around it, its caption is on the screen when it is
// shown, the size fields keep their values, and its close writes what it is.
TEST_F(Form2Fixture, GroesserAlsDerDesktopWirdDasFensterNicht) {
    const QRect desktop = form->screen()->virtualGeometry();
    const QRect schirm = form->screen()->availableGeometry();
    struct Fall {
        const char* name;
        int breite, hoehe;  // typed into the fields, or stored in data2.ini
        int links, oben;    // stored in data2.ini
        bool gespeichert;
    };
    constexpr int Max = std::numeric_limits<int>::max();
    const Fall faelle[] = {
        {"typed: the largest number", Max, Max, 189, 137, false},
        {"typed: a pixel more than the desktop", desktop.width() + 1, desktop.height() + 1, 189,
         137, false},
        {"stored: the largest number, where openbox put it", Max, Max, -1996, 0, true},
        {"stored: a pixel more than the desktop, far off", desktop.width() + 1,
         desktop.height() + 1, 5000, -5000, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TEinstellungsordner ordner;
        const QByteArray breite = QByteArray::number(f.breite);
        const QByteArray hoehe = QByteArray::number(f.hoehe);
        if (f.gespeichert) {
            ordner.Schreiben(QStringLiteral("data2.ini"),
                             "[SpinEdit1]\r\nSpinwert=" + breite + "\r\n[SpinEdit2]\r\nSpinwert=" +
                                 hoehe + "\r\n[Position]\r\nFormTop=" + QByteArray::number(f.oben) +
                                 "\r\nFormLeft=" + QByteArray::number(f.links) +
                                 "\r\nFormHeight=" + hoehe + "\r\nFormWidth=" + breite + "\r\n");
        }
        TForm2 neu([](const QString&) {});
        neu.EinstellungsDatei = [&ordner] { return ordner.Pfad(QStringLiteral("data2.ini")); };
        Form2 = &neu;
        neu.FormCreate();
        form1->SpeedButton9->click();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&neu));
        if (!f.gespeichert) {
            neu.SpinEdit1->SetText(QString::fromLatin1(breite));
            neu.SpinEdit2->SetText(QString::fromLatin1(hoehe));
        }
        EXPECT_EQ(neu.SpinEdit1->text(), QString::fromLatin1(breite)) << "kept as typed";
        EXPECT_EQ(neu.SpinEdit2->text(), QString::fromLatin1(hoehe));
        // As large as asked for, up to the desktop with the frame around it.
        const int rahmenHoehe = neu.frameGeometry().height() - neu.geometry().height();
        EXPECT_LE(neu.Width(), desktop.width() + neu.HorizontaleDekoration());
        EXPECT_GE(neu.Width(), std::min(f.breite, desktop.width()));
        EXPECT_LE(neu.Height(), desktop.height() + rahmenHoehe);
        EXPECT_GE(neu.Height(), std::min(f.hoehe, desktop.height()));
        EXPECT_LE(neu.geometry().width(), desktop.width()) << "within the desktop";
        EXPECT_LE(neu.geometry().height(), desktop.height());
        // Hidden and shown again with the button: its caption is on the screen.
        form1->SpeedButton9->click();
        form1->SpeedButton9->click();
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return schirm.contains(neu.frameGeometry().topLeft()) &&
                   neu.frameGeometry().top() + TForm::MinAussenHoehe <= schirm.bottom() + 1;
        })) << "frame at "
            << neu.frameGeometry().x() << "," << neu.frameGeometry().y();

        neu.close();
        const QByteArray inhalt = ordner.Lesen(QStringLiteral("data2.ini"));
        EXPECT_TRUE(inhalt.startsWith("[SpinEdit1]\r\nSpinwert=" + breite +
                                      "\r\n[SpinEdit2]\r\nSpinwert=" + hoehe + "\r\n"))
            << inhalt.toStdString();
        EXPECT_TRUE(inhalt.contains("FormWidth=" + QByteArray::number(neu.Width()) + "\r\n"))
            << inhalt.toStdString();
        Form2 = form.get();
    }
}

TEST_F(Form2Fixture, DataZweiOhnePositionLaesstDasFensterErreichbar) {
    // Width and height 0 from the file: the window keeps its smallest size and
    // the file's values are written back only as the window really is.
    einstellungen.Schreiben(QStringLiteral("data2.ini"),
                            "[SpinEdit1]\r\nSpinwert=0\r\n[SpinEdit2]\r\nSpinwert=0\r\n");
    TForm2 neu([this](const QString& text) { meldungen << text; });
    neu.EinstellungsDatei = [this] { return einstellungen.Pfad(QStringLiteral("data2.ini")); };
    neu.FormCreate();
    neu.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&neu));
    EXPECT_FALSE(neu.testAttribute(Qt::WA_OutsideWSRange));
    EXPECT_EQ(neu.Width(), TForm::MinAussenBreite);
    EXPECT_EQ(neu.SpinEdit1->text(), QStringLiteral("0"));
    EXPECT_EQ(neu.SpinEdit2->text(), QStringLiteral("0"));
    neu.close();
    EXPECT_FALSE(neu.isVisible()) << "it can be closed, and so its file is written";
    const QByteArray inhalt = einstellungen.Lesen(QStringLiteral("data2.ini"));
    EXPECT_TRUE(inhalt.startsWith("[SpinEdit1]\r\nSpinwert=0\r\n[SpinEdit2]\r\nSpinwert=0\r\n"))
        << inhalt.toStdString();
    EXPECT_TRUE(inhalt.contains("FormWidth=" + QByteArray::number(TForm::MinAussenBreite)))
        << inhalt.toStdString();
}

// An error box that the user closes after a while, as FehlerZeigen shows it;
// boxes a runaway repeat would open on top of it are only counted.
struct FehlerboxFixture : Form2Fixture {
    int boxen = 0;
    int wartezeit = 0;

    void SetUp() override {
        Form2Fixture::SetUp();
        const QToolButton* pfeil = form->UpDown1->Pfeil(TUDBtnType::btNext);
        wartezeit = pfeil->autoRepeatDelay() + 2 * pfeil->autoRepeatInterval();
        FehlerAnzeigeSetzen([this](const std::exception_ptr& e) {
            FehlerMerken(fehler)(e);
            ++boxen;
            if (QApplication::activeModalWidget() != nullptr) return;
            QMessageBox box(QMessageBox::Critical, QStringLiteral("Tagora4.0"), fehler.back());
            QTimer::singleShot(2 * wartezeit, &box, &QDialog::accept);
            box.exec();
        });
        form->show();
        form->Kalendergre1->trigger();  // the panel with the stepper and the fields
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Pressed through the window system; the release is left to the box.
    void Druecken(QToolButton* pfeil) {
        QTest::mousePress(form->windowHandle(), Qt::LeftButton, {},
                          pfeil->mapTo(form.get(), pfeil->rect().center()));
        QTest::qWait(3 * wartezeit);
    }
    void Loslassen(QToolButton* pfeil) {
        QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {},
                            pfeil->mapTo(form.get(), pfeil->rect().center()));
    }
};

TEST_F(FehlerboxFixture, TagesschalterVorJedemDatumEinDruckEinSchrittEineBox) {
    QToolButton* pfeil = form->UpDown1->Pfeil(TUDBtnType::btNext);
    Druecken(pfeil);
    EXPECT_EQ(boxen, 1);
    EXPECT_EQ(fehler, QStringList{QStringLiteral("'Label1' ist kein gültiges Datum")});
    EXPECT_EQ(form->UpDown1->Position(), 2);
    Loslassen(pfeil);
    EXPECT_EQ(form->UpDown1->Position(), 2);
    // The next press is one step and one box again.
    Druecken(pfeil);
    Loslassen(pfeil);
    EXPECT_EQ(boxen, 2);
    EXPECT_EQ(form->UpDown1->Position(), 3);
}

TEST_F(FehlerboxFixture, GroessenfeldpfeilUnterEinerBoxSchreitetEinmal) {
    // A box that opens while the arrow is held (here the Info message).
    form->SpinEdit1->SetValue(300);
    QTimer::singleShot(wartezeit / 4, [this] {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Tagora4.0"), QStringLiteral("i"));
        QTimer::singleShot(2 * wartezeit, &box, &QDialog::accept);
        box.exec();
    });
    QToolButton* pfeil = form->SpinEdit1->Pfeil(true);
    Druecken(pfeil);
    Loslassen(pfeil);
    EXPECT_EQ(form->SpinEdit1->Value(), 301);
    EXPECT_EQ(form->Width(), 301);
}

TEST_F(Form2Fixture, Edit2ZeigtSeineZahlVomAnfang) {
    // In its 25 pixels only about three digits fit; the sign and the first
    // digits are what must show.
    Klick(D(2024, 5, 1));
    form->UpDown1->SetPosition(999);
    Schritt(TUDBtnType::btNext);
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("1000"));
    EXPECT_EQ(form->Edit2->cursorPosition(), 0);
    form->UpDown1->SetPosition(-999);
    Schritt(TUDBtnType::btPrev);
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("-1000"));
    EXPECT_EQ(form->Edit2->cursorPosition(), 0);
}

TEST_F(Form2Fixture, FremdGesperrterOrdnerGibtNachKurzerZeitDenSchreibfehler) {
    const std::string pfad = einstellungen.Pfad(QStringLiteral("data2.ini"));
    const std::string ordner = pfad.substr(0, pfad.rfind('/'));
    // Another holder of the lock (flock locks belong to the open folder, so
    // this one is another writer's, though in this process).
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    form1->SpeedButton9->click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    const auto anfang = std::chrono::steady_clock::now();
    form->close();
    EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(5));
    EXPECT_EQ(fehler,
              QStringList{QString::fromStdString("In " + pfad + " kann nicht geschrieben werden")});
    EXPECT_TRUE(form->isVisible()) << "the window stays open";
    ::close(fd);
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(einstellungen.Vorhanden(QStringLiteral("data2.ini")));
}

}  // namespace
