// Showing the hidden year window: from show() to the end of the first paint of
// its calendar, offscreen, at the window's start size and at the standard size:
//   jahresfenster_zeigen --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <chrono>
#include <memory>

#include "ui/year/Unit2.h"

namespace {

// Notes that the calendar is about to be painted.
struct TMaler : QObject {
    bool gemalt = false;
    bool eventFilter(QObject* /*ziel*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) gemalt = true;
        return false;
    }
};

void Zeigen(benchmark::State& state) {
    static std::unique_ptr<TForm2> form = [] {
        auto f = std::make_unique<TForm2>([](const QString&) {});
        Form2 = f.get();
        f->FormCreate();
        return f;
    }();
    form->AussenGroesseSetzen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    TMaler maler;
    form->MonthCalendar1->installEventFilter(&maler);
    for (auto _ : state) {
        form->hide();
        QApplication::processEvents();
        maler.gemalt = false;
        QElapsedTimer uhr;
        uhr.start();
        form->show();
        while (!maler.gemalt) QApplication::processEvents();
        QApplication::processEvents();  // the paint itself
        state.SetIterationTime(static_cast<double>(uhr.nsecsElapsed()) / 1e9);
    }
    form->MonthCalendar1->removeEventFilter(&maler);
}
BENCHMARK(Zeigen)
    ->Args({300, 350})
    ->Args({726, 510})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
