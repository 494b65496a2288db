// The program's message and error display: the text as given under the
// program's title, short lines whole and long ones wrapped, the full stop an
// error message gets, and the window that was active before.
#include "app/Meldungen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <utility>
#include <vector>

#include "dates/Datumskern.h"
#include "tests/support/Dialogfaenger.h"
#include "ui/widgets/TForm.h"

namespace {

TEST(MeldungZeigenTest, ZeigtDenTextWieUebergebenMitEinemOkKnopfOhneSymbol) {
    for (const int taste : {Qt::Key_Return, Qt::Key_Escape}) {
        auto dialog = DialogAbfangen(taste);
        MeldungZeigen(QStringLiteral("Wenn der Kalender geschoben wird\ndann wird der neue Platz"));
        ASSERT_TRUE(dialog->gesehen) << "key " << taste << " must close the message";
        EXPECT_EQ(dialog->titel, QStringLiteral("Tagora4.0"));
        EXPECT_EQ(dialog->text,
                  QStringLiteral("Wenn der Kalender geschoben wird\ndann wird der neue Platz"));
        EXPECT_EQ(dialog->knoepfe, QStringList{QStringLiteral("OK")});
        EXPECT_EQ(dialog->standardKnopf, QStringLiteral("OK"));
        const QPoint mitte = QGuiApplication::primaryScreen()->geometry().center();
        EXPECT_LE((dialog->mitte - mitte).manhattanLength(), 4) << "the message is centred";
    }
}

TEST(MeldungZeigenTest, NurZeilenLaengerAlsDerHalbeBildschirmBrechenUm) {
    const int halb = QGuiApplication::primaryScreen()->geometry().width() / 2;
    const QString kurz = QStringLiteral("Differenz zwischen Mittwoch den 30.05.1945");
    QString lang;
    while (QFontMetrics(StandardSchrift()).horizontalAdvance(lang) < halb * 3 / 2) {
        lang += QStringLiteral("Wort ");
    }
    struct Fall {
        QString text;
        bool umbrochen;
    };
    for (const Fall& f : {Fall{kurz + u'\n' + kurz + u'\n' + kurz, false}, Fall{lang, true}}) {
        int zeilenHoehe = 0;
        int hoehe = 0;
        QTimer::singleShot(0, [&] {
            auto* label = QApplication::activeModalWidget()->findChild<QLabel*>("Text");
            zeilenHoehe = label->fontMetrics().lineSpacing();
            hoehe = label->height();
            QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
        });
        MeldungZeigen(f.text);
        ASSERT_GT(zeilenHoehe, 0) << "the dialog's text was not measured";
        const int zeilen = static_cast<int>(f.text.count(u'\n')) + 1;
        if (f.umbrochen) {
            EXPECT_GE(hoehe, 2 * zeilenHoehe) << "a line wider than half the screen wraps";
        } else {
            EXPECT_LT(hoehe, (zeilen + 1) * zeilenHoehe) << "short lines stay whole";
        }
    }
}

TEST(FehlerTextTest, HaengtEinenPunktAnWennDasLetzteZeichenDarueberLiegt) {
    const std::vector<std::pair<QString, QString>> faelle{
        {QStringLiteral("Ungültiges Argument zum Codieren des Datums"),
         QStringLiteral("Ungültiges Argument zum Codieren des Datums.")},
        {QStringLiteral("'31.02.2023' ist kein gültiges Datum"),
         QStringLiteral("'31.02.2023' ist kein gültiges Datum.")},
        {QStringLiteral("Fertig."), QStringLiteral("Fertig.")},
        {QStringLiteral("Halt!"), QStringLiteral("Halt!")},
        {QStringLiteral("(Klammer)"), QStringLiteral("(Klammer)")},
        {QStringLiteral("Größe ä"), QStringLiteral("Größe ä.")},
        {QStringLiteral("Pfad/"), QStringLiteral("Pfad/.")},
        {QString(), QString()},
    };
    for (const auto& [meldung, erwartet] : faelle) {
        EXPECT_EQ(FehlerText(meldung), erwartet) << meldung.toStdString();
    }
}

TEST(FehlerZeigenTest, ZeigtEineStoppboxMitDemAnwendungstitelUndEinemOkKnopf) {
    auto dialog = DialogAbfangen();
    FehlerZeigen(EConvertError("Ungültiges Argument zum Codieren des Datums"));
    ASSERT_TRUE(dialog->gesehen);
    EXPECT_EQ(dialog->titel, QStringLiteral("Tagora4.0"));
    EXPECT_EQ(dialog->symbol, QMessageBox::Critical);
    EXPECT_EQ(dialog->text, QStringLiteral("Ungültiges Argument zum Codieren des Datums."));
    EXPECT_EQ(dialog->knoepfe, QStringList{QStringLiteral("OK")});
}

TEST(FehlerZeigenTest, DasZuvorAktiveFensterIstWiederAktiv) {
    QWidget fenster;
    fenster.show();
    fenster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    auto dialog = DialogAbfangen();
    FehlerZeigen(QStringLiteral("Fehler"));
    ASSERT_TRUE(dialog->gesehen);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &fenster; }, 2000));
}

}  // namespace
