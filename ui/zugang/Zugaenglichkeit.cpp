/*
 * Makes the program's own widgets readable by screen readers through Qt's accessibility layer. An
 * installed factory returns an interface for each object. Calendars, month calendars, speed
 * buttons, other buttons, actions and edit fields get interfaces built by helpers. Labels and
 * group boxes get the small local classes below, which fall back to their visible text or caption
 * when no accessible name is set. Setup installs the factory once per process and creates an
 * announcer maker when none is installed, while a per-window filter turns title changes into
 * NameChanged events.
 */
#include "ui/zugang/Zugaenglichkeit.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QEvent>

#include "ui/widgets/TCalendar.h"
#include "ui/widgets/TEdit.h"
#include "ui/widgets/TGroupBox.h"
#include "ui/widgets/TLabel.h"
#include "ui/widgets/TMonthCalendar.h"
#include "ui/widgets/TSpeedButton.h"
#include "ui/zugang/Ansager.h"
#include "ui/zugang/Ereignisfilter.h"
#include "ui/zugang/Felder.h"
#include "ui/zugang/KalenderZugang.h"
#include "ui/zugang/Knoepfe.h"
#include "ui/zugang/MonatsKalenderZugang.h"
#include "ui/zugang/Sichtbarkeit.h"

namespace {

// A label, read as its text.
class TLabelZugang : public QAccessibleWidget, public TGelesenerName {
public:
    explicit TLabelZugang(TLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        // Every name query is passed to NameGelesen, whether the answer comes from the label's
        // text or from an explicit accessible name.
        if (t == QAccessible::Name) NameGelesen();
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<const TLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // Marks the label offscreen when it lies outside the window's visible area; readOnly is
        // set on every query.
        s.offscreen = AusserhalbDesFensters(widget());
        s.readOnly = true;
        return s;
    }
};

// A frame, named by its caption (the main window's long date).
class TGroupBoxZugang : public QAccessibleWidget, public TGelesenerName {
public:
    explicit TGroupBoxZugang(TGroupBox* box) : QAccessibleWidget(box, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) NameGelesen();
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<const TGroupBox*>(widget())->title();
        }
        return QAccessibleWidget::text(t);
    }
};

class TTitelMelder : public QObject {
public:
    using QObject::QObject;

protected:
    // Only observes: returning false lets the title change still reach the window itself.
    bool eventFilter(QObject* objekt, QEvent* event) override {
        if (event->type() == QEvent::WindowTitleChange) {
            QAccessibleEvent name(objekt, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&name);
        }
        return false;
    }
};

QAccessibleInterface* Fabrik(const QString& klasse, QObject* objekt) {
    // Asked once per class of the object's chain, its own class first.
    if (objekt == nullptr || klasse != QLatin1String(objekt->metaObject()->className())) {
        return nullptr;
    }
    // Order matters where several casts could succeed on one object, because the first match
    // decides the interface.
    if (auto* kalender = qobject_cast<TCalendar*>(objekt)) return KalenderZugang(kalender);
    if (auto* kalender = qobject_cast<TMonthCalendar*>(objekt)) {
        return MonatsKalenderZugang(kalender);
    }
    if (auto* label = qobject_cast<TLabel*>(objekt)) return new TLabelZugang(label);
    if (auto* box = qobject_cast<TGroupBox*>(objekt)) return new TGroupBoxZugang(box);
    if (auto* knopf = qobject_cast<TSpeedButton*>(objekt)) return SpeedButtonZugang(knopf);
    if (auto* knopf = qobject_cast<QAbstractButton*>(objekt)) return KnopfZugang(knopf);
    if (auto* aktion = qobject_cast<QAction*>(objekt)) return MenuepunktZugang(aktion);
    if (auto* edit = qobject_cast<TEdit*>(objekt)) return FeldZugang(edit);
    return nullptr;
}

}  // namespace

void ZugaenglichkeitEinrichten() {
    // The static's initializer runs once, so repeated calls neither reinstall the factory nor add
    // the event filters again.
    static const bool eingerichtet = [] {
        QAccessible::installFactory(&Fabrik);
        EreignisfilterEinsetzen();
        return true;
    }();
    (void)eingerichtet;
    // The grids ask the application for their announcers' maker.
    if (TAnsagerWerk::Installiertes() == nullptr) new TKalenderAnsagerWerk(qApp);
}

// The filter is parented to the window and dies with it; calling this twice adds two filters and
// sends two NameChanged events per title change.
void TitelAnkuendigen(QWidget* fenster) { fenster->installEventFilter(new TTitelMelder(fenster)); }
