// The yardstick for the calendar's start-up: a bare Qt program with a window,
// a menu bar and as many child widgets of the same kinds as the main window.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolButton>

int main(int argc, char** argv) {
    QApplication anwendung(argc, argv);
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Nackt"));
    for (const char* titel : {"Datei", "Bearbeiten", "Hilfe"}) {
        fenster.menuBar()
            ->addMenu(QString::fromLatin1(titel))
            ->addAction(QStringLiteral("Eintrag"));
    }
    auto* flaeche = new QWidget;
    fenster.setCentralWidget(flaeche);
    auto* rahmen = new QGroupBox(QStringLiteral("Kalender"), flaeche);
    rahmen->setGeometry(0, 0, 212, 256);
    int y = 20;
    // The same kinds and numbers as the main window: 9 buttons, 10 labels,
    // 4 edit fields, a stepper of two arrow buttons and a drawn grid.
    for (int i = 0; i < 9; ++i) {
        auto* knopf = new QToolButton(rahmen);
        knopf->setText(QStringLiteral("Knopf"));
        knopf->setGeometry(10 + (i % 3) * 60, y + (i / 3) * 22, 50, 20);
    }
    y += 70;
    for (int i = 0; i < 10; ++i) {
        auto* label = new QLabel(QStringLiteral("Label%1").arg(i), rahmen);
        label->setGeometry(10 + (i % 2) * 90, y + (i / 2) * 16, 80, 16);
    }
    y += 85;
    for (int i = 0; i < 4; ++i) {
        auto* edit = new QLineEdit(QStringLiteral("30.05.1945"), rahmen);
        edit->setGeometry(10 + (i % 2) * 95, y + (i / 2) * 26, 85, 24);
    }
    auto* stepper = new QWidget(rahmen);
    stepper->setGeometry(10, 230, 40, 20);
    for (Qt::ArrowType pfeil : {Qt::LeftArrow, Qt::RightArrow}) {
        auto* knopf = new QToolButton(stepper);
        knopf->setArrowType(pfeil);
        knopf->setGeometry(pfeil == Qt::LeftArrow ? 0 : 20, 0, 20, 20);
    }
    new QWidget(rahmen);  // in place of the month grid
    fenster.setFixedSize(212, 276);
    fenster.show();
    return anwendung.exec();
}
