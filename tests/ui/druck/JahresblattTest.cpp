// The year sheet as a PDF reader, a printer and a person see it: one page of
// the paper's size, embedded fonts, the months, weeks and holidays as text,
// and ink only inside the printable area and inside the sheet's parts.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <cmath>
#include <string>
#include <vector>

#include "dates/Datum.h"
#include "dates/Feiertage.h"
#include "tests/dates/TestHilfen.h"
#include "tests/support/PdfLeser.h"
#include "ui/druck/Jahresblatt.h"

namespace {

const char* const Monatsnamen[] = {"Januar",    "Februar", "März",     "April",
                                   "Mai",       "Juni",    "Juli",     "August",
                                   "September", "Oktober", "November", "Dezember"};

struct JahresblattTest : ::testing::Test {
    QTemporaryDir ordner;
    void SetUp() override {
        DatumseinstellungenSetzen(testhilfen::DeutscheEinstellungen());
        POPPLER_ODER_UEBERSPRINGEN();
        ASSERT_TRUE(ordner.isValid());
    }
    // The sheet written as a PDF; its parts' places in points on the page.
    QString Schreiben(const TJahresblatt& blatt, const QPageSize& papier,
                      TJahresblattLage* lage = nullptr) {
        const QString datei = ordner.filePath(QStringLiteral("blatt-%1-%2-%3.pdf")
                                                  .arg(blatt.Jahr)
                                                  .arg(QString::fromStdString(blatt.Land))
                                                  .arg(papier.key()));
        EXPECT_EQ(JahresblattAlsPdf(datei, blatt, JahresblattSeite(papier), lage), QString());
        return datei;
    }
};

TJahresblatt Blatt(int jahr, std::string land) {
    TJahresblatt blatt;
    blatt.Jahr = jahr;
    blatt.Land = std::move(land);
    return blatt;
}

// Whole numbers of the text from 32 to 99: no day, date or year is one, so
// they are the week numbers past the fifth month.
QSet<int> SpaeteWochen(const QString& text) {
    QSet<int> zahlen;
    const QRegularExpression wort(QStringLiteral("(?<![\\d.])(\\d{2})(?![\\d.])"));
    for (auto treffer = wort.globalMatch(text); treffer.hasNext();) {
        const int zahl = treffer.next().captured(1).toInt();
        if (zahl >= 32) zahlen.insert(zahl);
    }
    return zahlen;
}

QSet<int> Bereich(int von, int bis) {
    QSet<int> zahlen;
    for (int i = von; i <= bis; ++i) zahlen.insert(i);
    return zahlen;
}

TEST_F(JahresblattTest, EineSeiteInDerGroesseDesPapiersQuerMitTitel) {
    const struct {
        QPageSize::PageSizeId papier;
        double breite, hoehe;  // points, landscape
    } faelle[] = {{QPageSize::A4, 842, 595}, {QPageSize::Letter, 792, 612}};
    for (const auto& fall : faelle) {
        const QString datei = Schreiben(Blatt(2027, "BY"), QPageSize(fall.papier));
        const TPdfInfo info = PdfInfo(datei);
        EXPECT_EQ(info.Seiten, 1) << datei.toStdString();
        EXPECT_NEAR(info.Breite, fall.breite, 0.5) << datei.toStdString();
        EXPECT_NEAR(info.Hoehe, fall.hoehe, 0.5) << datei.toStdString();
        EXPECT_EQ(info.Titel, QStringLiteral("Kalender 2027 — Bayern"));
    }
}

TEST_F(JahresblattTest, JedeSchriftIstEingebettet) {
    const QList<TPdfSchrift> schriften =
        PdfSchriften(Schreiben(Blatt(2026, "BY"), QPageSize(QPageSize::A4)));
    // The regular and the bold face at least: days and holidays.
    ASSERT_GE(schriften.size(), 2);
    for (const TPdfSchrift& schrift : schriften)
        EXPECT_TRUE(schrift.Eingebettet) << schrift.Name.toStdString();
}

// What a viewer's search finds: the title, the twelve months, the weekdays,
// the weeks of the year by the rule the sheet is given (2026 has a week 53,
// 2025 none, and 2021's week 53 of 2020 shows in January), and the holidays
// of the choice only.
TEST_F(JahresblattTest, DerTextNenntMonateWochenUndDieFeiertageDerWahl) {
    const struct {
        int jahr;
        std::string land;
        QString titel;
        int letzteWoche;
        std::vector<QString> da, fehlt;
    } faelle[] = {
        {2026,
         "BY",
         QStringLiteral("Kalender 2026 — Bayern"),
         53,
         {QStringLiteral("Heilige Drei Könige"), QStringLiteral("Fronleichnam"),
          QStringLiteral("Allerheiligen"), QStringLiteral("Di 06.01.")},
         {QStringLiteral("Internationaler Frauentag"), QStringLiteral("Reformationstag")}},
        {2025,
         "BE",
         QStringLiteral("Kalender 2025 — Berlin"),
         52,
         {QStringLiteral("Internationaler Frauentag"), QStringLiteral("Tag der Befreiung"),
          QStringLiteral("Sa 08.03.")},
         {QStringLiteral("Heilige Drei Könige"), QStringLiteral("Fronleichnam")}},
        {2021,
         "",
         QStringLiteral("Kalender 2021"),
         53,
         {},
         {QStringLiteral("Neujahr"), QStringLiteral(" — ")}},
    };
    for (const auto& fall : faelle) {
        const QString text =
            PdfText(Schreiben(Blatt(fall.jahr, fall.land), QPageSize(QPageSize::A4)));
        SCOPED_TRACE(fall.titel.toStdString());
        EXPECT_TRUE(text.contains(fall.titel)) << text.toStdString();
        for (const char* monat : Monatsnamen)
            EXPECT_TRUE(text.contains(QString::fromUtf8(monat))) << monat;
        const QRegularExpression kopf(
            QStringLiteral("KW\\s+Mo\\s+Di\\s+Mi\\s+Do\\s+Fr\\s+Sa\\s+So"));
        EXPECT_EQ(text.count(kopf), 12);
        EXPECT_EQ(SpaeteWochen(text), Bereich(32, fall.letzteWoche));
        for (const QString& name : fall.da) EXPECT_TRUE(text.contains(name)) << name.toStdString();
        for (const QString& name : fall.fehlt)
            EXPECT_FALSE(text.contains(name)) << name.toStdString();
    }
}

// Every holiday of the choice is listed with its date.
TEST_F(JahresblattTest, DieListeNenntJedenFeiertagMitDatum) {
    for (const char* land : {"BB", "SN", "TH"}) {
        const QString text = PdfText(Schreiben(Blatt(2019, land), QPageSize(QPageSize::A4)));
        const std::vector<TFeiertag> feste = FeiertageImJahr(2019, land);
        ASSERT_FALSE(feste.empty()) << land;
        for (const TFeiertag& fest : feste) {
            const QString eintrag =
                QString::fromStdString(DatumFormatieren("dd.mm.", fest.Datum)) + QLatin1Char(' ') +
                QString::fromUtf8(fest.Name.data(), static_cast<qsizetype>(fest.Name.size()));
            EXPECT_TRUE(text.contains(eintrag)) << land << " " << eintrag.toStdString();
        }
    }
}

// A part's rectangle in the rendered page's pixels: the parts are given in the
// PDF's device units from the printable area's corner, 10 mm in.
QRect Pixel(const QRectF& teil, int dpi) {
    const double rand = 10 / 25.4 * dpi;
    const double f = static_cast<double>(dpi) / JahresblattAufloesung;
    return QRectF(rand + teil.left() * f, rand + teil.top() * f, teil.width() * f,
                  teil.height() * f)
        .toAlignedRect();
}

int Tinte(const QImage& bild, const QRect& flaeche, int schwelle) {
    int n = 0;
    const QRect r = flaeche.intersected(bild.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const uchar* zeile = bild.constScanLine(y);
        for (int x = r.left(); x <= r.right(); ++x) n += zeile[x] < schwelle ? 1 : 0;
    }
    return n;
}

// Rendered as a printer would: no ink in the margins, none between the parts
// (a text running out of its month would land there), the months apart from
// each other and each of them inked.
TEST_F(JahresblattTest, TinteNurInDenTeilenUndDieMonateUeberlappenNicht) {
    constexpr int Dpi = 100;
    // The longest list of any choice, with the longest names, and none.
    std::string laengste;
    std::size_t meiste = 0;
    for (const TFeiertagsWahl& wahl : FeiertagsWahlen()) {
        const std::size_t anzahl = FeiertageImJahr(2026, wahl.Code).size();
        if (anzahl > meiste) {
            meiste = anzahl;
            laengste = wahl.Code;
        }
    }
    for (const auto papier : {QPageSize::A4, QPageSize::Letter}) {
        for (const std::string& land : {laengste, std::string("BB"), std::string()}) {
            TJahresblattLage lage;
            const QString datei = Schreiben(Blatt(2026, land), QPageSize(papier), &lage);
            const QImage bild = PdfBild(datei, Dpi);
            ASSERT_FALSE(bild.isNull()) << datei.toStdString();
            SCOPED_TRACE(datei.toStdString());

            std::vector<QRect> teile{Pixel(lage.Titel, Dpi)};
            for (const QRectF& monat : lage.Monate) teile.push_back(Pixel(monat, Dpi));
            if (!lage.Feiertage.isEmpty()) teile.push_back(Pixel(lage.Feiertage, Dpi));
            const QRect druckbar = Pixel(lage.Flaeche, Dpi);
            const double rand = 10 / 25.4 * Dpi;
            EXPECT_NEAR(druckbar.left(), rand, 1);
            EXPECT_NEAR(bild.width() - druckbar.right(), rand, 2);
            EXPECT_NEAR(bild.height() - druckbar.bottom(), rand, 2);

            int draussen = 0;
            int zwischen = 0;
            for (int y = 0; y < bild.height(); ++y) {
                const uchar* zeile = bild.constScanLine(y);
                for (int x = 0; x < bild.width(); ++x) {
                    if (zeile[x] >= 250) continue;
                    const QPoint p(x, y);
                    if (!druckbar.contains(p)) {
                        ++draussen;
                        continue;
                    }
                    // Anti-aliasing may reach one pixel past an edge.
                    bool drin = false;
                    for (const QRect& teil : teile)
                        drin = drin || teil.adjusted(-1, -1, 1, 1).contains(p);
                    if (!drin) ++zwischen;
                }
            }
            EXPECT_EQ(draussen, 0);
            EXPECT_EQ(zwischen, 0);
            for (std::size_t i = 0; i < lage.Monate.size(); ++i) {
                // Within rounding of the device's units.
                EXPECT_TRUE(
                    lage.Flaeche.adjusted(-0.01, -0.01, 0.01, 0.01).contains(lage.Monate[i]))
                    << i;
                EXPECT_GT(Tinte(bild, Pixel(lage.Monate[i], Dpi), 128), 0) << i;
                for (std::size_t j = i + 1; j < lage.Monate.size(); ++j) {
                    EXPECT_FALSE(lage.Monate[i].intersects(lage.Monate[j])) << i << " " << j;
                }
                EXPECT_FALSE(lage.Monate[i].intersects(lage.Titel)) << i;
                EXPECT_FALSE(lage.Monate[i].intersects(lage.Feiertage)) << i;
            }
            EXPECT_GT(Tinte(bild, Pixel(lage.Titel, Dpi), 128), 0);
            EXPECT_EQ(lage.Feiertage.isEmpty(), land.empty());
        }
    }
}

// In black and white: a holiday's number carries clearly more ink than the
// same number on a working day, and the weekend's ground is grey where the
// working days' is white.
TEST_F(JahresblattTest, FeiertageUndWochenendenOhneFarbeZuErkennen) {
    constexpr int Dpi = 150;
    TJahresblattLage lage;
    const QImage bild = PdfBild(Schreiben(Blatt(2026, "BY"), QPageSize(QPageSize::A4), &lage), Dpi);
    ASSERT_FALSE(bild.isNull());
    auto zelle = [&](int monat, int tag) {
        return Pixel(lage.Tage[monat - 1][tag - 1], Dpi).adjusted(2, 2, -2, -2);
    };
    // Holiday and working day of the same number, both Monday to Friday.
    const struct {
        int festMonat, festTag, werkMonat;
    } paare[] = {{1, 1, 10}, {1, 6, 2}, {5, 14, 4}, {6, 4, 3}, {12, 25, 9}};
    for (const auto& paar : paare) {
        const int fest = Tinte(bild, zelle(paar.festMonat, paar.festTag), 128);
        const int werk = Tinte(bild, zelle(paar.werkMonat, paar.festTag), 128);
        EXPECT_GT(werk, 0);
        EXPECT_GT(fest, werk * 3 / 2) << paar.festMonat << "/" << paar.festTag;
    }
    // Saturday 3 January and Sunday 4 January 2026 against Friday 2 January.
    auto grund = [&](const QRect& r) {
        return Tinte(bild, r, 250) - Tinte(bild, r, 128);  // grey, not black
    };
    const QRect freitag = zelle(1, 2);
    EXPECT_LT(grund(freitag), freitag.width() * freitag.height() / 10);
    for (const int tag : {3, 4}) {
        const QRect wochenende = zelle(1, tag);
        EXPECT_GT(grund(wochenende), wochenende.width() * wochenende.height() / 2) << tag;
    }
}

// The file appears complete or not at all: an existing file stays as it was
// when its folder cannot take the new one.
TEST_F(JahresblattTest, EinNichtSchreibbarerOrtLaesstNichtsZurueck) {
    QFile datei(ordner.filePath(QStringLiteral("eine-datei")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("alt");
    datei.close();
    const QString ziele[] = {
        ordner.filePath(QStringLiteral("eine-datei/kalender.pdf")),  // its folder is a file
        ordner.filePath(QStringLiteral("fehlt/kalender.pdf")),       // its folder is missing
    };
    for (const QString& ziel : ziele) {
        const QString meldung = JahresblattAlsPdf(ziel, Blatt(2027, "BY"));
        EXPECT_EQ(meldung, QStringLiteral("„%1“ kann nicht geschrieben werden.").arg(ziel));
    }
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{QStringLiteral("eine-datei")});
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), QByteArray("alt"));
}

}  // namespace
