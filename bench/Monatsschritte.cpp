// Month steps and "Zeigen" on the main window, each followed by a repaint of
// the whole window, against a window of Qt's own widgets doing the same, in
// turns (offscreen):
//   monatsschritte [ROUNDS [STEPS [monat|zeigen|beide [LAND]]]]   (both without
//   the third; LAND a choice of holidays, such as BY, marked in the grid)
// The yardstick is a main window of the same size with a menu bar, a frame,
// the same buttons, labels, edit fields and stepper at the same places, and a
// default QCalendarWidget where the month grid is, with a change handler that
// fills the same labels (month name, date, long date, week number, day). A
// month step moves its selection one month on; "Zeigen" puts the text into an
// edit field, reads it back as a date (checked) and selects it.
#include <QApplication>
#include <QCalendarWidget>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "bench/Vergleich.h"
#include "dates/Datumskern.h"
#include "ui/main/Unit1.h"
#include "ui/widgets/Texte.h"

namespace {

QToolButton* Knopf(QWidget* eltern, int links, int oben, int breite, int hoehe,
                   const QString& text) {
    auto* knopf = new QToolButton(eltern);
    knopf->setGeometry(links, oben, breite, hoehe);
    knopf->setAutoRaise(true);
    knopf->setText(text);
    return knopf;
}

QLabel* Beschriftung(QWidget* eltern, int links, int oben, int breite, int hoehe) {
    auto* label = new QLabel(eltern);
    label->setGeometry(links, oben, breite, hoehe);
    return label;
}

// A small picture like the main window's, for the two picture buttons.
QIcon Bild() {
    QPixmap bild(16, 16);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setBrush(Qt::cyan);
    maler.drawPolygon(QPolygon({QPoint(2, 4), QPoint(14, 4), QPoint(8, 12)}));
    return QIcon(bild);
}

// Qt's widgets where the main window has its own, at the same places.
struct TQtFenster {
    QMainWindow fenster;
    QGroupBox* rahmen = new QGroupBox(QStringLiteral("Kalender"));
    QCalendarWidget* kalender = new QCalendarWidget(rahmen);
    QLabel* monat = Beschriftung(rahmen, 55, 227, 90, 16);
    QLabel* datum = Beschriftung(rahmen, 130, 200, 41, 16);
    QLabel* woche = Beschriftung(rahmen, 10, 200, 41, 16);
    QLineEdit* eingabe = new QLineEdit(QStringLiteral("30.05.1945"), rahmen);
    QLineEdit* tag = new QLineEdit(QStringLiteral("0"), rahmen);
    QLocale locale;

    explicit TQtFenster(QSize groesse) {
        for (const char* titel : {"Datei", "Bearbeiten", "Hilfe"}) {
            fenster.menuBar()->addMenu(QString::fromLatin1(titel))->addAction(QStringLiteral("x"));
        }
        fenster.setCentralWidget(rahmen);
        kalender->setGeometry(8, 20, 190, 170);
        kalender->setFirstDayOfWeek(Qt::Monday);
        kalender->setMinimumDate(QDate(1, 1, 1));
        kalender->setMaximumDate(QDate(9999, 12, 31));
        Knopf(rahmen, 10, 225, 40, 20, {})->setArrowType(Qt::LeftArrow);
        Knopf(rahmen, 150, 225, 40, 20, {})->setArrowType(Qt::RightArrow);
        Knopf(rahmen, 100, 200, 20, 23, {})->setIcon(Bild());
        Knopf(rahmen, 80, 200, 20, 23, {})->setIcon(Bild());
        Knopf(rahmen, 10, 290, 50, 20, QStringLiteral("Zeigen"));
        Knopf(rahmen, 140, 290, 50, 20, QStringLiteral("Heute"));
        Knopf(rahmen, 105, 315, 85, 20, QStringLiteral("Beide Diff"));
        Knopf(rahmen, 60, 290, 35, 20, QStringLiteral("H"));
        Knopf(rahmen, 106, 290, 35, 20, QStringLiteral("T"));
        eingabe->setGeometry(10, 263, 85, 24);
        eingabe->setMaxLength(10);
        tag->setGeometry(10, 314, 40, 24);
        (new QLineEdit(QStringLiteral("20.10.2023"), rahmen))->setGeometry(106, 263, 85, 24);
        Knopf(rahmen, 57, 315, 18, 20, {})->setArrowType(Qt::LeftArrow);
        Knopf(rahmen, 76, 315, 18, 20, {})->setArrowType(Qt::RightArrow);
        QObject::connect(kalender, &QCalendarWidget::selectionChanged, [this] {
            const QDate d = kalender->selectedDate();
            monat->setText(locale.standaloneMonthName(d.month()));
            datum->setText(d.toString(QStringLiteral("d.MM.yyyy")));
            rahmen->setTitle(locale.toString(d, QLocale::LongFormat));
            woche->setText(QString::number(d.weekNumber()) + QStringLiteral(". Woche"));
            tag->setText(QString::number(d.day()));
        });
        fenster.resize(groesse);
        fenster.show();
    }
};

// One step of each side and its repaint, by name, so that a profiler can
// tell the two apart (valgrind --tool=callgrind --toggle-collect=UnserSchritt*).
[[gnu::noipa]] void UnserSchritt(const std::function<void(int)>& schritt, int i, QWidget& fenster) {
    schritt(i);
    fenster.repaint();
}
[[gnu::noipa]] void QtSchritt(const std::function<void(int)>& schritt, int i, QWidget& fenster) {
    schritt(i);
    fenster.repaint();
}

// The longest single step of a side, over all its rounds.
struct TLaengster {
    double ms = 0;
    template <typename F>
    void Messen(F&& schritt) {
        const auto start = std::chrono::steady_clock::now();
        schritt();
        const auto ende = std::chrono::steady_clock::now();
        ms = std::max(ms, std::chrono::duration<double, std::milli>(ende - start).count());
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    std::setlocale(LC_NUMERIC, "C");  // figures with a decimal point, whatever the locale
    const int runden = argc > 1 ? std::atoi(argv[1]) : 21;
    const int schritte = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
    const std::string nur = argc > 3 ? argv[3] : "";
    const std::string land = argc > 4 ? argv[4] : "";

    TForm1 form([](const QString&) {});
    Form1 = &form;
    form.FormCreate();
    form.FeiertageWaehlen(land);
    form.show();
    TQtFenster qt(form.size());
    QApplication::processEvents();
    std::printf("window %dx%d, %d steps a round, holidays: %s\n", form.width(), form.height(),
                schritte, land.empty() ? "none" : land.c_str());

    TLaengster unserLaengster, qtLaengster;
    const auto unsereRunde = [&](const std::function<void(int)>& schritt) {
        return vergleich::MillisekundenJeSchritt(schritte, [&](int i) {
            unserLaengster.Messen([&] { UnserSchritt(schritt, i, form); });
        });
    };
    const auto qtRunde = [&](const std::function<void(int)>& schritt) {
        return vergleich::MillisekundenJeSchritt(schritte, [&](int i) {
            qtLaengster.Messen([&] { QtSchritt(schritt, i, qt.fenster); });
        });
    };

    // Far from the range's end: 21 rounds of 200 steps forward are 350 years.
    // With holidays, in years that have them.
    const int jahr = land.empty() ? 1000 : 2000;
    form.Calendar1->SetYear(jahr);
    qt.kalender->setSelectedDate(QDate(jahr, 1, 1));
    if (nur != "zeigen") {
        vergleich::Vergleichen(
            "Monat vor, the whole window painted", "ms per step", runden,
            {"TForm1", [&] { return unsereRunde([&](int) { form.SpeedButton2Click(); }); }},
            {"QCalendarWidget window", [&] {
                 return qtRunde([&](int) {
                     qt.kalender->setSelectedDate(qt.kalender->selectedDate().addMonths(1));
                 });
             }});
        std::printf("  longest step: TForm1 %.3f ms, Qt %.3f ms\n", unserLaengster.ms,
                    qtLaengster.ms);
    }
    if (nur != "monat") {
        // Dates spread over the whole range, written as a user would type them.
        std::vector<QString> texte;
        for (int i = 0; i < 997; ++i) {
            const TDate datum = MinDatum + (MaxDatum - MinDatum) * i / 997.0;
            texte.push_back(AusUtf8(DatumFormatieren("dd.mm.yyyy", datum)));
        }
        const auto text = [&](int i) { return texte[static_cast<std::size_t>(i) % texte.size()]; };
        unserLaengster = {};
        qtLaengster = {};
        vergleich::Vergleichen("Zeigen, the whole window painted", "ms per step", runden,
                               {"TForm1",
                                [&] {
                                    return unsereRunde([&](int i) {
                                        form.Edit1->SetText(text(i));
                                        form.SpeedButton4Click();
                                    });
                                }},
                               {"QCalendarWidget window", [&] {
                                    return qtRunde([&](int i) {
                                        qt.eingabe->setText(text(i));
                                        const QDate d = qt.locale.toDate(
                                            qt.eingabe->text(), QStringLiteral("dd.MM.yyyy"));
                                        if (d.isValid()) qt.kalender->setSelectedDate(d);
                                    });
                                }});
        std::printf("  longest step: TForm1 %.3f ms, Qt %.3f ms\n", unserLaengster.ms,
                    qtLaengster.ms);
    }
    Form1 = nullptr;
    return 0;
}
