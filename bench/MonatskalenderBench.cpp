// A full repaint of the multi-month calendar at 1920 x 1080 against a grid of
// QCalendarWidgets that shows the same months at the same total size, both
// rendered into an image of that size, offscreen, in turns:
//   monatskalender_bench [ROUNDS [REPAINTS [LAND]]]
// LAND: a choice of holidays (such as BY) that the calendar marks.
#include <QApplication>
#include <QCalendarWidget>
#include <QGridLayout>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/Vergleich.h"
#include "dates/Datum.h"
#include "dates/Wochenregel.h"
#include "ui/widgets/TForm.h"
#include "ui/widgets/TMonthCalendar.h"

namespace {

constexpr int Breite = 1920;
constexpr int Hoehe = 1080;

// As many QCalendarWidgets as the control shows months, in the same rows and
// columns, each on one of those months, with ISO week numbers and the same
// first weekday and font.
std::unique_ptr<QWidget> QtRaster(const TMonatsKalenderRaster& r) {
    auto raster = std::make_unique<QWidget>();
    raster->setFont(StandardSchrift(11));
    auto* layout = new QGridLayout(raster.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < r.Anzahl(); ++i) {
        auto* c = new QCalendarWidget(raster.get());
        c->setFirstDayOfWeek(Wochenregel().ErsterWochentag == 1 ? Qt::Sunday : Qt::Monday);
        c->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
        const TMonatsKalenderRaster::TMonat m = r.Monat(i);
        c->setCurrentPage(m.Jahr, m.Monat);
        // Together their natural sizes exceed the screen; the grid must have
        // the control's total size, so each takes its share.
        c->setMinimumSize(1, 1);
        layout->addWidget(c, i / r.Spalten(), i % r.Spalten());
    }
    raster->resize(Breite, Hoehe);
    raster->show();
    return raster;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    std::setlocale(LC_NUMERIC, "C");  // figures with a decimal point, whatever the locale
    const int runden = argc > 1 ? std::atoi(argv[1]) : 21;
    const int malen = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const std::string land = argc > 3 ? argv[3] : "";

    TMonthCalendar kalender(nullptr);
    kalender.setFont(StandardSchrift(11));
    kalender.SetWeekNumbers(true);
    kalender.resize(Breite, Hoehe);
    kalender.SetDate(HeutigesDatum());
    kalender.SetFeiertage(land);
    kalender.show();
    const std::unique_ptr<QWidget> qt = QtRaster(kalender.Raster());
    QApplication::processEvents();

    // The whole widget, as an expose of the full window paints it.
    QImage bild(Breite, Hoehe, QImage::Format_ARGB32_Premultiplied);
    const auto runde = [&](QWidget& w) {
        return vergleich::MillisekundenJeSchritt(malen, [&](int) { w.render(&bild); });
    };
    char titel[96];
    std::snprintf(titel, sizeof titel, "Jahreskalender neu malen %dx%d, %d months, holidays %s",
                  Breite, Hoehe, kalender.Raster().Anzahl(), land.empty() ? "none" : land.c_str());
    vergleich::Vergleichen(titel, "ms per repaint", runden,
                           {"TMonthCalendar", [&] { return runde(kalender); }},
                           {"QCalendarWidget grid", [&] { return runde(*qt); }});
    return 0;
}
