#include "ui/widgets/Tastenkuerzel.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QToolButton>
#include <QVariant>
#include <QWidget>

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
    TasteVermerken(knopf, taste);
    // click() runs the button's own click handler, which shows its errors.
    return Kuerzel(knopf, taste, [knopf] { knopf->click(); });
}

namespace {

constexpr const char* TastenEigenschaft = "tagoraTasten";

// Closes the menu on a key of its window and hands the key on.
class TMenueTasten : public QObject {
public:
    TMenueTasten(QMenu& menue, QWidget& fenster, const QKeySequence& eigene)
        : QObject(&menue), menue_(menue), fenster_(fenster), eigene_(eigene) {
        menue.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*objekt*/, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const QKeySequence taste(static_cast<QKeyEvent*>(event)->keyCombination());
        if (taste == eigene_) {
            menue_.close();
            return true;
        }
        for (QShortcut* kuerzel : fenster_.findChildren<QShortcut*>()) {
            const auto* besitzer = qobject_cast<const QWidget*>(kuerzel->parent());
            if (kuerzel->key() != taste || !kuerzel->isEnabled() || besitzer == nullptr ||
                !besitzer->isVisible() || !besitzer->isEnabled()) {
                continue;
            }
            menue_.close();
            // Once the menu has given the keyboard back.
            QMetaObject::invokeMethod(
                kuerzel, [kuerzel] { emit kuerzel->activated(); }, Qt::QueuedConnection);
            return true;
        }
        return false;
    }

private:
    QMenu& menue_;
    QWidget& fenster_;
    QKeySequence eigene_;
};

}  // namespace

void TasteVermerken(QObject* ziel, const QKeySequence& taste) {
    QList<QKeySequence> tasten = VermerkteTasten(ziel);
    if (!tasten.contains(taste)) tasten.append(taste);
    ziel->setProperty(TastenEigenschaft, QVariant::fromValue(tasten));
}

QList<QKeySequence> VermerkteTasten(const QObject* ziel) {
    return ziel->property(TastenEigenschaft).value<QList<QKeySequence>>();
}

void MenueGibtTastenZurueck(QMenu& menue, QWidget& fenster, const QKeySequence& eigene) {
    new TMenueTasten(menue, fenster, eigene);  // owned by the menu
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

bool KontextmenueTaste(QWidget& raster, QPoint ort, QKeyEvent& event) {
    const bool menuetaste = event.key() == Qt::Key_Menu ||
                            (event.key() == Qt::Key_F10 && (event.modifiers() & Qt::ShiftModifier));
    if (!menuetaste) return false;
    QContextMenuEvent menue(QContextMenuEvent::Keyboard, ort, raster.mapToGlobal(ort),
                            event.modifiers());
    QCoreApplication::sendEvent(&raster, &menue);
    event.setAccepted(menue.isAccepted());
    return true;
}

void KontextmenueOeffnen(QMenu& menue, const QContextMenuEvent& event) {
    menue.popup(event.globalPos());
    if (event.reason() != QContextMenuEvent::Keyboard) return;
    QMenu* offen = &menue;
    QMetaObject::invokeMethod(
        offen,
        [offen] {
            if (offen->isVisible() && offen->activeAction() == nullptr) {
                offen->setActiveAction(offen->actions().value(0));
            }
        },
        Qt::QueuedConnection);
}
