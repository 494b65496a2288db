#include "ui/widgets/Dialoge.h"

#include <xcb/xcb.h>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "ui/widgets/TForm.h"

namespace {

// Keeps a box's outer frame, caption included, in the middle of the screen.
// The window manager's frame arrives after the box is shown: it reparents the
// box into its frame and sets the frame's extents on it, and may move it.
// Qt tells the widget of a move or resize, but of neither of the first two,
// so on X11 the box also watches its own window's native events for them;
// frame and position are then read from the native window, which asks the
// window manager (also at the box's first paint and activation, which come
// after the frame). The box is centred when it is shown and whenever its outer
// size (frame included) is new; a move by the user, which leaves the outer
// size as it was, leaves the box where it is put.
class Zentrierer : public QObject, public QAbstractNativeEventFilter {
public:
    explicit Zentrierer(QWidget& box) : QObject(&box), box_(box) { box.installEventFilter(this); }
    ~Zentrierer() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    Zentrierer(const Zentrierer&) = delete;
    Zentrierer& operator=(const Zentrierer&) = delete;

    bool eventFilter(QObject* /*objekt*/, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Show:
                QCoreApplication::instance()->installNativeEventFilter(this);
                zentriert_ = QSize();
                // After the dialog's own show handler, which places it over its parent.
                SpaeterPruefen();
                break;
            case QEvent::Hide:
                QCoreApplication::instance()->removeNativeEventFilter(this);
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

    bool nativeEventFilter(const QByteArray& art, void* nachricht, qintptr* /*ergebnis*/) override {
        if (art != "xcb_generic_event_t" || box_.windowHandle() == nullptr) return false;
        const auto* ereignis = static_cast<const xcb_generic_event_t*>(nachricht);
        const auto eigenes = static_cast<xcb_window_t>(box_.windowHandle()->winId());
        xcb_window_t fenster = XCB_WINDOW_NONE;
        switch (ereignis->response_type & 0x7f) {
            case XCB_REPARENT_NOTIFY:
                fenster = reinterpret_cast<const xcb_reparent_notify_event_t*>(ereignis)->window;
                break;
            case XCB_PROPERTY_NOTIFY:
                fenster = reinterpret_cast<const xcb_property_notify_event_t*>(ereignis)->window;
                break;
            default:
                break;
        }
        // Qt reads the new frame while it handles the event, after this filter.
        if (fenster == eigenes) SpaeterPruefen();
        return false;
    }

private:
    void SpaeterPruefen() {
        QMetaObject::invokeMethod(
            this, [this] { Pruefen(); }, Qt::QueuedConnection);
    }

    void Pruefen() {
        const QScreen* schirm = QGuiApplication::primaryScreen();
        QWindow* fenster = box_.windowHandle();
        if (schirm == nullptr || fenster == nullptr || !box_.isVisible()) return;
        const QRect rahmen = fenster->frameGeometry();
        if (rahmen.size() == zentriert_) return;
        zentriert_ = rahmen.size();
        const QRect flaeche = schirm->geometry();
        const QPoint mitte(flaeche.left() + (flaeche.width() - rahmen.width()) / 2,
                           flaeche.top() + (flaeche.height() - rahmen.height()) / 2);
        if (rahmen.topLeft() != mitte) fenster->setFramePosition(mitte);
    }

    QWidget& box_;
    QSize zentriert_;  // the outer size the box was centred at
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
