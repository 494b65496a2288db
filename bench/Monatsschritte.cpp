// Month steps and "Zeigen" on the main window, each followed by the grid's
// repaint: 10,000 of each, timed one by one (offscreen).
//   monatsschritte [COUNT]
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "dates/Datumskern.h"
#include "ui/main/Unit1.h"

namespace {

void Messen(const char* name, int anzahl, const std::function<void(int)>& schritt) {
    std::vector<double> zeiten;
    zeiten.reserve(static_cast<std::size_t>(anzahl));
    for (int i = 0; i < anzahl; ++i) {
        const auto start = std::chrono::steady_clock::now();
        schritt(i);
        const auto ende = std::chrono::steady_clock::now();
        zeiten.push_back(std::chrono::duration<double, std::milli>(ende - start).count());
    }
    std::sort(zeiten.begin(), zeiten.end());
    std::printf("%-14s %6d steps  median %.4f ms  p99 %.4f ms  max %.4f ms\n", name, anzahl,
                zeiten[zeiten.size() / 2], zeiten[zeiten.size() * 99 / 100], zeiten.back());
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    std::setlocale(LC_NUMERIC, "C");  // figures with a decimal point, whatever the locale
    const int anzahl = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;

    TForm1 form([](const QString&) {});
    Form1 = &form;
    form.FormCreate();
    form.show();
    QApplication::processEvents();

    Messen("Monat vor", anzahl, [&](int) {
        form.SpeedButton2Click();
        form.Calendar1->repaint();
    });
    // Dates spread over the whole range, written as a user would type them.
    std::vector<QString> texte;
    for (int i = 0; i < 997; ++i) {
        const TDate datum = MinDatum + (MaxDatum - MinDatum) * i / 997.0;
        texte.push_back(QString::fromStdString(DatumFormatieren("dd.mm.yyyy", datum)));
    }
    Messen("Zeigen", anzahl, [&](int i) {
        form.Edit1->SetText(texte[static_cast<std::size_t>(i) % texte.size()]);
        form.SpeedButton4Click();
        form.Calendar1->repaint();
    });
    Form1 = nullptr;
    return 0;
}
