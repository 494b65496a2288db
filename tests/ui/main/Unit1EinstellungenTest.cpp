// The main window's place in data1.ini: loaded at creation, saved at its close.
#include <gtest/gtest.h>

#include <QTest>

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

TEST_F(Unit1EinstellungenTest, EineUnschreibbareDateiHaeltDasFensterBeiJedemSchliessenOffen) {
    QStringList fehler;
    FehlerAnzeigeSetzen(FehlerMerken(fehler));
    // A folder that does not exist: the program never creates it.
    const std::string pfad = einstellungen.Pfad(QStringLiteral("fehlt/data1.ini"));
    form->EinstellungsDatei = [&] { return pfad; };
    Zeigen();
    for (int versuch = 0; versuch < 2; ++versuch) {
        form->close();
        EXPECT_TRUE(form->isVisible()) << "the close does not take place";
    }
    FehlerAnzeigeSetzen({});
    const QString meldung =
        QStringLiteral("In %1 kann nicht geschrieben werden").arg(AusUtf8(pfad));
    EXPECT_EQ(fehler, (QStringList{meldung, meldung}));
}

}  // namespace
