#include "ui/zugang/Ereignisfilter.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QEvent>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <vector>

#include "ui/zugang/Blatt.h"
#include "ui/zugang/Sichtbarkeit.h"

namespace {

QAccessible::UpdateHandler& Weiter() {
    static QAccessible::UpdateHandler weiter = nullptr;
    return weiter;
}

// While the filter asks an event's object or hands the event on.
bool& ImFilter() {
    static bool imFilter = false;
    return imFilter;
}

void Weiterreichen(QAccessibleEvent* ereignis) {
    if (QAccessible::UpdateHandler weiter = Weiter()) {
        weiter(ereignis);
        return;
    }
    QPlatformIntegration* plattform = QGuiApplicationPrivate::platformIntegration();
    QPlatformAccessibility* bruecke = plattform != nullptr ? plattform->accessibility() : nullptr;
    if (bruecke != nullptr) bruecke->notifyAccessibilityUpdate(ereignis);
}

// What a control says of its content; a control out of sight needs none of it
// (its showing and hiding, its birth and end still go out).
bool Inhalt(QAccessible::Event art) {
    switch (art) {
        case QAccessible::NameChanged:
        case QAccessible::DescriptionChanged:
        case QAccessible::ValueChanged:
        case QAccessible::TextCaretMoved:
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::TextUpdated:
        case QAccessible::TextSelectionChanged:
        case QAccessible::TextAttributeChanged:
        case QAccessible::LocationChanged:
        case QAccessible::Selection:
        case QAccessible::SelectionAdd:
        case QAccessible::SelectionRemove:
        case QAccessible::SelectionWithin:
        case QAccessible::Focus:
            return true;
        default:
            return false;
    }
}

bool Ungesehen(const QWidget* widget) {
    return !widget->isVisible() || AusserhalbDesFensters(widget);
}

// The controls whose new name a reader missed while they were out of sight;
// told when they come into view. Watches them and what they lie in for the
// moves, resizes and shows that can bring them into view.
class TVerpasst : public QObject {
public:
    void Merken(QWidget* widget) {
        for (const QPointer<QWidget>& w : widgets_) {
            if (w == widget) return;
        }
        widgets_.emplace_back(widget);
        for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
            if (!beobachtet_.contains(w)) {
                beobachtet_.insert(w);
                w->installEventFilter(this);
                connect(w, &QObject::destroyed, this, [this, w] { beobachtet_.remove(w); });
            }
            if (w->isWindow()) break;
        }
    }

protected:
    bool eventFilter(QObject* /*objekt*/, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
                pruefen_.Planen();
                break;
            default:
                break;
        }
        return false;
    }

private:
    void Pruefen() {
        std::vector<QPointer<QWidget>> bleiben;
        for (const QPointer<QWidget>& w : widgets_) {
            if (w == nullptr) continue;
            if (Ungesehen(w)) {
                bleiben.push_back(w);
                continue;
            }
            if (!QAccessible::isActive()) continue;
            QAccessibleEvent name(w.data(), QAccessible::NameChanged);
            QAccessible::updateAccessibility(&name);
        }
        widgets_ = std::move(bleiben);
    }

    std::vector<QPointer<QWidget>> widgets_;
    QSet<QObject*> beobachtet_;
    TNaechsterDurchgang pruefen_{this, [this] { Pruefen(); }};
};

TVerpasst& Verpasst() {
    static auto* verpasst = new TVerpasst;  // lives as long as the process
    return *verpasst;
}

void Sieben(QAccessibleEvent* ereignis) {
    QAccessibleInterface* zugang = ereignis->accessibleInterface();
    if (zugang == nullptr) return;
    const QAccessible::Event art = ereignis->type();
    // The interface's own widget, or for a part without one (a cell) its
    // table's.
    QObject* objekt = zugang->object();
    for (QAccessibleInterface* z = zugang; objekt == nullptr && z != nullptr;) {
        z = z->parent();
        if (z != nullptr) objekt = z->object();
    }
    if (auto* widget = qobject_cast<QWidget*>(objekt); widget != nullptr && Inhalt(art)) {
        if (Ungesehen(widget)) {
            const bool benannt =
                art == QAccessible::NameChanged || art == QAccessible::DescriptionChanged;
            if (benannt && zugang->object() == widget) {
                Verpasst().Merken(widget);
            }
            return;
        }
    }
    if (art == QAccessible::Focus && zugang->text(QAccessible::Name).isEmpty()) return;
    if (art == QAccessible::NameChanged) {
        const auto* name = dynamic_cast<const TGelesenerName*>(zugang);
        if (name != nullptr && !name->GelesenVergessen()) return;
    }
    Weiterreichen(ereignis);
}

void Filtern(QAccessibleEvent* ereignis) {
    const bool vorher = ImFilter();
    ImFilter() = true;
    Sieben(ereignis);
    ImFilter() = vorher;
}

}  // namespace

void TGelesenerName::NameGelesen() const {
    if (!ImFilter()) gelesen_ = true;
}

void EreignisfilterEinsetzen(QAccessible::UpdateHandler weiter) {
    Weiter() = weiter;
    QAccessible::installUpdateHandler(&Filtern);
}
