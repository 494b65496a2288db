#include "ui/zugang/Knoepfe.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QToolButton>
#include <QWindow>

#include "ui/widgets/TButton.h"
#include "ui/widgets/TSpeedButton.h"
#include "ui/widgets/TSpinEdit.h"
#include "ui/widgets/TUpDown.h"
#include "ui/widgets/Tastenkuerzel.h"
#include "ui/zugang/Blatt.h"
#include "ui/zugang/Sichtbarkeit.h"

namespace {

// The binding of a press: no mnemonic, no path through menus, the key as the
// accelerator (AT-SPI's "mnemonic;path;accelerator").
QStringList Bindung(const QObject* ziel) {
    const QList<QKeySequence> tasten = VermerkteTasten(ziel);
    if (tasten.isEmpty()) return {};
    return {QString(), QString(), AtspiTaste(tasten.front())};
}

// A button pressed through the reader as by a click, with the key of its
// command.
class TKnopfZugang : public QAccessibleWidget {
public:
    explicit TKnopfZugang(QAbstractButton* knopf) : QAccessibleWidget(knopf, QAccessible::Button) {}

    QAbstractButton* Knopf() const { return static_cast<QAbstractButton*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return Knopf()->text().remove(u'&');
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = Knopf()->isDown();
        return s;
    }
    QStringList actionNames() const override {
        QStringList namen = QAccessibleWidget::actionNames();
        if (widget()->isEnabled()) namen.prepend(pressAction());
        return namen;
    }
    void doAction(const QString& aktion) override {
        if (aktion == pressAction() && widget()->isEnabled()) {
            Knopf()->click();
            return;
        }
        QAccessibleWidget::doAction(aktion);
    }
    QStringList keyBindingsForAction(const QString& aktion) const override {
        return aktion == pressAction() ? Bindung(widget()) : QStringList();
    }
};

// A speed button: named by its caption or else its hint, and not showing
// while it lies beyond the window's cut (the compact main window's lower rows).
class TSpeedButtonZugang : public TKnopfZugang {
public:
    explicit TSpeedButtonZugang(TSpeedButton* knopf) : TKnopfZugang(knopf) {}

    TSpeedButton* Knopf() const { return static_cast<TSpeedButton*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return Knopf()->text().isEmpty() ? Knopf()->Hint() : Knopf()->text();
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = TKnopfZugang::state();
        s.offscreen = AusserhalbDesFensters(widget());
        s.hasPopup = Knopf()->PopupMenu != nullptr;
        return s;
    }
};

// An item of a popup menu, as Qt's own item reads, with the key of its
// command: Qt's item interface is not exported, and its binding is the
// action's own shortcut, which these items leave empty (the menu would show it).
class TMenuepunktZugang : public TBlatt, public QAccessibleActionInterface {
public:
    TMenuepunktZugang(QMenu* menue, QAction* aktion) : menue_(menue), aktion_(aktion) {}

    bool isValid() const override { return menue_ != nullptr && aktion_ != nullptr; }
    QObject* object() const override { return aktion_; }
    QWindow* window() const override {
        return menue_ != nullptr ? menue_->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(menue_);
    }
    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        if (t == QAccessible::Name) return aktion_->text().remove(u'&');
        if (t == QAccessible::Accelerator) {
            const QList<QKeySequence> tasten = VermerkteTasten(aktion_);
            return tasten.isEmpty() ? QString() : tasten.front().toString(QKeySequence::NativeText);
        }
        return {};
    }
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect r = menue_->actionGeometry(aktion_);
        return QRect(menue_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invisible = true;
            return s;
        }
        s.invisible = !aktion_->isVisible() || !menue_->isVisible();
        s.disabled = !aktion_->isEnabled();
        s.focusable = aktion_->isEnabled();
        s.focused = menue_->isVisible() && menue_->activeAction() == aktion_;
        s.selectable = true;
        s.selected = s.focused;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface) {
            return static_cast<QAccessibleActionInterface*>(this);
        }
        return nullptr;
    }

    // QAccessibleActionInterface
    QStringList actionNames() const override {
        return isValid() && aktion_->isEnabled() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& aktion) override {
        if (aktion == pressAction() && isValid() && aktion_->isEnabled()) aktion_->trigger();
    }
    QStringList keyBindingsForAction(const QString& aktion) const override {
        return aktion == pressAction() && isValid() ? Bindung(aktion_) : QStringList();
    }

private:
    QPointer<QMenu> menue_;
    QPointer<QAction> aktion_;
};

// Gives a reader's focus back to the chosen item once the menu's window has
// become the focus window, which the reader hears as a window of its own.
class TMenuFokus : public QObject {
public:
    explicit TMenuFokus(QMenu& menue) : QObject(&menue), menue_(menue) {
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* fenster) {
            if (fenster == nullptr || fenster != menue_.windowHandle()) return;
            QMetaObject::invokeMethod(
                this, [this] { Melden(); }, Qt::QueuedConnection);
        });
    }

private:
    void Melden() {
        if (!menue_.isVisible()) return;
        const int index = static_cast<int>(menue_.actions().indexOf(menue_.activeAction()));
        if (index < 0) return;
        QAccessibleEvent fokus(&menue_, QAccessible::Focus);
        fokus.setChild(index);
        QAccessible::updateAccessibility(&fokus);
    }

    QMenu& menue_;
};

// A menu of the bar opened by keys: each time the keyboard's window or
// widget changes while it is open, its chosen item (else the bar's) is told
// as focused once more, after what Qt told. Qt 6.4 under X11 hands the focus
// back to the window between closing one menu and opening the next (Right
// from "Datei" to "Bearbeiten"), and tells the window's focused control as
// focused after the new menu's item; a reader follows that last one and
// leaves the open menu.
class TLeistenFokus : public QObject {
public:
    explicit TLeistenFokus(QMenuBar& leiste) : QObject(&leiste), leiste_(leiste) {
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { melden_.Planen(); });
        connect(qApp, &QApplication::focusChanged, this, [this] { melden_.Planen(); });
    }

private:
    QMenu* OffenesMenue() const {
        for (QAction* aktion : leiste_.actions()) {
            QMenu* menue = aktion->menu();
            if (menue != nullptr && menue->isVisible()) return menue;
        }
        return nullptr;
    }

    void Melden() {
        QMenu* menue = OffenesMenue();
        QWidget* traeger = menue;
        int index = menue != nullptr
                        ? static_cast<int>(menue->actions().indexOf(menue->activeAction()))
                        : -1;
        // The bar itself has the keyboard between its menus (after Esc).
        if (index < 0 && (menue != nullptr || leiste_.hasFocus())) {
            traeger = &leiste_;
            index = static_cast<int>(leiste_.actions().indexOf(leiste_.activeAction()));
        }
        if (index < 0) return;
        QAccessibleEvent fokus(traeger, QAccessible::Focus);
        fokus.setChild(index);
        QAccessible::updateAccessibility(&fokus);
    }

    QMenuBar& leiste_;
    TNaechsterDurchgang melden_{this, [this] { Melden(); }};
};

}  // namespace

void MenuepunktFokusHalten(QMenu& menue) { new TMenuFokus(menue); }  // owned by the menu

void MenueleisteFokusHalten(QMenuBar& leiste) { new TLeistenFokus(leiste); }  // owned by the bar

QAccessibleInterface* SpeedButtonZugang(TSpeedButton* knopf) {
    return new TSpeedButtonZugang(knopf);
}

QAccessibleInterface* KnopfZugang(QAbstractButton* knopf) {
    // The keys are noted after the controls are built, and an interface once
    // made stays: so the kinds of button that can have a key always get ours.
    const QWidget* eltern = knopf->parentWidget();
    const bool pfeil = qobject_cast<const QToolButton*>(knopf) != nullptr &&
                       (qobject_cast<const TUpDown*>(eltern) != nullptr ||
                        qobject_cast<const TSpinEdit*>(eltern) != nullptr);
    return pfeil || qobject_cast<TButton*>(knopf) != nullptr ? new TKnopfZugang(knopf) : nullptr;
}

QAccessibleInterface* MenuepunktZugang(QAction* aktion) {
    for (QObject* ort : aktion->associatedObjects()) {
        if (auto* menue = qobject_cast<QMenu*>(ort)) return new TMenuepunktZugang(menue, aktion);
    }
    return nullptr;
}

QString AtspiTaste(const QKeySequence& taste) {
    if (taste.isEmpty()) return {};
    const QKeyCombination kombination = taste[0];
    QString text;
    const Qt::KeyboardModifiers mods = kombination.keyboardModifiers();
    if (mods & Qt::ControlModifier) text += QStringLiteral("<Control>");
    if (mods & Qt::ShiftModifier) text += QStringLiteral("<Shift>");
    if (mods & Qt::AltModifier) text += QStringLiteral("<Alt>");
    const Qt::Key key = kombination.key();
    switch (key) {
        case Qt::Key_Minus:
            return text + QStringLiteral("minus");
        case Qt::Key_Plus:
            return text + QStringLiteral("plus");
        case Qt::Key_Equal:
            return text + QStringLiteral("equal");
        case Qt::Key_Escape:
            return text + QStringLiteral("Escape");
        default:
            // F1..F35, digits and letters are named as Qt names them.
            return text + QKeySequence(key).toString(QKeySequence::PortableText);
    }
}
