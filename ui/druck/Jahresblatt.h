// The year on one sheet of paper: twelve months with week numbers, the
// weekends set apart, the holidays of a choice marked and listed below. Painted
// on any QPainter, printed on a printer or written as a PDF file.
#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <array>
#include <string>
#include <string_view>

#include "dates/Wochenregel.h"

class QPainter;
class QPagedPaintDevice;

// What the sheet shows.
struct TJahresblatt {
    int Jahr = 1;
    std::string Land;                                // the holiday choice's code; "" for none
    TWochenregel Regel = TWochenregel::Rueckfall();  // numbers the weeks
};

// Where the sheet put its parts, in the painter's units: every mark lies in
// one of them, and all of them in the area it was given.
struct TJahresblattLage {
    QRectF Flaeche;  // the area it was given
    QRectF Titel;
    std::array<QRectF, 12> Monate;
    // Each day's cell, by month (0..11) and day (0..30); empty past the month's end.
    std::array<std::array<QRectF, 31>, 12> Tage;
    QRectF Feiertage;  // the list of holidays; empty without any
};

// "Kalender 2027 — Bayern"; without a choice (or an unknown code) "Kalender 2027".
QString JahresblattTitel(int jahr, std::string_view land);

// Paints the sheet into `flaeche` (the painter's units; the painter's device
// gives the resolution the fonts are sized for) and says where its parts went.
TJahresblattLage JahresblattMalen(QPainter& maler, const QRectF& flaeche,
                                  const TJahresblatt& blatt);

// The sheet's default paper: A4 landscape (or the size given, turned
// landscape), with margins of 10 mm.
QPageLayout JahresblattSeite(const QPageSize& groesse = QPageSize(QPageSize::A4));

// One page on a printer or PDF writer, in its printable area (whatever paper
// and margins it was given). False when the device cannot be painted on.
bool JahresblattDrucken(QPagedPaintDevice& geraet, const TJahresblatt& blatt,
                        TJahresblattLage* lage = nullptr);

// Writes the sheet as a PDF file of one page. The file is written under a
// temporary name in the same folder and renamed when complete, so a failure
// leaves nothing behind and an existing file as it was. Returns the German
// message of a failure, empty on success.
QString JahresblattAlsPdf(const QString& datei, const TJahresblatt& blatt,
                          const QPageLayout& seite = JahresblattSeite(),
                          TJahresblattLage* lage = nullptr);

// The resolution the PDF file is written in (device units per inch), so that
// the parts' places can be found on the page.
inline constexpr int JahresblattAufloesung = 1200;
