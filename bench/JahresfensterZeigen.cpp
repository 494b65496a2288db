// Showing the hidden year window against showing a window of Qt's widgets
// that holds as much, in turns: from show() until the show has brought no
// further paint (the focus arriving after the first paint included),
// offscreen (on a screen of 2560 x 1600), at the window's start size, the
// standard size and 1920 x 1080.
//   jahresfenster_zeigen [ROUNDS]
// The yardstick is a main window of the same outer size with a menu bar of
// the same three menus, a grid of as many QCalendarWidgets (week numbers,
// navigation bar) as the year calendar shows months, and a hidden panel of
// the size panel's widgets. "painted" is the most area one show painted, in
// pixels, against the window's own area: twice as much means the window was
// painted twice.
#include <unistd.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "bench/Vergleich.h"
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

// Shows the hidden window and runs the event loop until two rounds bring no
// further paint; the time in milliseconds. The most area painted goes to
// `gemalt`. The window is hidden again afterwards, so that the other side's
// show never has this one on the screen beside it.
double Zeigen(QWidget& fenster, long long& gemalt) {
    TMaler maler;
    maler.fenster = &fenster;
    qApp->installEventFilter(&maler);
    QElapsedTimer uhr;
    uhr.start();
    fenster.show();
    int ruhig = 0;
    while (ruhig < 2 && uhr.elapsed() < 5000) {
        const int vorher = maler.ereignisse;
        QApplication::processEvents();
        ruhig = maler.ereignisse == vorher && maler.ereignisse > 0 ? ruhig + 1 : 0;
    }
    const double ms = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
    qApp->removeEventFilter(&maler);
    gemalt = std::max(gemalt, maler.flaeche);
    fenster.hide();
    QApplication::processEvents();
    return ms;
}

QToolButton* Knopf(QWidget* eltern, int links, int oben, int breite, int hoehe) {
    auto* knopf = new QToolButton(eltern);
    knopf->setGeometry(links, oben, breite, hoehe);
    return knopf;
}

// The yardstick: as many QCalendarWidgets in a grid as the year calendar
// shows, with the year window's menus and its size panel, hidden.
std::unique_ptr<QMainWindow> QtFenster(const TForm2& form) {
    auto fenster = std::make_unique<QMainWindow>();
    for (const char* titel : {"Datei", "Bearbeiten", "Hilfe"}) {
        fenster->menuBar()->addMenu(QString::fromLatin1(titel))->addAction(QStringLiteral("x"));
    }
    auto* flaeche = new QWidget;
    fenster->setCentralWidget(flaeche);
    auto* raster = new QGridLayout(flaeche);
    raster->setContentsMargins(0, 0, 0, 0);
    raster->setSpacing(0);
    const TMonatsKalenderRaster& r = form.MonthCalendar1->Raster();
    for (int i = 0; i < r.Anzahl(); ++i) {
        auto* kalender = new QCalendarWidget;
        kalender->setFirstDayOfWeek(Qt::Monday);
        kalender->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
        kalender->setCurrentPage(r.Monat(i).Jahr, r.Monat(i).Monat);
        // Together their natural sizes may exceed the window; each takes its share.
        kalender->setMinimumSize(1, 1);
        raster->addWidget(kalender, i / r.Spalten(), i % r.Spalten());
    }
    auto* panel = new QWidget(flaeche);
    panel->setGeometry(248, 80, 255, 153);
    auto* masse = new QGroupBox(QStringLiteral("KalenderMaße"), panel);
    masse->setGeometry(1, 1, 135, 151);
    for (int i = 0; i < 2; ++i) {
        (new QLabel(i == 0 ? QStringLiteral("Weit:") : QStringLiteral("Hoch:"), masse))
            ->setGeometry(15, 25 + 28 * i, 35, 16);
        (new QSpinBox(masse))->setGeometry(60, 20 + 30 * i, 50, 26);
        Knopf(masse, 10, 85 + 30 * i, 115, 22);
    }
    auto* kalender = new QGroupBox(QStringLiteral("Kalender"), panel);
    kalender->setGeometry(149, 1, 105, 151);
    (new QLabel(QStringLiteral("Label1"), kalender))->setGeometry(16, 30, 41, 16);
    (new QPushButton(QStringLiteral("Heute"), kalender))->setGeometry(16, 60, 75, 25);
    (new QLineEdit(QStringLiteral("0"), kalender))->setGeometry(16, 105, 25, 24);
    Knopf(kalender, 45, 105, 22, 20)->setArrowType(Qt::LeftArrow);
    Knopf(kalender, 67, 105, 22, 20)->setArrowType(Qt::RightArrow);
    panel->hide();
    fenster->resize(form.size());
    return fenster;
}

}  // namespace

int main(int argc, char** argv) {
    // A window is never larger than the desktop: offscreen gets a screen of
    // 2560 x 1600 (its own is 800 x 800), so that 1920 x 1080 fits.
    char bildschirme[] = "/tmp/jahresfenster_zeigen-XXXXXX";
    const int fd = ::mkstemp(bildschirme);
    if (fd >= 0) {
        const std::string json =
            R"({"screens": [{"name": "Bildschirm", "x": 0, "y": 0, "width": 2560, "height": 1600,)"
            R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
        const bool geschrieben =
            ::write(fd, json.data(), json.size()) == static_cast<ssize_t>(json.size());
        ::close(fd);
        if (geschrieben && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + bildschirme);
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    ::unlink(bildschirme);
    std::setlocale(LC_NUMERIC, "C");  // figures with a decimal point, whatever the locale
    const int runden = argc > 1 ? std::atoi(argv[1]) : 21;

    TForm2 form([](const QString&) {});
    Form2 = &form;
    form.FormCreate();
    for (const auto& [breite, hoehe] :
         {std::pair{300, 350}, std::pair{726, 510}, std::pair{1920, 1080}}) {
        form.hide();
        form.AussenGroesseSetzen(breite, hoehe);
        // Shown once, so that the calendar has its size and its months.
        form.show();
        QApplication::processEvents();
        form.hide();
        QApplication::processEvents();
        const std::unique_ptr<QMainWindow> qt = QtFenster(form);
        long long unserGemalt = 0;
        long long qtGemalt = 0;
        char titel[128];
        std::snprintf(titel, sizeof titel, "Jahresfenster zeigen %dx%d (calendar %dx%d, %d months)",
                      breite, hoehe, form.MonthCalendar1->width(), form.MonthCalendar1->height(),
                      form.MonthCalendar1->Raster().Anzahl());
        vergleich::Vergleichen(titel, "ms per show", runden,
                               {"TForm2", [&] { return Zeigen(form, unserGemalt); }},
                               {"QCalendarWidget window", [&] { return Zeigen(*qt, qtGemalt); }});
        const double flaeche = static_cast<double>(form.width()) * form.height();
        std::printf("  painted / area: TForm2 %.2f, Qt %.2f\n", unserGemalt / flaeche,
                    qtGemalt / (static_cast<double>(qt->width()) * qt->height()));
        form.hide();
    }
    Form2 = nullptr;
    return 0;
}
