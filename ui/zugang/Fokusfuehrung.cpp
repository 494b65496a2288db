#include "ui/zugang/Fokusfuehrung.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <vector>

#include "ui/zugang/Blatt.h"
#include "ui/zugang/Sichtbarkeit.h"

namespace {

class TFokusWaechter : public QObject {
public:
    TFokusWaechter(QWidget& fenster, QWidget& ersatz)
        : QObject(&fenster), fenster_(fenster), ersatz_(&ersatz) {
        QSet<QWidget*> beobachtet;
        for (QWidget* w : fenster.findChildren<QWidget*>()) {
            if (!(w->focusPolicy() & Qt::TabFocus)) continue;
            stopps_.push_back({w, w->focusPolicy()});
            // A stop moves out of sight when it, or anything it lies in, moves,
            // changes its size, shows or hides.
            for (QWidget* a = w; a != nullptr; a = a->parentWidget()) {
                if (!beobachtet.contains(a)) {
                    beobachtet.insert(a);
                    a->installEventFilter(this);
                }
                if (a == &fenster) break;
            }
        }
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* /*alt*/, QWidget* neu) {
            if (neu != getippt_) getippt_ = nullptr;
            if (neu != nullptr && neu->window() == &fenster_) pruefen_.Planen();
        });
        Abgleichen();
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override {
        switch (event->type()) {
            // A key goes first to the window's shortcuts, as a ShortcutOverride
            // to the focused control; one the control then takes itself
            // (typed, an arrow) arrives as a KeyPress.
            case QEvent::ShortcutOverride:
                getippt_ = nullptr;
                break;
            case QEvent::KeyPress:
                if (objekt == fenster_.focusWidget()) getippt_ = fenster_.focusWidget();
                break;
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::WindowActivate:
                Abgleichen();
                break;
            default:
                break;
        }
        return false;
    }

private:
    struct TStopp {
        QPointer<QWidget> Widget;
        Qt::FocusPolicy Politik;
    };

    void Abgleichen() {
        for (const TStopp& stopp : stopps_) {
            if (stopp.Widget == nullptr) continue;
            stopp.Widget->setFocusPolicy(AusserhalbDesFensters(stopp.Widget) ? Qt::NoFocus
                                                                             : stopp.Politik);
        }
        pruefen_.Planen();
    }

    void Pruefen() {
        QWidget* fokus = fenster_.focusWidget();
        if (fokus == nullptr || fokus == ersatz_ || !AusserhalbDesFensters(fokus)) return;
        // Moved out of sight by the user's own keys into it (a size field
        // typed "1" on the way to "1000"): the next keys belong there too.
        if (fokus == getippt_) return;
        if (ersatz_ != nullptr && ersatz_->isVisible() && !AusserhalbDesFensters(ersatz_)) {
            ersatz_->setFocus(Qt::OtherFocusReason);
        }
    }

    QWidget& fenster_;
    QPointer<QWidget> ersatz_;
    std::vector<TStopp> stopps_;
    // The focused control while the last key went to it rather than to a
    // shortcut of the window.
    QPointer<QWidget> getippt_;
    // After the event that moved things, when the window's focus has settled.
    TNaechsterDurchgang pruefen_{this, [this] { Pruefen(); }};
};

}  // namespace

void SichtbarenFokusHalten(QWidget& fenster, QWidget& ersatz) {
    new TFokusWaechter(fenster, ersatz);  // owned by the window
}
