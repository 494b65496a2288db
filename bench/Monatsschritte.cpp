// Month steps and "Zeigen" on the main window, each followed by the grid's
// repaint, side by side with Qt's own month widget doing the same: 10,000 of
// each, timed one by one (offscreen).
//   monatsschritte [COUNT]
// The yardstick is a QCalendarWidget of the grid's size with a change handler
// that fills the same labels (month name, date, long date, week number, day);
// a month step moves its selection one month on, "Zeigen" puts the text into an
// edit field, reads it back as a date and selects it.
#include <QApplication>
#include <QCalendarWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "dates/Datumskern.h"
#include "ui/main/Unit1.h"
#include "ui/widgets/Texte.h"

namespace {

struct TMessung {
    double median;
    double maximum;
};

TMessung Messen(const char* name, int anzahl, const std::function<void(int)>& schritt) {
    std::vector<double> zeiten;
    zeiten.reserve(static_cast<std::size_t>(anzahl));
    for (int i = 0; i < anzahl; ++i) {
        const auto start = std::chrono::steady_clock::now();
        schritt(i);
        const auto ende = std::chrono::steady_clock::now();
        zeiten.push_back(std::chrono::duration<double, std::milli>(ende - start).count());
    }
    std::sort(zeiten.begin(), zeiten.end());
    std::printf("%-32s %6d steps  median %.4f ms  p99 %.4f ms  max %.4f ms\n", name, anzahl,
                zeiten[zeiten.size() / 2], zeiten[zeiten.size() * 99 / 100], zeiten.back());
    return {zeiten[zeiten.size() / 2], zeiten.back()};
}

void Verhaeltnis(const char* name, TMessung unser, TMessung qt) {
    std::printf("%-32s ratio of medians %.3f\n", name, unser.median / qt.median);
}

// Qt's month widget with the main window's labels around it.
struct TQtMaszstab {
    QWidget fenster;
    QGroupBox* rahmen = new QGroupBox(QStringLiteral("Kalender"), &fenster);
    QCalendarWidget* kalender = new QCalendarWidget(rahmen);
    QLabel* monat = new QLabel(rahmen);
    QLabel* datum = new QLabel(rahmen);
    QLabel* woche = new QLabel(rahmen);
    QLineEdit* tag = new QLineEdit(rahmen);
    QLineEdit* eingabe = new QLineEdit(rahmen);
    QLocale locale;

    TQtMaszstab() {
        fenster.resize(212, 306);
        rahmen->setGeometry(0, 0, 212, 306);
        kalender->setGeometry(8, 20, 190, 170);
        kalender->setFirstDayOfWeek(Qt::Monday);
        kalender->setMinimumDate(QDate(1, 1, 1));
        kalender->setMaximumDate(QDate(9999, 12, 31));
        monat->setGeometry(55, 227, 90, 16);
        datum->setGeometry(130, 200, 41, 16);
        woche->setGeometry(10, 200, 41, 16);
        tag->setGeometry(10, 314, 40, 24);
        eingabe->setGeometry(10, 263, 85, 24);
        eingabe->setMaxLength(10);
        QObject::connect(kalender, &QCalendarWidget::selectionChanged, [this] {
            const QDate d = kalender->selectedDate();
            monat->setText(locale.standaloneMonthName(d.month()));
            datum->setText(d.toString(QStringLiteral("d.MM.yyyy")));
            rahmen->setTitle(locale.toString(d, QLocale::LongFormat));
            woche->setText(QString::number(d.weekNumber()) + QStringLiteral(". Woche"));
            tag->setText(QString::number(d.day()));
        });
        fenster.show();
    }
};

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
    TQtMaszstab qt;
    QApplication::processEvents();

    const TMessung unserSchritt = Messen("Monat vor: TForm1", anzahl, [&](int) {
        form.SpeedButton2Click();
        form.Calendar1->repaint();
    });
    const TMessung qtSchritt = Messen("Monat vor: QCalendarWidget", anzahl, [&](int) {
        qt.kalender->setSelectedDate(qt.kalender->selectedDate().addMonths(1));
        qt.kalender->repaint();
    });
    Verhaeltnis("Monat vor: TForm1 / Qt", unserSchritt, qtSchritt);

    // Dates spread over the whole range, written as a user would type them.
    std::vector<QString> texte;
    for (int i = 0; i < 997; ++i) {
        const TDate datum = MinDatum + (MaxDatum - MinDatum) * i / 997.0;
        texte.push_back(AusUtf8(DatumFormatieren("dd.mm.yyyy", datum)));
    }
    const TMessung unserZeigen = Messen("Zeigen: TForm1", anzahl, [&](int i) {
        form.Edit1->SetText(texte[static_cast<std::size_t>(i) % texte.size()]);
        form.SpeedButton4Click();
        form.Calendar1->repaint();
    });
    const TMessung qtZeigen = Messen("Zeigen: QCalendarWidget", anzahl, [&](int i) {
        qt.eingabe->setText(texte[static_cast<std::size_t>(i) % texte.size()]);
        qt.kalender->setSelectedDate(
            qt.locale.toDate(qt.eingabe->text(), QStringLiteral("dd.MM.yyyy")));
        qt.kalender->repaint();
    });
    Verhaeltnis("Zeigen: TForm1 / Qt", unserZeigen, qtZeigen);
    Form1 = nullptr;
    return 0;
}
