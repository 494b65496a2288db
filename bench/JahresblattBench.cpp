// The year sheet made as a PDF page in memory (A4 landscape, Bayern's
// holidays), against a plain page of the same texts: one QPdfWriter page with
// as many texts, in the same fonts and sizes, drawn at points of a grid, and
// twelve framed boxes. Both sides encode and embed their fonts alike; the
// difference is the sheet's layout, its holidays and its week numbers.
#include <QBuffer>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "bench/Vergleich.h"
#include "dates/Datum.h"
#include "dates/Feiertage.h"
#include "ui/druck/Jahresblatt.h"

namespace {

constexpr int Jahr = 2026;
const char* const Land = "BY";

QPdfWriter* Schreiber(QBuffer& puffer) {
    auto* pdf = new QPdfWriter(&puffer);
    pdf->setResolution(JahresblattAufloesung);
    pdf->setPageLayout(JahresblattSeite());
    return pdf;
}

// The sheet's texts, in the order it has them: the title, per month its name,
// the header, each day and week number, then the holiday list.
QStringList Texte() {
    QStringList texte{JahresblattTitel(Jahr, Land)};
    const std::vector<TFeiertag> feste = FeiertageImJahr(Jahr, Land);
    for (int monat = 1; monat <= 12; ++monat) {
        texte << QString::fromStdString(Datumseinstellungen().LangeMonatsnamen[monat]);
        texte << QStringLiteral("KW");
        for (int t = 1; t <= 7; ++t)
            texte << QString::fromStdString(Datumseinstellungen().KurzeTagesnamen[t]);
        for (int tag = 1; tag <= TageImMonat(Jahr, monat); ++tag) texte << QString::number(tag);
        for (int woche = 0; woche < 5; ++woche) texte << QString::number(10 + woche);
    }
    for (const TFeiertag& fest : feste) {
        texte << QString::fromStdString(DatumFormatieren("ddd dd.mm. ", fest.Datum)) +
                     QString::fromUtf8(fest.Name.data(), static_cast<qsizetype>(fest.Name.size()));
    }
    return texte;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication anwendung(argc, argv);
    std::setlocale(LC_NUMERIC, "C");  // figures with a decimal point, whatever the locale
    const int runden = argc > 1 ? std::atoi(argv[1]) : 21;
    const int seiten = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    TJahresblatt blatt;
    blatt.Jahr = Jahr;
    blatt.Land = Land;
    blatt.Regel = Wochenregel();
    const QStringList texte = Texte();
    qint64 groesseBlatt = 0;
    qint64 groesseSchlicht = 0;

    const auto unser = [&] {
        return vergleich::MillisekundenJeSchritt(seiten, [&](int) {
            QBuffer puffer;
            puffer.open(QIODevice::WriteOnly);
            {
                const std::unique_ptr<QPdfWriter> pdf(Schreiber(puffer));
                JahresblattDrucken(*pdf, blatt);
            }
            groesseBlatt = puffer.size();
        });
    };
    const auto schlicht = [&] {
        return vergleich::MillisekundenJeSchritt(seiten, [&](int) {
            QBuffer puffer;
            puffer.open(QIODevice::WriteOnly);
            {
                const std::unique_ptr<QPdfWriter> pdf(Schreiber(puffer));
                QPainter maler(pdf.get());
                QFont schrift(QStringLiteral("Liberation Sans"));
                schrift.setPointSizeF(7.5);
                QFont fett = schrift;
                fett.setBold(true);
                const double b = pdf->width() / 32.0;
                const double h = pdf->height() / 20.0;
                for (int i = 0; i < texte.size(); ++i) {
                    // Some bold, as the sheet's titles and holidays.
                    maler.setFont(i % 40 == 0 ? fett : schrift);
                    maler.drawText(QPointF((i % 32) * b, (i / 32 + 1) * h), texte[i]);
                }
                for (int i = 0; i < 12; ++i)
                    maler.drawRect(QRectF((i % 4) * 8 * b, (i / 4) * 6 * h, 7 * b, 5 * h));
            }
            groesseSchlicht = puffer.size();
        });
    };
    char titel[128];
    std::snprintf(titel, sizeof titel, "Jahresblatt %d %s als PDF (A4 quer, %lld Texte)", Jahr,
                  Land, static_cast<long long>(texte.size()));
    vergleich::Vergleichen(titel, "ms per page", runden, {"JahresblattDrucken", unser},
                           {"plain QPdfWriter page", schlicht});
    std::printf("  PDF size: sheet %lld bytes, plain page %lld bytes\n",
                static_cast<long long>(groesseBlatt), static_cast<long long>(groesseSchlicht));
    return 0;
}
