#include "app/Anwendung.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "app/Meldungen.h"
#include "dates/Datumskern.h"
#include "dates/Wochenregel.h"
#include "tests/dates/TestHilfen.h"
#include "tests/support/Dialogfaenger.h"
#include "tests/support/Einstellungsordner.h"
#include "ui/main/Unit1.h"
#include "ui/widgets/TEdit.h"
#include "ui/widgets/TForm.h"
#include "ui/widgets/TMonthCalendar.h"
#include "ui/widgets/TSpeedButton.h"
#include "ui/widgets/TTimer.h"
#include "ui/year/Unit2.h"

namespace {

TEST(QtTexteTest, DasKontextmenueDerEingabefelderIstDeutsch) {
    TEdit edit(nullptr);
    edit.setText(QStringLiteral("30.05.1945"));
    edit.selectAll();
    std::unique_ptr<QMenu> menue(edit.createStandardContextMenu());
    QStringList texte;
    for (const QAction* eintrag : menue->actions()) {
        if (!eintrag->isSeparator()) texte << eintrag->text().remove(u'&').section(u'\t', 0, 0);
    }
    EXPECT_EQ(texte, (QStringList{"Rückgängig", "Wiederherstellen", "Ausschneiden", "Kopieren",
                                  "Einfügen", "Löschen", "Alles auswählen"}));
}

// Errors that handlers let through, delivered by the event loop itself.
struct EreignisschleifeFixture : ::testing::Test {
    void Posten(QWidget* ziel, QEvent::Type art) {
        const QPointF punkt(5, 5);
        QCoreApplication::postEvent(
            ziel, new QMouseEvent(art, punkt, ziel->mapToGlobal(punkt), Qt::LeftButton,
                                  art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                                  Qt::NoModifier));
    }
    void KlickPosten(QWidget* ziel) {
        Posten(ziel, QEvent::MouseButtonPress);
        Posten(ziel, QEvent::MouseButtonRelease);
    }
};

TEST_F(EreignisschleifeFixture,
       EinFehlerAusEinemKlickHandlerWirdGezeigtUndDieSchleifeLaeuftWeiter) {
    TSpeedButton knopf(nullptr);
    knopf.resize(50, 20);
    int klicks = 0;
    knopf.OnClick = [&] {
        if (++klicks == 1) throw EConvertError("'abc' ist kein gültiges Datum");
    };
    knopf.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&knopf));

    auto dialog = DialogAbfangen();
    KlickPosten(&knopf);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->gesehen; }, 5000));
    EXPECT_EQ(dialog->text, QStringLiteral("'abc' ist kein gültiges Datum."));

    KlickPosten(&knopf);
    EXPECT_TRUE(QTest::qWaitFor([&] { return klicks == 2; }, 5000));
}

TEST_F(EreignisschleifeFixture,
       EinFehlerAusEinemTimerHandlerWirdGezeigtUndDieSchleifeLaeuftWeiter) {
    TTimer timer(nullptr);
    timer.SetInterval(10);
    int feuer = 0;
    timer.OnTimer = [&] {
        ++feuer;
        timer.SetEnabled(false);
        throw std::runtime_error("Zeitgeber");
    };
    auto dialog = DialogAbfangen();
    timer.SetEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->gesehen; }, 5000));
    EXPECT_EQ(dialog->text, QStringLiteral("Zeitgeber."));

    auto zweiter = DialogAbfangen();
    timer.SetEnabled(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return zweiter->gesehen; }, 5000));
    EXPECT_EQ(feuer, 2);
}

TEST_F(EreignisschleifeFixture,
       EinFehlerAusEinemTastenHandlerWirdGezeigtUndDieSchleifeLaeuftWeiter) {
    TEdit edit(nullptr);
    edit.OnKeyPress = [](QChar& key) {
        if (key == QChar(u'x')) throw std::runtime_error("Taste");
    };
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    auto dialog = DialogAbfangen();
    QCoreApplication::postEvent(&edit,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x"));
    QCoreApplication::postEvent(&edit,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, "1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->gesehen; }, 5000));
    EXPECT_EQ(dialog->text, QStringLiteral("Taste."));
    EXPECT_TRUE(QTest::qWaitFor([&] { return edit.text() == QStringLiteral("1"); }, 5000));
}

// A handler outside the controls' boundaries: the application object is the
// last place where its error ends.
class TWerfer : public QObject {
protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) throw std::runtime_error("Unbehandelt");
        return QObject::event(event);
    }
};

TEST(NotifyTest, EinFehlerDerEinemHandlerEntkommtWirdGezeigtUndDieSchleifeLaeuftWeiter) {
    TWerfer werfer;
    auto dialog = DialogAbfangen();
    QCoreApplication::postEvent(&werfer, new QEvent(QEvent::User));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->gesehen; }, 5000));
    EXPECT_EQ(dialog->text, QStringLiteral("Unbehandelt."));
    bool weiter = false;
    QTimer::singleShot(0, [&] { weiter = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return weiter; }, 5000));
}

TEST(ErstellungsSchritteTest, EinFehlerUeberspringtNurDieRestlichenSchritteUndWirdGezeigt) {
    std::vector<int> gelaufen;
    auto dialog = DialogAbfangen();
    ErstellungsSchritte([&] {
        gelaufen.push_back(1);
        DatumCodieren(2023, 2, 29);
        gelaufen.push_back(2);
    });
    gelaufen.push_back(3);  // start-up goes on
    ASSERT_TRUE(dialog->gesehen);
    EXPECT_EQ(dialog->text, QStringLiteral("Ungültiges Argument zum Codieren des Datums."));
    EXPECT_EQ(gelaufen, (std::vector<int>{1, 3}));
}

TEST(LocaleWechselTest, DieDatumseinstellungenWerdenNeuGelesen) {
    TDatumseinstellungen eigene = TDatumseinstellungen::Rueckfall();
    eigene.LangeMonatsnamen[1] = "Eigener Januar";
    DatumseinstellungenSetzen(eigene);
    QEvent wechsel(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &wechsel);
    EXPECT_EQ(Datumseinstellungen().LangeMonatsnamen[1],
              DatumseinstellungenAusLocale("").LangeMonatsnamen[1]);
}

// The whole program's run, with the year window open when it ends.
struct ProgrammendeFixture : ::testing::Test {
    int form1Schliessen = 0;
    int form2Schliessen = 0;
    TEinstellungsordner einstellungen;
    const QByteArray data1 = "[Position]\r\nFormTop=40\r\nFormLeft=50\r\n";
    const QByteArray data2 =
        "; mine\r\n[Position]\r\nFormTop=60\r\nFormHeight=300\r\nFormWidth=400\r\n";

    void SetUp() override {
        einstellungen.Schreiben(QStringLiteral("data1.ini"), data1);
        einstellungen.Schreiben(QStringLiteral("data2.ini"), data2);
    }

    // Runs the program; `ende` runs once both windows are on the screen.
    int Starten(const std::function<void()>& ende) {
        QTimer::singleShot(0, [this, ende] {
            const auto zaehlen = [](TForm& form, int& zaehler) {
                form.OnClose = [&form, &zaehler, vorher = form.OnClose] {
                    ++zaehler;
                    if (vorher) vorher();
                };
            };
            zaehlen(*Form1, form1Schliessen);
            zaehlen(Form2->Fenster(), form2Schliessen);
            Form1->SpeedButton9->click();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&Form2->Fenster()));
            ende();
        });
        return ::Starten(*static_cast<TAnwendung*>(qApp), [this] {
            return TEinstellungsPfade{einstellungen.Pfad(QStringLiteral("data1.ini")),
                                      einstellungen.Pfad(QStringLiteral("data2.ini"))};
        });
    }
};

TEST_F(ProgrammendeFixture,
       SchliessenDesHauptfenstersEndetOhneDenSchliessHandlerDesJahresfensters) {
    EXPECT_EQ(Starten([] { Form1->close(); }), 0);
    EXPECT_EQ(form1Schliessen, 1);
    EXPECT_EQ(form2Schliessen, 0);
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(Form2, nullptr);
    EXPECT_EQ(einstellungen.Lesen(QStringLiteral("data1.ini")),
              QByteArray("[Position]\r\nFormTop=40\r\nFormLeft=50\r\nFormHeight=306\r\n"
                         "FormWidth=212\r\n"));
    EXPECT_EQ(einstellungen.Lesen(QStringLiteral("data2.ini")), data2);
}

TEST_F(ProgrammendeFixture, DasSitzungsendeFuehrtKeinenSchliessHandlerAus) {
    // What Qt posts when the desktop session ends.
    EXPECT_EQ(Starten([] { QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit)); }), 0);
    EXPECT_EQ(form1Schliessen, 0);
    EXPECT_EQ(form2Schliessen, 0);
    EXPECT_EQ(einstellungen.Lesen(QStringLiteral("data1.ini")), data1) << "nothing is saved";
    EXPECT_EQ(einstellungen.Lesen(QStringLiteral("data2.ini")), data2);
}

// A locale that changes while the program runs reaches the date settings and
// the week rule together: the year calendar then starts its weeks and numbers
// them as the new locale does, with its weekday names.
TEST_F(ProgrammendeFixture, EinLocaleWechselImLaufErreichtDieWochenregelDesJahreskalenders) {
    LOCALE_ODER_UEBERSPRINGEN("de_DE.UTF-8");
    LOCALE_ODER_UEBERSPRINGEN("en_US.UTF-8");
    const QByteArray vorher = qgetenv("LC_ALL");
    const auto wechseln = [](const char* name) {
        qputenv("LC_ALL", name);
        QEvent wechsel(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &wechsel);
    };
    const TWochenregel usa = WochenregelAusLocale("en_US.UTF-8");
    ASSERT_EQ(usa, (TWochenregel{1, 1}));
    EXPECT_EQ(Starten([&] {
                  const TMonthCalendar& kalender = Form2->Kalender();
                  wechseln("de_DE.UTF-8");
                  EXPECT_EQ(kalender.Raster().Wochenregel(), TWochenregel::Rueckfall());
                  EXPECT_EQ(kalender.Raster().WochentagInSpalte(0), 2);  // Monday

                  wechseln("en_US.UTF-8");
                  EXPECT_EQ(Wochenregel(), usa);
                  EXPECT_EQ(Datumseinstellungen().LangeMonatsnamen[3], "March");
                  EXPECT_EQ(kalender.Raster().Wochenregel(), usa);
                  EXPECT_EQ(kalender.Raster().WochentagInSpalte(0), 1);  // Sunday
                  // January 2022 starts on a Saturday: its first row is week 1
                  // in the USA, week 52 (of 2021) under ISO.
                  Form2->Kalender().SetDate(testhilfen::Wert(2022, 1, 15));
                  const TMonatsKalenderRaster::TMonat erster = kalender.Raster().ErsterMonat();
                  const int januar = 2022 * 12 - (erster.Jahr * 12 + erster.Monat - 1);
                  EXPECT_EQ(kalender.Raster().Woche(januar, 0), 1);

                  wechseln("de_DE.UTF-8");
                  EXPECT_EQ(kalender.Raster().Wochenregel(), TWochenregel::Rueckfall());
                  EXPECT_EQ(kalender.Raster().Woche(januar, 0), 52);
                  EXPECT_EQ(Datumseinstellungen().LangeMonatsnamen[3], "März");
                  Form1->close();
              }),
              0);
    if (vorher.isNull()) {
        qunsetenv("LC_ALL");
    } else {
        qputenv("LC_ALL", vorher);
    }
    LocaleLesen();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    TAnwendung anwendung(argc, argv);
    return RUN_ALL_TESTS();
}
