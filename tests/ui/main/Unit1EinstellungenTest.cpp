// The main window's place in data1.ini: loaded at creation, saved at its close.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <chrono>

#include "settings/IniDatei.h"
#include "tests/support/Fehlermerker.h"
#include "tests/ui/main/Form1Fixture.h"
#include "ui/widgets/Ereignisse.h"
#include "ui/widgets/Texte.h"

namespace {

using Unit1EinstellungenTest = Form1Fixture;

// A fresh window on a settings folder of its own, created with `inhalt` as its
// data1.ini (none when null).
std::unique_ptr<TForm1> NeuesFenster(const TEinstellungsordner& ordner, QStringList& meldungen,
                                     const char* inhalt) {
    if (inhalt != nullptr) ordner.Schreiben(QStringLiteral("data1.ini"), inhalt);
    auto form = std::make_unique<TForm1>([&meldungen](const QString& text) { meldungen << text; });
    form->EinstellungsDatei = [&ordner] { return ordner.Pfad(QStringLiteral("data1.ini")); };
    form->FormCreate();
    return form;
}

TEST_F(Unit1EinstellungenTest, EineFehlendeDateiWirdBeimErstellenGemeldetUndNichtAngelegt) {
    TEinstellungsordner leer;
    QStringList gesehen;
    auto neu = NeuesFenster(leer, gesehen, nullptr);
    EXPECT_EQ(gesehen,
              QStringList{QStringLiteral("Ini-Datei1 fehlt. Datei wird erzeugt und eingefügt")});
    EXPECT_FALSE(leer.Vorhanden(QStringLiteral("data1.ini")));
    EXPECT_EQ(QPoint(neu->Left(), neu->Top()), QPoint(183, 135)) << "the layout's place";
    EXPECT_EQ(QSize(neu->Width(), neu->Height()), QSize(212, 306));
}

TEST_F(Unit1EinstellungenTest, NurDieGespeichertePositionUeberstehtDasErstellen) {
    TEinstellungsordner ordner;
    QStringList gesehen;
    auto neu = NeuesFenster(
        ordner, gesehen,
        "[position]\r\nformtop=40\r\nFormLeft= -5\r\nFormHeight=398\r\nFormWidth=500\r\n");
    EXPECT_TRUE(gesehen.isEmpty());
    EXPECT_EQ(QPoint(neu->Left(), neu->Top()), QPoint(-5, 40)) << "applied as stored";
    EXPECT_EQ(QSize(neu->Width(), neu->Height()), QSize(212, 306)) << "always compact at start";
    EXPECT_TRUE(neu->IstEingeklappt());
}

TEST_F(Unit1EinstellungenTest, SchliessenSchreibtDieVierGrenzenInIhrerReihenfolge) {
    TEinstellungsordner ordner;
    QStringList gesehen;
    auto neu = NeuesFenster(ordner, gesehen, nullptr);
    neu->FormClose();
    EXPECT_EQ(ordner.Lesen(QStringLiteral("data1.ini")), Data1AmLayoutplatz);

    neu->SpeedButton3Click();  // expanded, and moved
    neu->SetLeft(7);
    neu->SetTop(9);
    neu->FormClose();
    EXPECT_EQ(
        ordner.Lesen(QStringLiteral("data1.ini")),
        QByteArray("[Position]\r\nFormTop=9\r\nFormLeft=7\r\nFormHeight=398\r\nFormWidth=212\r\n"));
}

// A close that cannot write data1.ini shows the error and keeps the window
// open; the next close ends the program without writing, so a file that cannot
// be written never locks the user in, and stays byte for byte as it was.
TEST_F(Unit1EinstellungenTest, NachEinemSchreibfehlerEndetDasNaechsteSchliessenOhneSchreiben) {
    const QByteArray kopf =
        "[Position]\nFormTop=135\nFormLeft=183\nFormHeight=306\nFormWidth=212\n";
    // At the read limit with LF line ends: each line written would gain a CR.
    const QByteArray ander =
        ";" + QByteArray(static_cast<int>(IniDateiGroesseMax) - kopf.size() - 2, 'x') + "\n";
    struct Fall {
        const char* name;
        const char* datei;  // relative to the settings folder
        QByteArray inhalt;  // written there first, unless null
        bool sperren;       // another writer holds the folder's lock throughout
    };
    const Fall faelle[] = {
        {"a folder that does not exist", "fehlt/data1.ini", QByteArray(), false},
        {"a file that would grow past the read limit", "data1.ini", ander + kopf, false},
        {"a file larger than the read limit", "data1.ini", ander + kopf + ";", false},
        {"a folder locked by another writer", "data1.ini", Data1AmLayoutplatz, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TEinstellungsordner ordner;
        const QString name = QString::fromUtf8(f.datei);
        if (!f.inhalt.isNull()) ordner.Schreiben(name, f.inhalt);
        const std::string pfad = ordner.Pfad(name);
        int sperre = -1;
        if (f.sperren) {
            // A description of its own: its lock holds against ours, in this process too.
            sperre = ::open(ordner.Pfad(QStringLiteral(".")).c_str(), O_RDONLY | O_DIRECTORY);
            ASSERT_GE(sperre, 0);
            ASSERT_EQ(::flock(sperre, LOCK_EX), 0);
        }
        QStringList fehler;
        FehlerAnzeigeSetzen(FehlerMerken(fehler));
        auto neu = std::make_unique<TForm1>([](const QString&) {});
        neu->EinstellungsDatei = [&pfad] { return pfad; };
        neu->FormCreate();
        neu->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(neu.get()));
        QSignalSpy geschlossen(neu.get(), &TForm::Geschlossen);

        neu->close();
        EXPECT_TRUE(neu->isVisible()) << "the first close does not take place";
        EXPECT_EQ(geschlossen.count(), 0);
        const QString meldung =
            QStringLiteral("In %1 kann nicht geschrieben werden").arg(AusUtf8(pfad));
        EXPECT_EQ(fehler, QStringList{meldung});

        const auto anfang = std::chrono::steady_clock::now();
        neu->close();
        EXPECT_FALSE(neu->isVisible()) << "the second close takes place";
        EXPECT_EQ(geschlossen.count(), 1) << "and so the program ends";
        EXPECT_EQ(fehler, QStringList{meldung}) << "without a second error";
        EXPECT_LT(std::chrono::steady_clock::now() - anfang, IniSperrWartezeit)
            << "without waiting for the lock";
        FehlerAnzeigeSetzen({});
        if (sperre >= 0) ::close(sperre);
        EXPECT_EQ(ordner.Lesen(name), f.inhalt) << "the file is byte for byte as it was";
        EXPECT_EQ(QDir(QString::fromStdString(ordner.Pfad(QStringLiteral("."))))
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  f.inhalt.isNull() ? QStringList() : QStringList{name});
    }
}

}  // namespace
