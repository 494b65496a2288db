// The calendars' texts laid out once: as wide as the font measures them, in
// the font last given, and the weekday names following the locale's.
#include "ui/widgets/Textvorrat.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include "dates/Datum.h"
#include "tests/dates/TestHilfen.h"
#include "ui/widgets/TForm.h"

namespace {

TEST(Textvorrat, ZahlenUndNamenSoBreitWieDieSchriftSieMisst) {
    TTextvorrat vorrat;
    for (const int groesse : {11, 13, 20}) {
        const QFont schrift = StandardSchrift(groesse);
        vorrat.SetSchrift(schrift);
        const QFontMetrics metrik(schrift);
        for (const int n : {1, 9, 10, 31, 53}) {
            const TTextvorrat::TText& t = vorrat.Zahl(n);
            EXPECT_EQ(t.Text.text(), QString::number(n));
            EXPECT_EQ(t.Breite, metrik.horizontalAdvance(QString::number(n))) << groesse;
        }
        const QString montag = QString::fromStdString(Datumseinstellungen().KurzeTagesnamen[2]);
        EXPECT_EQ(vorrat.Kopf(2).Text.text(), montag);
        EXPECT_EQ(vorrat.Kopf(2).Breite, metrik.horizontalAdvance(montag)) << groesse;
    }
}

TEST(Textvorrat, NamenFolgenDenEinstellungenDesGebietsschemas) {
    const TDatumseinstellungen vorher = Datumseinstellungen();
    TTextvorrat vorrat;
    vorrat.SetSchrift(StandardSchrift());
    DatumseinstellungenSetzen(testhilfen::DeutscheEinstellungen());
    EXPECT_EQ(vorrat.Kopf(2).Text.text(), QStringLiteral("Mo"));
    TDatumseinstellungen andere = Datumseinstellungen();
    andere.KurzeTagesnamen[2] = "Montag";
    DatumseinstellungenSetzen(andere);
    EXPECT_EQ(vorrat.Kopf(2).Text.text(), QStringLiteral("Montag"));
    EXPECT_EQ(vorrat.Kopf(2).Breite,
              QFontMetrics(StandardSchrift()).horizontalAdvance(QStringLiteral("Montag")));
    DatumseinstellungenSetzen(vorher);
}

}  // namespace
