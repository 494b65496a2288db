/*
 * A QPushButton that runs its OnClick handler on each click.
 */
#include "ui/widgets/TButton.h"

#include "ui/widgets/Ereignisse.h"

TButton::TButton(QWidget* parent) : QPushButton(parent) {
    connect(this, &QPushButton::clicked, this, [this] { HandlerAusfuehren(OnClick); });
}
