#include "ui/druck/Jahresblatt.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <vector>

#include "dates/Datum.h"
#include "dates/Feiertage.h"

namespace {

QString AusUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Greys that a black-and-white printer keeps apart from white and black.
const QColor Tinte(0, 0, 0);
const QColor Wochenendgrund(0xE4, 0xE4, 0xE4);
const QColor Titelgrund(0xC8, 0xC8, 0xC8);
const QColor Wochenzahl(0x50, 0x50, 0x50);

// Fonts that Qt's PDF output embeds (TrueType), the first one found.
QFont Schrift(double pixel, const QPaintDevice& geraet, bool fett = false) {
    QFont schrift;
    schrift.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                         QStringLiteral("Arial")});
    schrift.setStyleHint(QFont::SansSerif);
    // Sized in the device's units, also on devices whose resolution is not a
    // screen's.
    schrift.setPointSizeF(std::max(1.0, pixel * 72.0 / geraet.logicalDpiY()));
    schrift.setBold(fett);
    return schrift;
}

// The column of a weekday with Monday first: Monday 0 .. Sunday 6.
int Spalte(TDate datum) { return (Wochentag(datum) + 5) % 7; }

struct TTag {
    TDate Datum;
    std::string_view Feiertag;
};

// The sizes of one month box, shared by all twelve.
struct TMonatsmass {
    double Band;    // the title band's height
    double Zeile;   // a row's height
    double Breite;  // a column's width (week number column and seven days)
    QFont Name;
    QFont Tag;
    QFont Fest;  // a holiday's day number
    QFont Woche;
    double Strich;  // line width
};

QString Kurzname(int wochentag) {
    return AusUtf8(Datumseinstellungen().KurzeTagesnamen.at(static_cast<std::size_t>(wochentag)));
}

void MonatMalen(QPainter& maler, const QRectF& kasten, int jahr, int monat,
                const std::vector<TFeiertag>& feste, const TWochenregel& regel,
                const TMonatsmass& m, std::array<QRectF, 31>& zellen) {
    const double innen = m.Strich / 2;
    // The title band with the month's name.
    const QRectF band(kasten.left(), kasten.top(), kasten.width(), m.Band);
    maler.fillRect(band, Titelgrund);
    maler.setFont(m.Name);
    maler.setPen(Tinte);
    maler.drawText(
        band, Qt::AlignCenter,
        AusUtf8(Datumseinstellungen().LangeMonatsnamen.at(static_cast<std::size_t>(monat))));

    const double oben = band.bottom();
    const double links = kasten.left();
    auto zelle = [&](int spalte, int zeile) {
        return QRectF(links + spalte * m.Breite, oben + zeile * m.Zeile, m.Breite, m.Zeile);
    };
    // Saturday and Sunday as grey columns, the header included.
    maler.fillRect(QRectF(zelle(6, 0).topLeft(), zelle(7, 6).bottomRight()), Wochenendgrund);

    // The header: week, then Monday to Sunday (weekday numbers 2..7, 1).
    maler.setFont(m.Woche);
    maler.setPen(Wochenzahl);
    maler.drawText(zelle(0, 0), Qt::AlignCenter, QStringLiteral("KW"));
    maler.setFont(m.Tag);
    maler.setPen(Tinte);
    for (int s = 0; s < 7; ++s)
        maler.drawText(zelle(s + 1, 0), Qt::AlignCenter, Kurzname(s == 6 ? 1 : s + 2));

    const TDate erster =
        DatumCodieren(static_cast<std::uint16_t>(jahr), static_cast<std::uint16_t>(monat), 1);
    const int tage = TageImMonat(jahr, monat);
    const int versatz = Spalte(erster);
    QPen rahmen(Tinte, m.Strich);
    for (int t = 1; t <= tage; ++t) {
        const TDate datum = erster + (t - 1);
        const int stelle = versatz + t - 1;
        const int zeile = stelle / 7 + 1;
        const int spalte = stelle % 7 + 1;
        // A row's week is its Monday's (in the month before for the first
        // row): under a rule whose weeks start on Sunday the row's Sunday
        // alone would count in the next week.
        if (t == 1 || spalte == 1) {
            maler.setFont(m.Woche);
            maler.setPen(Wochenzahl);
            maler.drawText(zelle(0, zeile), Qt::AlignCenter,
                           QString::number(Wochennummer(datum - (spalte - 1), regel).Nummer));
        }
        const auto fest = std::find_if(feste.begin(), feste.end(),
                                       [&](const TFeiertag& f) { return f.Datum == datum; });
        const QRectF z = zelle(spalte, zeile);
        zellen[static_cast<std::size_t>(t - 1)] = z;
        maler.setPen(Tinte);
        if (fest != feste.end()) {
            // Bold and framed: told apart without colour.
            maler.setFont(m.Fest);
            maler.setPen(rahmen);
            maler.drawRect(z.adjusted(m.Breite * 0.08 + innen, m.Zeile * 0.06 + innen,
                                      -m.Breite * 0.08 - innen, -m.Zeile * 0.06 - innen));
        } else {
            maler.setFont(m.Tag);
        }
        maler.drawText(z, Qt::AlignCenter, QString::number(t));
    }

    // The week number column's edge and the box's frame.
    maler.setPen(QPen(Wochenzahl, m.Strich));
    const double kante = links + m.Breite;
    maler.drawLine(QPointF(kante, oben), QPointF(kante, kasten.bottom() - innen));
    maler.setPen(rahmen);
    maler.setBrush(Qt::NoBrush);
    maler.drawRect(kasten.adjusted(innen, innen, -innen, -innen));
}

QString Eintrag(const TFeiertag& fest) {
    return Kurzname(Wochentag(fest.Datum)) + QLatin1Char(' ') +
           AusUtf8(DatumFormatieren("dd.mm.", fest.Datum)) + QLatin1Char(' ') + AusUtf8(fest.Name);
}

}  // namespace

QString JahresblattTitel(int jahr, std::string_view land) {
    QString titel = QStringLiteral("Kalender ") + QString::number(jahr);
    if (const TFeiertagsWahl* wahl = FeiertagsWahlZuCode(land)) {
        titel += QStringLiteral(" — ") + AusUtf8(wahl->Name);
    }
    return titel;
}

TJahresblattLage JahresblattMalen(QPainter& maler, const QRectF& flaeche,
                                  const TJahresblatt& blatt) {
    const QPaintDevice& geraet = *maler.device();
    TJahresblattLage lage;
    lage.Flaeche = flaeche;
    const double b = flaeche.width();
    const double h = flaeche.height();
    // One measure for gaps and type, from the smaller side: the sheet looks the
    // same on A4 and Letter, and on smaller paper all of it shrinks alike.
    const double einheit = std::min(b, h * 1.45) / 100.0;
    const double luecke = einheit * 1.3;

    maler.save();
    maler.setRenderHint(QPainter::Antialiasing, true);
    maler.setBrush(Qt::NoBrush);

    const std::vector<TFeiertag> feste = FeiertagsWahlZuCode(blatt.Land) != nullptr
                                             ? FeiertageImJahr(blatt.Jahr, blatt.Land)
                                             : std::vector<TFeiertag>{};

    // The title.
    const QFont titelSchrift = Schrift(einheit * 3.0, geraet, true);
    const double titelHoehe = QFontMetricsF(titelSchrift, &geraet).height() * 1.15;
    lage.Titel = QRectF(flaeche.left(), flaeche.top(), b, titelHoehe);
    maler.setFont(titelSchrift);
    maler.setPen(Tinte);
    maler.drawText(lage.Titel, Qt::AlignLeft | Qt::AlignVCenter,
                   JahresblattTitel(blatt.Jahr, blatt.Land));

    // The holiday list below the months: as many columns as its widest entry
    // allows, filled top to bottom.
    const QFont listenSchrift = Schrift(einheit * 1.55, geraet);
    const QFontMetricsF listenMetrik(listenSchrift, &geraet);
    const double listenZeile = listenMetrik.height() * 1.2;
    double breitester = 0;
    for (const TFeiertag& fest : feste)
        breitester = std::max(breitester, listenMetrik.horizontalAdvance(Eintrag(fest)));
    const double spaltenLuecke = einheit * 3;
    const int listenSpalten =
        feste.empty()
            ? 1
            : std::max(1, static_cast<int>((b + spaltenLuecke) / (breitester + spaltenLuecke)));
    const int listenZeilen = static_cast<int>((feste.size() + listenSpalten - 1) / listenSpalten);
    const double listenHoehe = listenZeilen * listenZeile;
    if (!feste.empty()) {
        lage.Feiertage = QRectF(flaeche.left(), flaeche.bottom() - listenHoehe, b, listenHoehe);
        const double spaltenBreite =
            std::min(breitester, (b - (listenSpalten - 1) * spaltenLuecke) / listenSpalten);
        maler.setFont(listenSchrift);
        for (std::size_t i = 0; i < feste.size(); ++i) {
            const int spalte = static_cast<int>(i) / listenZeilen;
            const int zeile = static_cast<int>(i) % listenZeilen;
            const QRectF ort(lage.Feiertage.left() + spalte * (spaltenBreite + spaltenLuecke),
                             lage.Feiertage.top() + zeile * listenZeile, spaltenBreite,
                             listenZeile);
            maler.drawText(ort, Qt::AlignLeft | Qt::AlignVCenter,
                           listenMetrik.elidedText(Eintrag(feste[i]), Qt::ElideRight, ort.width()));
        }
    }

    // The months: four across on a landscape sheet, three on a portrait one.
    const int spalten = b >= h ? 4 : 3;
    const int reihen = 12 / spalten;
    const double monateOben = lage.Titel.bottom() + luecke;
    const double monateUnten = feste.empty() ? flaeche.bottom() : lage.Feiertage.top() - luecke;
    const double kastenBreite = (b - (spalten - 1) * luecke) / spalten;
    const double kastenHoehe = (monateUnten - monateOben - (reihen - 1) * luecke) / reihen;
    TMonatsmass m;
    m.Breite = kastenBreite / 8;
    // A band one and a third rows high, a header row and six week rows.
    m.Zeile = kastenHoehe / (7 + 4.0 / 3);
    m.Band = kastenHoehe - 7 * m.Zeile;
    const double tagesPixel = std::min(m.Zeile * 0.55, m.Breite * 0.42);
    m.Tag = Schrift(tagesPixel, geraet);
    m.Fest = Schrift(tagesPixel, geraet, true);
    m.Woche = Schrift(tagesPixel * 0.8, geraet);
    m.Name = Schrift(std::min(m.Band * 0.6, tagesPixel * 1.3), geraet, true);
    m.Strich = std::max(einheit * 0.12, 1.0);
    for (int i = 0; i < 12; ++i) {
        const QRectF kasten(flaeche.left() + (i % spalten) * (kastenBreite + luecke),
                            monateOben + (i / spalten) * (kastenHoehe + luecke), kastenBreite,
                            kastenHoehe);
        lage.Monate[static_cast<std::size_t>(i)] = kasten;
        MonatMalen(maler, kasten, blatt.Jahr, i + 1, feste, blatt.Regel, m,
                   lage.Tage[static_cast<std::size_t>(i)]);
    }
    maler.restore();
    return lage;
}

QPageLayout JahresblattSeite(const QPageSize& groesse) {
    return QPageLayout(groesse, QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

bool JahresblattDrucken(QPagedPaintDevice& geraet, const TJahresblatt& blatt,
                        TJahresblattLage* lage) {
    QPainter maler;
    if (!maler.begin(&geraet)) return false;
    // The painter starts at the printable area's corner; its size is the
    // device's.
    const TJahresblattLage gemalt =
        JahresblattMalen(maler, QRectF(0, 0, geraet.width(), geraet.height()), blatt);
    if (lage != nullptr) *lage = gemalt;
    return maler.end();
}

QString JahresblattAlsPdf(const QString& datei, const TJahresblatt& blatt, const QPageLayout& seite,
                          TJahresblattLage* lage) {
    const QString fehler = QStringLiteral("„%1“ kann nicht geschrieben werden.").arg(datei);
    QSaveFile ziel(datei);
    if (!ziel.open(QIODevice::WriteOnly)) return fehler;
    bool gut = false;
    {
        QPdfWriter pdf(&ziel);
        pdf.setResolution(JahresblattAufloesung);
        pdf.setPageLayout(seite);
        pdf.setTitle(JahresblattTitel(blatt.Jahr, blatt.Land));
        pdf.setCreator(QStringLiteral("Tagora4.0"));
        gut = JahresblattDrucken(pdf, blatt, lage);
    }
    if (!gut) {
        ziel.cancelWriting();
        return fehler;
    }
    // Renames the complete temporary file over the name, or removes it.
    if (!ziel.commit()) return fehler;
    return {};
}
