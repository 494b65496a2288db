#include "ui/widgets/Dialoge.h"

#include <QApplication>
#include <QBasicTimer>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimerEvent>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "ui/widgets/TForm.h"

namespace {

// Keeps a box's outer frame, caption included, in the middle of the screen.
// The window manager's frame arrives after the box is shown: with a Move event
// when the manager shifts the box, without any event when it builds the frame
// around the box where it stands. The widget learns of the frame only with a
// Move or Resize, so frame and position are taken from the native window,
// which reads them from the window manager. After showing, the box is checked
// at a steady beat and put back in the middle until it has stood there, framed,
// for a while (on a server without a window manager no frame comes, and the
// beat ends after a few seconds). From then on only a change of the frame's
// size centres it again; a move by the user leaves the box where it is put.
class Zentrierer : public QObject {
public:
    explicit Zentrierer(QWidget& box) : QObject(&box), box_(box) { box.installEventFilter(this); }

    bool eventFilter(QObject* /*objekt*/, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Show:
                schlaege_ = 0;
                ruhig_ = 0;
                takt_.start(Takt, this);
                Pruefen();
                break;
            case QEvent::Hide:
                takt_.stop();
                break;
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::WindowActivate:
            case QEvent::Paint:
                Pruefen();
                break;
            default:
                break;
        }
        return false;
    }

protected:
    void timerEvent(QTimerEvent* event) override {
        if (event->timerId() != takt_.timerId()) return;
        const bool stand = !Pruefen();
        const QWindow* fenster = box_.windowHandle();
        const bool gerahmt = fenster != nullptr && !fenster->frameMargins().isNull();
        ruhig_ = stand && gerahmt ? ruhig_ + 1 : 0;
        if (ruhig_ >= RuhigeSchlaege || ++schlaege_ * Takt >= Wartezeit) takt_.stop();
    }

private:
    static constexpr int Takt = 20;  // ms
    static constexpr int RuhigeSchlaege = 10;
    static constexpr int Wartezeit = 4000;  // ms after showing, at most

    // True when the box had to be moved.
    bool Pruefen() {
        const QScreen* schirm = QGuiApplication::primaryScreen();
        QWindow* fenster = box_.windowHandle();
        if (schirm == nullptr || fenster == nullptr) return false;
        const QRect rahmen = fenster->frameGeometry();
        if (!takt_.isActive() && rahmen.size() == zentriert_) return false;
        zentriert_ = rahmen.size();
        const QRect flaeche = schirm->geometry();
        const QPoint mitte(flaeche.left() + (flaeche.width() - rahmen.width()) / 2,
                           flaeche.top() + (flaeche.height() - rahmen.height()) / 2);
        if (rahmen.topLeft() == mitte) return false;
        fenster->setFramePosition(mitte);
        return true;
    }

    QWidget& box_;
    QSize zentriert_;
    QBasicTimer takt_;
    int schlaege_ = 0;
    int ruhig_ = 0;
};

void Zentrieren(QWidget& box) {
    box.adjustSize();
    new Zentrierer(box);  // owned by the box
}

int HalbeSchirmbreite() {
    const QScreen* schirm = QGuiApplication::primaryScreen();
    return schirm != nullptr ? schirm->geometry().width() / 2 : 640;
}

}  // namespace

void NachrichtZeigen(const QString& titel, const QString& text) {
    QDialog box(QApplication::activeWindow());
    box.setObjectName(QStringLiteral("Nachricht"));
    box.setWindowTitle(titel);
    box.setFont(StandardSchrift());
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
    box.setModal(true);

    auto* inhalt = new QLabel(text, &box);
    inhalt->setObjectName(QStringLiteral("Text"));
    inhalt->setTextFormat(Qt::PlainText);
    inhalt->setWordWrap(true);
    // QLabel would wrap short lines too, to keep its shape; so the width is set:
    // the widest line, but no more than half the screen.
    int breiteste = 0;
    for (const QString& zeile : text.split(u'\n')) {
        breiteste = std::max(breiteste, inhalt->fontMetrics().horizontalAdvance(zeile));
    }
    inhalt->setFixedWidth(std::min(breiteste + 1, HalbeSchirmbreite()));

    auto* ok = new QPushButton(QStringLiteral("OK"), &box);
    ok->setDefault(true);
    ok->setAutoDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);

    auto* spalte = new QVBoxLayout(&box);
    spalte->setSizeConstraint(QLayout::SetFixedSize);
    spalte->addWidget(inhalt);
    spalte->addWidget(ok, 0, Qt::AlignHCenter);

    Zentrieren(box);
    box.exec();  // Esc rejects, which closes it just the same
}

void FehlerboxZeigen(const QString& titel, const QString& text) {
    QPointer<QWidget> vorher = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, titel, text, QMessageBox::Ok, vorher);
    box.setObjectName(QStringLiteral("Fehler"));
    box.setTextFormat(Qt::PlainText);
    box.setFont(StandardSchrift());
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    Zentrieren(box);
    box.exec();
    if (vorher != nullptr && vorher->isVisible()) vorher->activateWindow();
}
