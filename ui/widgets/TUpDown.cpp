#include "ui/widgets/TUpDown.h"

#include <QResizeEvent>
#include <QToolButton>
#include <algorithm>
#include <limits>

#include "ui/widgets/Ereignisse.h"

QToolButton* PfeilKnopf(QWidget* parent, Qt::ArrowType pfeil) {
    auto* knopf = new QToolButton(parent);
    knopf->setArrowType(pfeil);
    knopf->setFocusPolicy(Qt::NoFocus);
    // Held down, the button repeats its press: pressed() comes on the press and
    // on each repeat, clicked() on each repeat and on the release.
    knopf->setAutoRepeat(true);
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
