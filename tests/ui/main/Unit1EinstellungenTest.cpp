// The main window's place in data1.ini: loaded at creation, saved at its close.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <climits>
#include <utility>

#include "settings/IniDatei.h"
#include "settings/Programmordner.h"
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

// A close that cannot save shows the error and keeps the window open. The
// next close tries once more and ends the program either way: a failure that
// has passed saves the position the user gave since, one that stays shows the
// error once more and leaves the file byte for byte as it was. So nothing
// that cannot be saved ever locks the user in, whatever the failure, the
// program's own folder not to be found included.
TEST_F(Unit1EinstellungenTest, NachEinemFehlgeschlagenenSchliessenEndetDasNaechsteInJedemFall) {
    const QByteArray kopf =
        "[Position]\nFormTop=135\nFormLeft=183\nFormHeight=306\nFormWidth=212\n";
    // At the read limit with LF line ends: each line written would gain a CR.
    const QByteArray ander =
        ";" + QByteArray(static_cast<int>(IniDateiGroesseMax) - kopf.size() - 2, 'x') + "\n";
    // The program file's path: longer than PATH_MAX, or under a /proc that is not there.
    std::string zuLang;
    while (zuLang.size() <= PATH_MAX) zuLang += "/" + std::string(200, 'o');
    zuLang += "/tagora";
    const std::string ohneProc = "/proc-nicht-eingehaengt/self/exe";
    const QString ordnerFehlt = QStringLiteral("Der Ordner des Programms ist nicht zu finden");

    enum class TSperre { Keine, Immer, BisZumZweiten };
    struct Fall {
        const char* name;
        const char* datei;                      // relative to the settings folder
        QByteArray inhalt;                      // written there first, unless null
        TSperre sperre;                         // another writer holds the folder's lock
        const std::string* programm = nullptr;  // the program file, not to be found
    };
    const Fall faelle[] = {
        {"a folder that does not exist", "fehlt/data1.ini", QByteArray(), TSperre::Keine},
        {"a file that would grow past the read limit", "data1.ini", ander + kopf, TSperre::Keine},
        {"a file larger than the read limit", "data1.ini", ander + kopf + ";", TSperre::Keine},
        {"a folder locked by another writer", "data1.ini", Data1AmLayoutplatz, TSperre::Immer},
        {"a lock let go before the second close", "data1.ini", Data1AmLayoutplatz,
         TSperre::BisZumZweiten},
        {"a program path longer than PATH_MAX", "data1.ini", QByteArray(), TSperre::Keine, &zuLang},
        {"no /proc", "data1.ini", QByteArray(), TSperre::Keine, &ohneProc},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TEinstellungsordner ordner;
        const QString name = QString::fromUtf8(f.datei);
        if (!f.inhalt.isNull()) ordner.Schreiben(name, f.inhalt);
        const std::string pfad = ordner.Pfad(name);
        int sperre = -1;
        if (f.sperre != TSperre::Keine) {
            // A description of its own: its lock holds against ours, in this process too.
            sperre = ::open(ordner.Pfad(QStringLiteral(".")).c_str(), O_RDONLY | O_DIRECTORY);
            ASSERT_GE(sperre, 0);
            ASSERT_EQ(::flock(sperre, LOCK_EX), 0);
        }
        QStringList fehler;
        FehlerAnzeigeSetzen(FehlerMerken(fehler));
        auto neu = std::make_unique<TForm1>([](const QString&) {});
        if (f.programm != nullptr) {
            // As the program finds its files: from the folder of its program file.
            neu->EinstellungsDatei = [&f] {
                return ProgrammOrdner(f.programm->c_str()) + "data1.ini";
            };
        } else {
            neu->EinstellungsDatei = [&pfad] { return pfad; };
        }
        HandlerAusfuehren([&neu] { neu->FormCreate(); });
        fehler.clear();  // the load of a window whose folder is not found fails too
        neu->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(neu.get()));
        QSignalSpy geschlossen(neu.get(), &TForm::Geschlossen);

        neu->close();
        EXPECT_TRUE(neu->isVisible()) << "the first close does not take place";
        EXPECT_EQ(geschlossen.count(), 0);
        const QString meldung =
            f.programm != nullptr
                ? ordnerFehlt
                : QStringLiteral("In %1 kann nicht geschrieben werden").arg(AusUtf8(pfad));
        EXPECT_EQ(fehler, QStringList{meldung});

        // The user moves the window (as many digits: the file's size stays)
        // and closes it again.
        neu->SetLeft(107);
        neu->SetTop(109);
        const bool vorbei = f.sperre == TSperre::BisZumZweiten;
        if (vorbei) ::close(std::exchange(sperre, -1));
        neu->close();
        EXPECT_FALSE(neu->isVisible()) << "the second close takes place";
        EXPECT_EQ(geschlossen.count(), 1) << "and so the program ends";
        const QStringList gezeigt = vorbei ? QStringList{meldung} : QStringList{meldung, meldung};
        EXPECT_EQ(fehler, gezeigt) << "the error once more where the save failed again";
        FehlerAnzeigeSetzen({});
        if (sperre >= 0) ::close(sperre);
        const QByteArray gespeichert =
            "[Position]\r\nFormTop=109\r\nFormLeft=107\r\nFormHeight=306\r\nFormWidth=212\r\n";
        EXPECT_EQ(ordner.Lesen(name), vorbei ? gespeichert : f.inhalt)
            << "saved where it could be, else byte for byte as it was";
        const bool datei = vorbei || !f.inhalt.isNull();
        EXPECT_EQ(QDir(QString::fromStdString(ordner.Pfad(QStringLiteral("."))))
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  datei ? QStringList{name} : QStringList());
    }
}

}  // namespace
