#include "ui/zugang/Zugaenglichkeit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QMenu>

#include "ui/widgets/Ansage.h"
#include "ui/widgets/TCalendar.h"
#include "ui/widgets/TEdit.h"
#include "ui/widgets/TLabel.h"
#include "ui/widgets/TMonthCalendar.h"
#include "ui/widgets/TSpeedButton.h"
#include "ui/zugang/Ansager.h"
#include "ui/zugang/KalenderZugang.h"
#include "ui/zugang/MonatsKalenderZugang.h"

namespace {

// A label, read as its text.
class TLabelZugang : public QAccessibleWidget {
public:
    explicit TLabelZugang(TLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<const TLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.offscreen = AusserhalbDesFensters(widget());
        s.readOnly = true;
        return s;
    }
};

// A speed button: pressed through the reader as by a click, and not showing
// while it lies beyond the window's cut (the compact main window's lower rows).
class TSpeedButtonZugang : public QAccessibleWidget {
public:
    explicit TSpeedButtonZugang(TSpeedButton* knopf)
        : QAccessibleWidget(knopf, QAccessible::Button) {}

    TSpeedButton* Knopf() const { return static_cast<TSpeedButton*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return Knopf()->text().isEmpty() ? Knopf()->Hint() : Knopf()->text();
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.offscreen = AusserhalbDesFensters(widget());
        s.hasPopup = Knopf()->PopupMenu != nullptr;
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
};

// A one-line edit field with its text for reading and the caret. Qt's own
// interface for line edits is not exported by its widgets library (nor
// declared in its private headers), so it can be neither derived nor wrapped;
// this one adds the state of a field outside the window.
class TEditZugang : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TEditZugang(TEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    TEdit* Edit() const { return static_cast<TEdit*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Edit()->text();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value && !Edit()->isReadOnly()) Edit()->setText(text);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.offscreen = AusserhalbDesFensters(widget());
        s.editable = !Edit()->isReadOnly();
        s.readOnly = Edit()->isReadOnly();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
        if (selectionIndex != 0 || !Edit()->hasSelectedText()) return;
        *startOffset = static_cast<int>(Edit()->selectionStart());
        *endOffset = *startOffset + static_cast<int>(Edit()->selectionLength());
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int /*selectionIndex*/) override { Edit()->deselect(); }
    void setSelection(int /*selectionIndex*/, int startOffset, int endOffset) override {
        Edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        return Edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Edit()->text().size()); }
    QRect characterRect(int offset) const override {
        // Where the caret would stand before the character, as wide as it.
        const QString text = Edit()->text();
        if (offset < 0 || offset >= text.size()) return {};
        const QFontMetrics metrik(Edit()->font());
        const QRect caret = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int vorCaret = metrik.horizontalAdvance(text.left(Edit()->cursorPosition()));
        const int x = caret.left() - vorCaret + metrik.horizontalAdvance(text.left(offset));
        const QRect r(x, caret.top(), metrik.horizontalAdvance(text.at(offset)), caret.height());
        return QRect(Edit()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QString text = Edit()->text();
        for (int i = 0; i < text.size(); ++i) {
            if (characterRect(i).contains(point)) return i;
        }
        return -1;
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        Edit()->setCursorPosition(endIndex);
        Edit()->setCursorPosition(startIndex);
    }
    QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
};

class TTitelMelder : public QObject {
public:
    using QObject::QObject;

protected:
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
    if (auto* kalender = qobject_cast<TCalendar*>(objekt)) return KalenderZugang(kalender);
    if (auto* kalender = qobject_cast<TMonthCalendar*>(objekt)) {
        return MonatsKalenderZugang(kalender);
    }
    if (auto* label = qobject_cast<TLabel*>(objekt)) return new TLabelZugang(label);
    if (auto* knopf = qobject_cast<TSpeedButton*>(objekt)) return new TSpeedButtonZugang(knopf);
    if (auto* edit = qobject_cast<TEdit*>(objekt)) return new TEditZugang(edit);
    return nullptr;
}

}  // namespace

void ZugaenglichkeitEinrichten() {
    static const bool eingerichtet = [] {
        QAccessible::installFactory(&Fabrik);
        AnsageMacherSetzen(&AnsagerFuer);
        return true;
    }();
    (void)eingerichtet;
}

void TitelAnkuendigen(QWidget* fenster) { fenster->installEventFilter(new TTitelMelder(fenster)); }

bool AusserhalbDesFensters(const QWidget* widget) {
    QRect sichtbar = widget->rect();
    for (const QWidget* w = widget; !w->isWindow() && w->parentWidget() != nullptr;
         w = w->parentWidget()) {
        sichtbar = sichtbar.translated(w->pos()) & w->parentWidget()->rect();
        if (sichtbar.isEmpty()) return true;
    }
    return sichtbar.isEmpty();
}
