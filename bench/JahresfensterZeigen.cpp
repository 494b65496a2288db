// Showing the hidden year window, side by side with a window of as many
// QCalendarWidgets in a grid at the same size: from show() until every paint
// the show brings has been done (the focus arriving after the first paint
// included), offscreen, at the window's start size, the standard size and
// 1920 x 1080. The counter "gemalt" is the most area one show painted (the
// first show included), in pixels, against the window's own area "flaeche":
// twice as much means the window was painted twice.
//   jahresfenster_zeigen --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QPaintEvent>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <utility>

#include "ui/main/Unit1.h"
#include "ui/year/Unit2.h"

namespace {

// Sums the area of the paint events that reach the window's widgets.
struct TMaler : QObject {
    QWidget* fenster = nullptr;
    long long flaeche = 0;
    int ereignisse = 0;
    bool eventFilter(QObject* ziel, QEvent* event) override {
        if (event->type() != QEvent::Paint || !ziel->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(ziel);
        if (w->window() != fenster) return false;
        for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) {
            flaeche += static_cast<long long>(r.width()) * r.height();
        }
        ++ereignisse;
        return false;
    }
};

// Shows the hidden window and runs the event loop until a round brings no
// further paint; the time and the painted area go to the state.
void ZeigenMessen(benchmark::State& state, QWidget& fenster) {
    TMaler maler;
    maler.fenster = &fenster;
    qApp->installEventFilter(&maler);
    long long gemalt = 0;
    for (auto _ : state) {
        fenster.hide();
        QApplication::processEvents();
        maler.flaeche = 0;
        maler.ereignisse = 0;
        QElapsedTimer uhr;
        uhr.start();
        fenster.show();
        int ruhig = 0;
        while (ruhig < 2 && uhr.elapsed() < 5000) {
            const int vorher = maler.ereignisse;
            QApplication::processEvents();
            ruhig = maler.ereignisse == vorher && maler.ereignisse > 0 ? ruhig + 1 : 0;
        }
        state.SetIterationTime(static_cast<double>(uhr.nsecsElapsed()) / 1e9);
        gemalt = std::max(gemalt, maler.flaeche);
    }
    qApp->removeEventFilter(&maler);
    state.counters["gemalt"] = static_cast<double>(gemalt);
    state.counters["flaeche"] = static_cast<double>(fenster.width()) * fenster.height();
}

// Built once and kept for all sizes; freed before the application object.
std::unique_ptr<TForm2> jahresfenster;
std::map<std::pair<int, int>, std::unique_ptr<QWidget>> qtFenster;

TForm2& Jahresfenster() {
    if (!jahresfenster) {
        jahresfenster = std::make_unique<TForm2>([](const QString&) {});
        Form2 = jahresfenster.get();
        jahresfenster->FormCreate();
    }
    return *jahresfenster;
}

void Tagora(benchmark::State& state) {
    TForm2& form = Jahresfenster();
    form.AussenGroesseSetzen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    QApplication::processEvents();
    state.counters["monate"] = form.MonthCalendar1->Raster().Anzahl();
    ZeigenMessen(state, form);
}

// A grid of as many QCalendarWidgets as the year window shows at that size,
// filling a window of the same size.
void QtRaster(benchmark::State& state) {
    const int breite = static_cast<int>(state.range(0));
    const int hoehe = static_cast<int>(state.range(1));
    TForm2& form = Jahresfenster();
    form.AussenGroesseSetzen(breite, hoehe);
    QApplication::processEvents();
    const int zeilen = form.MonthCalendar1->Raster().Zeilen();
    const int spalten = form.MonthCalendar1->Raster().Spalten();
    std::unique_ptr<QWidget>& w = qtFenster[{breite, hoehe}];
    if (!w) {
        w = std::make_unique<QWidget>();
        auto* raster = new QGridLayout(w.get());
        raster->setContentsMargins(0, 0, 0, 0);
        raster->setSpacing(0);
        QDate monat = QDate::currentDate().addDays(1 - QDate::currentDate().day());
        for (int z = 0; z < zeilen; ++z) {
            for (int s = 0; s < spalten; ++s) {
                auto* kalender = new QCalendarWidget;
                kalender->setFirstDayOfWeek(Qt::Monday);
                kalender->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
                kalender->setNavigationBarVisible(true);
                kalender->setSelectedDate(monat);
                monat = monat.addMonths(1);
                raster->addWidget(kalender, z, s);
            }
        }
        // As large as the year window's calendar, or as small as the grid can be.
        w->resize(form.MonthCalendar1->size());
    }
    state.counters["monate"] = zeilen * spalten;
    ZeigenMessen(state, *w);
}

void Groessen(benchmark::internal::Benchmark* b) {
    b->Args({300, 350})->Args({726, 510})->Args({1920, 1080});
    b->UseManualTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK(Tagora)->Apply(Groessen);
BENCHMARK(QtRaster)->Apply(Groessen);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    qtFenster.clear();
    Form2 = nullptr;
    jahresfenster.reset();
    return 0;
}
