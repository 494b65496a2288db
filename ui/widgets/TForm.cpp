#include "ui/widgets/TForm.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>
#include <cstdlib>

#include "ui/widgets/Bildschirmlage.h"
#include "ui/widgets/Ereignisse.h"

QFont StandardSchrift(int pixelHoehe) {
    QFont schrift;
    schrift.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                         QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPixelSize(pixelHoehe);
    return schrift;
}

TForm::TForm(bool festeGroesse, QWidget* parent)
    : QMainWindow(parent), client_(new QWidget(this)), festeGroesse_(festeGroesse) {
    setFont(StandardSchrift());
    setCentralWidget(client_);
    if (festeGroesse_) {
        // Only the window menu and the close box: no minimise, no maximise.
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                       Qt::MSWindowsFixedSizeDialogHint);
    } else {
        // Any size the program sets is applied as it is, even below what the
        // controls would like.
        layout()->setSizeConstraint(QLayout::SetNoConstraint);
    }
}

int TForm::MenueHoehe() const {
    return menuWidget() != nullptr ? menuWidget()->sizeHint().height() : 0;
}

int TForm::VertikaleDekoration() const {
    const int rahmen = (geometry().top() - frameGeometry().top()) +
                       (frameGeometry().bottom() - geometry().bottom());
    const int echt = rahmen + MenueHoehe();
    // Only the fixed windows are laid out for the desktop band; a sizeable
    // window's bounds are its real ones.
    if (!festeGroesse_) return echt;
    return (echt < MinDekoration || echt > MaxDekoration) ? StandardDekoration : echt;
}

int TForm::HorizontaleDekoration() const { return frameGeometry().width() - geometry().width(); }

bool TForm::GerundetGleich(int gelesen, int angewandt) const {
    // At a ratio of 1 every reading is exact; otherwise frame and client are
    // each rounded to logical pixels and their sum may be one off.
    return devicePixelRatioF() != 1.0 && std::abs(gelesen - angewandt) <= 1;
}

int TForm::Abgelesen(int gelesen, const std::optional<int>& angewandt) const {
    return angewandt && GerundetGleich(gelesen, *angewandt) ? *angewandt : gelesen;
}

int TForm::Left() const { return Abgelesen(frameGeometry().left(), angewandt_.Links); }
int TForm::Top() const { return Abgelesen(frameGeometry().top(), angewandt_.Oben); }
int TForm::Width() const {
    return Abgelesen(geometry().width() + HorizontaleDekoration(), angewandt_.Breite);
}
int TForm::Height() const {
    return Abgelesen(geometry().height() - MenueHoehe() + VertikaleDekoration(), angewandt_.Hoehe);
}

void TForm::SetLeft(int left) { Verschieben(left, Top()); }
void TForm::SetTop(int top) { Verschieben(Left(), top); }

void TForm::Verschieben(int left, int top) {
    angewandt_.Links = left;
    angewandt_.Oben = top;
    move(left, top);
}

void TForm::SetWidth(int width) { AussenGroesseSetzen(width, Height()); }
void TForm::SetHeight(int height) { AussenGroesseSetzen(Width(), height); }

void TForm::AussenGroesseSetzen(int breite, int hoehe) {
    ziel_ = QSize(std::clamp(breite, MinAussenBreite, MaxAussenSeite),
                  std::clamp(hoehe, MinAussenHoehe, MaxAussenSeite));
    GroesseAnwenden();
}

void TForm::GroesseAnwenden() {
    if (!ziel_.isValid()) return;
    // Never empty: a window of no width or height would be unmapped. Never
    // larger than the whole desktop with the frame around it: a larger window
    // costs memory for pixels no screen shows, and the window manager puts its
    // caption out of reach.
    QSize innen(std::max(1, ziel_.width() - HorizontaleDekoration()),
                std::max(1, std::max(0, ziel_.height() - VertikaleDekoration()) + MenueHoehe()));
    angewandt_.Breite = ziel_.width();
    angewandt_.Hoehe = ziel_.height();
    if (const QScreen* schirm = screen()) {
        const QSize desktop = schirm->virtualGeometry().size();
        if (innen.width() > desktop.width()) {
            innen.setWidth(desktop.width());
            angewandt_.Breite = innen.width() + HorizontaleDekoration();
        }
        if (innen.height() > desktop.height()) {
            innen.setHeight(desktop.height());
            angewandt_.Hoehe = innen.height() - MenueHoehe() + VertikaleDekoration();
        }
    }
    if (festeGroesse_) {
        setFixedSize(innen);
    } else if (size() != innen) {
        resize(innen);
    }
    angefordert_ = innen;
}

void TForm::setVisible(bool visible) {
    const bool kommt = visible && !isVisible();
    if (kommt && (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) == 0 &&
        FensterpositionenBekannt(QGuiApplication::platformName())) {
        // Shown again, the window's caption is within reach, on whatever
        // screens there are now (stored bounds may come from others): its top
        // band, frame, caption and menu bar, on a screen over a width that
        // holds the caption's buttons and a piece to grab.
        QList<QRect> bildschirme;
        for (const QScreen* schirm : QGuiApplication::screens()) {
            bildschirme.append(schirm->availableGeometry());
        }
        const QPoint ecke(Left(), Top());
        const QSize griff(MinAussenBreite, std::max(MinAussenHoehe, VertikaleDekoration()));
        const QPoint erreichbar =
            ErreichbareLage(ecke, QSize(Width(), Height()), griff, bildschirme);
        if (erreichbar != ecke) Verschieben(erreichbar.x(), erreichbar.y());
    }
    const QRect normal = normalGeometry();
    if (kommt && isMaximized() && normal.isValid()) {
        // A window manager forgets the bounds before maximising of a window
        // that was unmapped, and takes those it is mapped with. So it is mapped
        // with them, in its maximised state.
        const Qt::WindowStates zustand = windowState();
        setWindowState(zustand & ~Qt::WindowMaximized);
        setGeometry(normal);
        setWindowState(zustand);
    }
    QMainWindow::setVisible(visible);
}

void TForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous()) HandlerAusfuehren(OnShow);
}

void TForm::closeEvent(QCloseEvent* event) {
    if (!HandlerAusfuehren(OnClose)) {
        event->ignore();  // the error has been shown; the window stays open
        return;
    }
    event->accept();
    emit Geschlossen();
}

void TForm::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // The window manager's frame arrives after the window is shown.
    GroesseAnwenden();
}

void TForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // At a scale factor the size the window system reports back can be a
    // pixel off the one asked for; that is the program's size, not the user's.
    const QSize zurueck = event->size();
    const bool gerundet = angefordert_.isValid() &&
                          GerundetGleich(zurueck.width(), angefordert_.width()) &&
                          GerundetGleich(zurueck.height(), angefordert_.height());
    if (event->spontaneous() && zurueck != angefordert_ && !gerundet) {
        // The user resized the window: from now on its size is its own.
        ziel_ = QSize();
    }
}
