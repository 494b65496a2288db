#include "ui/zugang/Felder.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QPointer>
#include <limits>
#include <map>

#include "ui/widgets/TEdit.h"
#include "ui/widgets/TSpinEdit.h"
#include "ui/widgets/TUpDown.h"
#include "ui/zugang/Sichtbarkeit.h"

namespace {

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

std::map<const TEdit*, QPointer<const TUpDown>>& Schalterfelder() {
    static std::map<const TEdit*, QPointer<const TUpDown>> felder;
    return felder;
}

// A field; a number field (a size field, a stepper's field) reads as a spin
// button with the value interface of a stock spin box, its value the number
// it shows, its limits the stepper's (none for a size field), and each new
// value is told, so that a reader with the focus on it speaks it. Which kind
// a field is is asked each time: the stepper is paired after the field's
// interface may have been made.
class TFeldZugang : public TEditZugang, public QAccessibleValueInterface {
public:
    explicit TFeldZugang(TEdit* edit) : TEditZugang(edit), wert_(Wert()) {
        QObject::connect(edit, &QLineEdit::textChanged, edit, [this] { WertMelden(); });
        QObject::connect(edit, &TEdit::Gesetzt, edit, [this] { WertMelden(); });
    }

    bool Zahlfeld() const { return Spinfeld() != nullptr || Schalter() != nullptr; }
    const TSpinEdit* Spinfeld() const { return qobject_cast<const TSpinEdit*>(Edit()); }
    const TUpDown* Schalter() const {
        const auto gefunden = Schalterfelder().find(Edit());
        return gefunden != Schalterfelder().end() ? gefunden->second.data() : nullptr;
    }
    int Wert() const {
        if (const TSpinEdit* feld = Spinfeld()) return feld->Value();
        return Edit()->text().trimmed().toInt();
    }

    QAccessible::Role role() const override {
        return Zahlfeld() ? QAccessible::SpinBox : QAccessible::EditableText;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            return Zahlfeld() ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
        }
        return TEditZugang::interface_cast(type);
    }

    // QAccessibleValueInterface
    QVariant currentValue() const override { return Wert(); }
    void setCurrentValue(const QVariant& value) override {
        if (!Edit()->isReadOnly()) Edit()->setText(QString::number(value.toInt()));
    }
    QVariant maximumValue() const override {
        const TUpDown* schalter = Schalter();
        return schalter != nullptr ? schalter->Max : std::numeric_limits<int>::max();
    }
    QVariant minimumValue() const override {
        const TUpDown* schalter = Schalter();
        return schalter != nullptr ? schalter->Min : std::numeric_limits<int>::min();
    }
    QVariant minimumStepSize() const override {
        const TUpDown* schalter = Schalter();
        return schalter != nullptr ? schalter->Increment : 1;
    }

private:
    void WertMelden() {
        const int neu = Wert();
        if (neu == wert_) return;
        wert_ = neu;
        if (!Zahlfeld()) return;
        QAccessibleValueChangeEvent ereignis(this, neu);
        QAccessible::updateAccessibility(&ereignis);
    }

    int wert_;
};

}  // namespace

QAccessibleInterface* FeldZugang(TEdit* feld) { return new TFeldZugang(feld); }

void SchalterfeldVerbinden(TEdit& feld, TUpDown& schalter) {
    Schalterfelder()[&feld] = &schalter;
    QObject::connect(&feld, &QObject::destroyed,
                     [zeiger = &feld] { Schalterfelder().erase(zeiger); });
}
