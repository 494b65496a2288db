#include "ui/widgets/TEdit.h"

#include <QKeyEvent>
#include <QSignalBlocker>

#include "ui/widgets/Ereignisse.h"

namespace {

// The character a key press types, as the key-press event sees it; null when the
// key types none (arrows, Delete, function keys).
QChar GetippterBuchstabe(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Backspace:
            return TEdit::Ruecktaste;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return QChar(u'\r');
        case Qt::Key_Escape:
            return QChar(0x1b);
        default:
            break;
    }
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) {
        return QChar(static_cast<char16_t>(event.key() - Qt::Key_A + 1));
    }
    const QString text = event.text();
    if (text.size() == 1 && !(mods & (Qt::ControlModifier | Qt::AltModifier))) {
        return text.at(0);
    }
    return QChar();
}

}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    // Qt signals only a real change of the text.
    connect(this, &QLineEdit::textChanged, this, [this] { HandlerAusfuehren(OnChange); });
}

void TEdit::SetText(const QString& text) {
    const QString vorher = this->text();
    {
        // The program's own change: its handler runs here, in the program's
        // call, so that an error reaches the caller.
        const QSignalBlocker sperre(this);
        setText(text);
    }
    if (this->text() != vorher && OnChange) OnChange();
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    QChar zeichen = GetippterBuchstabe(*event);
    if (zeichen.isNull() || !OnKeyPress) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar vorher = zeichen;
    if (!HandlerAusfuehren([&] { OnKeyPress(zeichen); }) || zeichen.isNull()) {
        event->accept();
        return;
    }
    if (zeichen == vorher) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The handler typed another character in place of the key's own.
    QKeyEvent ersatz(QEvent::KeyPress, 0, Qt::NoModifier, QString(zeichen));
    QLineEdit::keyPressEvent(&ersatz);
}
