#include "ui/widgets/TUpDown.h"

#include <QApplication>
#include <QPointer>
#include <QResizeEvent>
#include <QToolButton>
#include <algorithm>
#include <limits>

#include "ui/widgets/Ereignisse.h"

namespace {

// Ends a button's repeat once its press has been interrupted: a modal box that
// a step opened takes the release, another window or control took the focus,
// or the button was released where it could not see it. Otherwise the repeat
// would run on, one step (and one error box) after the other.
class TWiederholungsWaechter : public QObject {
public:
    explicit TWiederholungsWaechter(QAbstractButton* knopf) : QObject(knopf), knopf_(knopf) {
        knopf->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* ziel, QEvent* event) override {
        if (ziel != knopf_) return false;
        if (event->type() == QEvent::MouseButtonPress) {
            fensterBeimDruck_ = QApplication::activeWindow();
            fokusBeimDruck_ = QApplication::focusWidget();
            // A press that did not come through the window system (a
            // synthesised one) leaves the application's button state alone.
            tasteGesehen_ = QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
        } else if (event->type() == QEvent::Timer && knopf_->isDown() && !NochGehalten()) {
            // Only the repeat's timer runs while the button is down.
            knopf_->setDown(false);
            return true;
        }
        return false;
    }

private:
    bool NochGehalten() const {
        const QWidget* modal = QApplication::activeModalWidget();
        const QWidget* aktiv = QApplication::activeWindow();
        // The button's own window may become active after the press (its
        // activation still on its way); another one interrupts. So does a
        // focus that moves away from where it was.
        return (!tasteGesehen_ || QGuiApplication::mouseButtons().testFlag(Qt::LeftButton)) &&
               (modal == nullptr || modal == knopf_->window()) &&
               (aktiv == fensterBeimDruck_ || aktiv == knopf_->window()) &&
               (fokusBeimDruck_ == nullptr || QApplication::focusWidget() == fokusBeimDruck_);
    }

    QAbstractButton* knopf_;
    QPointer<QWidget> fensterBeimDruck_;
    QPointer<QWidget> fokusBeimDruck_;
    bool tasteGesehen_ = false;
};

}  // namespace

QToolButton* PfeilKnopf(QWidget* parent, Qt::ArrowType pfeil) {
    auto* knopf = new QToolButton(parent);
    knopf->setArrowType(pfeil);
    knopf->setFocusPolicy(Qt::NoFocus);
    // Held down, the button repeats its press: pressed() comes on the press and
    // on each repeat, clicked() on each repeat and on the release.
    knopf->setAutoRepeat(true);
    new TWiederholungsWaechter(knopf);
    return knopf;
}

TUpDown::TUpDown(QWidget* parent)
    : QWidget(parent),
      zurueck_(PfeilKnopf(this, Qt::LeftArrow)),
      vor_(PfeilKnopf(this, Qt::RightArrow)) {
    setFocusPolicy(Qt::NoFocus);
    // A step on the press and on each repeat, none on the release.
    connect(zurueck_, &QToolButton::pressed, this, [this] { Schritt(TUDBtnType::btPrev); });
    connect(vor_, &QToolButton::pressed, this, [this] { Schritt(TUDBtnType::btNext); });
}

QToolButton* TUpDown::Pfeil(TUDBtnType richtung) const {
    return richtung == TUDBtnType::btNext ? vor_ : zurueck_;
}

void TUpDown::SetPosition(int position) {
    position = std::clamp(position, Min, Max);
    position_ = static_cast<std::int16_t>(
        std::clamp<int>(position, std::numeric_limits<std::int16_t>::min(),
                        std::numeric_limits<std::int16_t>::max()));
}

void TUpDown::Schritt(TUDBtnType richtung) {
    int neu = position_ + (richtung == TUDBtnType::btNext ? Increment : -Increment);
    if (neu > Max) neu = Wrap ? Min : Max;
    if (neu < Min) neu = Wrap ? Max : Min;
    if (neu == position_) return;
    position_ = static_cast<std::int16_t>(neu);
    if (OnClick) HandlerAusfuehren([&] { OnClick(richtung); });
}

void TUpDown::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int halb = width() / 2;
    zurueck_->setGeometry(0, 0, halb, height());
    vor_->setGeometry(halb, 0, width() - halb, height());
}
