// A full repaint of the multi-month calendar at 1920 x 1080 against a grid of
// QCalendarWidgets that shows the same months at the same total size, both
// rendered into an image of that size, offscreen, in one process:
//   monatskalender_bench --benchmark_enable_random_interleaving=true
// Each repetition is one repaint; the median of the 100 is what counts.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "dates/Datum.h"
#include "dates/Wochenregel.h"
#include "ui/widgets/TForm.h"
#include "ui/widgets/TMonthCalendar.h"

namespace {

constexpr int Breite = 1920;
constexpr int Hoehe = 1080;

QImage& Bild() {
    static QImage bild(Breite, Hoehe, QImage::Format_ARGB32_Premultiplied);
    return bild;
}

TMonthCalendar& Kalender() {
    static std::unique_ptr<TMonthCalendar> k = [] {
        auto kalender = std::make_unique<TMonthCalendar>(nullptr);
        kalender->setFont(StandardSchrift(11));
        kalender->SetWeekNumbers(true);
        kalender->resize(Breite, Hoehe);
        kalender->SetDate(HeutigesDatum());
        kalender->show();
        QApplication::processEvents();
        return kalender;
    }();
    return *k;
}

// As many QCalendarWidgets as the control shows months, in the same rows and
// columns, each on one of those months, with ISO week numbers and the same
// first weekday and font.
QWidget& QtRaster() {
    static std::unique_ptr<QWidget> w = [] {
        const TMonatsKalenderRaster& r = Kalender().Raster();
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
        QApplication::processEvents();
        return raster;
    }();
    return *w;
}

void Zeichnen(benchmark::State& state, QWidget& w) {
    QImage& bild = Bild();
    for (auto _ : state) {
        // The whole widget, as an expose of the full window paints it.
        w.render(&bild);
        benchmark::DoNotOptimize(bild.constBits());
    }
    state.SetLabel(std::to_string(w.width()) + "x" + std::to_string(w.height()));
}

void BM_TMonthCalendar(benchmark::State& state) {
    TMonthCalendar& k = Kalender();
    state.counters["monate"] = k.Raster().Anzahl();
    Zeichnen(state, k);
}

void BM_QCalendarWidgetRaster(benchmark::State& state) {
    QWidget& w = QtRaster();
    state.counters["monate"] = static_cast<double>(w.findChildren<QCalendarWidget*>().size());
    Zeichnen(state, w);
}

BENCHMARK(BM_TMonthCalendar)
    ->Iterations(1)
    ->Repetitions(100)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QCalendarWidgetRaster)
    ->Iterations(1)
    ->Repetitions(100)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    // Both sides are built before the first measurement.
    Kalender();
    QtRaster();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
