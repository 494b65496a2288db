#include "ui/widgets/Tastenkuerzel.h"

#include <QAbstractButton>
#include <QShortcut>

#include "ui/widgets/Ereignisse.h"

QShortcut* Kuerzel(QWidget* besitzer, const QKeySequence& taste, std::function<void()> befehl) {
    auto* kuerzel = new QShortcut(taste, besitzer);
    kuerzel->setContext(Qt::WindowShortcut);
    QObject::connect(kuerzel, &QShortcut::activated, besitzer,
                     [befehl = std::move(befehl)] { HandlerAusfuehren(befehl); });
    return kuerzel;
}

QShortcut* KnopfKuerzel(QAbstractButton* knopf, const QKeySequence& taste) {
    // click() runs the button's own click handler, which shows its errors.
    return Kuerzel(knopf, taste, [knopf] { knopf->click(); });
}
