#include "ui/widgets/Tastenkuerzel.h"

#include <QAbstractButton>
#include <QMenuBar>
#include <QShortcut>
#include <QToolButton>

#include "ui/widgets/Ereignisse.h"
#include "ui/widgets/TUpDown.h"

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

void SchalterKuerzel(TUpDown& schalter) {
    QToolButton* zurueck = schalter.Pfeil(TUDBtnType::btPrev);
    QToolButton* vor = schalter.Pfeil(TUDBtnType::btNext);
    KnopfKuerzel(zurueck, QKeySequence(Qt::CTRL | Qt::Key_Minus));
    KnopfKuerzel(vor, QKeySequence(Qt::CTRL | Qt::Key_Plus));
    KnopfKuerzel(vor, QKeySequence(Qt::CTRL | Qt::Key_Equal));
}

void MenueKuerzel(QWidget& fenster, QMenuBar& menue) {
    QMenuBar* leiste = &menue;
    Kuerzel(&fenster, Qt::Key_F10,
            [leiste] { leiste->setActiveAction(leiste->actions().value(0)); });
}
