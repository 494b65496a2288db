// The yardstick for the calendar's start-up: a plain Qt program that does what
// the calendar does before its main window is painted, with Qt's own widgets:
// Qt's German texts loaded, the window icon from the same pictures, a main
// window with a menu bar, a frame holding as many child widgets of the same
// kinds (speed buttons, labels, edit fields, a stepper of two arrow buttons and
// a painted month grid), two popup menus and a 50 ms timer, and a second
// top-level window built hidden (a calendar area, a panel of two frames with
// spin boxes, buttons, labels, an edit field and a stepper, a menu bar); both
// windows take their place, and the spin boxes their values, from the two
// settings files beside the program, as the calendar does.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>

namespace {

// A month as a 7 x 7 grid of texts with lines, painted like the calendar's
// grid: a header row and six rows of day numbers.
class Monatsraster : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter maler(this);
        maler.fillRect(rect(), palette().base());
        const int b = width() / 7;
        const int h = height() / 7;
        static const char* const kopf[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
        for (int zeile = 0; zeile < 7; ++zeile) {
            for (int spalte = 0; spalte < 7; ++spalte) {
                const QRect zelle(spalte * b, zeile * h, b - 1, h - 1);
                const int tag = (zeile - 1) * 7 + spalte - 2;
                const QString text = zeile == 0              ? QString::fromLatin1(kopf[spalte])
                                     : tag >= 1 && tag <= 31 ? QString::number(tag)
                                                             : QString();
                maler.drawText(zelle, Qt::AlignCenter, text);
                maler.drawRect(zelle);
            }
        }
    }
};

// The settings file beside the program.
QSettings Einstellungen(const char* name) {
    return QSettings(
        QCoreApplication::applicationDirPath() + QLatin1Char('/') + QString::fromLatin1(name),
        QSettings::IniFormat);
}

void Platz(QWidget& fenster, QSettings& datei) {
    fenster.move(datei.value(QStringLiteral("Position/FormLeft"), 183).toInt(),
                 datei.value(QStringLiteral("Position/FormTop"), 135).toInt());
}

QWidget* Stepper(QWidget* eltern, int links, int oben) {
    auto* stepper = new QWidget(eltern);
    stepper->setGeometry(links, oben, 40, 20);
    for (Qt::ArrowType pfeil : {Qt::LeftArrow, Qt::RightArrow}) {
        auto* knopf = new QToolButton(stepper);
        knopf->setArrowType(pfeil);
        knopf->setAutoRepeat(true);
        knopf->setGeometry(pfeil == Qt::LeftArrow ? 0 : 20, 0, 20, 20);
    }
    return stepper;
}

void Menues(QMainWindow& fenster) {
    for (const char* titel : {"Datei", "Bearbeiten", "Hilfe"}) {
        fenster.menuBar()
            ->addMenu(QString::fromLatin1(titel))
            ->addAction(QStringLiteral("Eintrag"));
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication anwendung(argc, argv);
    auto* qt_texte = new QTranslator(&anwendung);
    if (qt_texte->load(QStringLiteral("qtbase_de"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(qt_texte);
    }
    QIcon symbol;
    for (const QFileInfo& bild : QDir(QStringLiteral(":/symbol")).entryInfoList(QDir::Files)) {
        symbol.addFile(bild.filePath());
    }
    QApplication::setWindowIcon(symbol);

    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Nackt"));
    Menues(fenster);
    auto* flaeche = new QWidget;
    fenster.setCentralWidget(flaeche);
    auto* rahmen = new QGroupBox(QStringLiteral("Kalender"), flaeche);
    rahmen->setGeometry(0, 0, 212, 256);
    auto* raster = new Monatsraster(rahmen);
    raster->setGeometry(8, 20, 190, 170);
    raster->setFocusPolicy(Qt::StrongFocus);
    // The same kinds and numbers as the main window: 9 buttons, 10 labels,
    // 4 edit fields and a stepper.
    for (int i = 0; i < 9; ++i) {
        auto* knopf = new QToolButton(rahmen);
        knopf->setText(QStringLiteral("Knopf"));
        knopf->setAutoRaise(true);
        knopf->setGeometry(10 + (i % 3) * 60, 200 + (i / 3) * 60, 50, 20);
    }
    for (int i = 0; i < 10; ++i) {
        auto* label = new QLabel(QStringLiteral("Label%1").arg(i), rahmen);
        label->setGeometry(i < 3 ? 10 + i * 60 : 236, i < 3 ? 225 : 20 * i, 80, 16);
    }
    for (int i = 0; i < 4; ++i) {
        auto* edit = new QLineEdit(QStringLiteral("30.05.1945"), rahmen);
        edit->setGeometry(10 + (i % 2) * 95, 263 + (i / 2) * 26, 85, 24);
    }
    Stepper(rahmen, 57, 315);
    QMenu testdaten;
    for (const char* text : {"Test1", "Test2", "Test3"})
        testdaten.addAction(QString::fromLatin1(text));
    QMenu rastermenue;
    rastermenue.addAction(QStringLiteral("Heute"));
    raster->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(raster, &QWidget::customContextMenuRequested, &rastermenue,
                     [&](const QPoint& p) { rastermenue.popup(raster->mapToGlobal(p)); });
    QTimer zeitgeber;
    zeitgeber.setSingleShot(true);
    zeitgeber.setInterval(50);
    QObject::connect(&zeitgeber, &QTimer::timeout, [] {});
    zeitgeber.start();
    fenster.setFixedSize(212, 276);
    QSettings data1 = Einstellungen("data1.ini");
    Platz(fenster, data1);

    // The second window, built and left hidden.
    QMainWindow zweites;
    QSettings data2 = Einstellungen("data2.ini");
    zweites.setWindowTitle(QStringLiteral("Zweites"));
    Menues(zweites);
    auto* zweiteFlaeche = new QWidget;
    zweites.setCentralWidget(zweiteFlaeche);
    auto* fuellen = new QVBoxLayout(zweiteFlaeche);
    fuellen->setContentsMargins(0, 0, 0, 0);
    fuellen->addWidget(new Monatsraster);
    auto* panel = new QWidget(zweiteFlaeche);
    panel->setGeometry(248, 80, 255, 153);
    panel->hide();
    auto* masse = new QGroupBox(QStringLiteral("KalenderMaße"), panel);
    masse->setGeometry(1, 1, 135, 151);
    for (int i = 0; i < 2; ++i) {
        new QLabel(QStringLiteral("Label"), masse);
        auto* feld = new QSpinBox(masse);
        feld->setRange(-1000000, 1000000);
        feld->setValue(data2.value(QStringLiteral("SpinEdit%1/Spinwert").arg(i + 1)).toInt());
        feld->setGeometry(60, 20 + 30 * i, 50, 26);
        auto* knopf = new QToolButton(masse);
        knopf->setGeometry(10, 85 + 30 * i, 115, 22);
    }
    auto* kalender = new QGroupBox(QStringLiteral("Kalender"), panel);
    kalender->setGeometry(149, 1, 105, 151);
    new QLabel(QStringLiteral("Label1"), kalender);
    new QPushButton(QStringLiteral("Heute"), kalender);
    new QLineEdit(QStringLiteral("0"), kalender);
    Stepper(kalender, 45, 105);
    QMenu heute;
    heute.addAction(QStringLiteral("Heute"));
    zweites.resize(data2.value(QStringLiteral("Position/FormWidth"), 300).toInt(),
                   data2.value(QStringLiteral("Position/FormHeight"), 350).toInt());
    Platz(zweites, data2);

    fenster.show();
    return anwendung.exec();
}
