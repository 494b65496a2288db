#include "ui/widgets/TEdit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QSignalBlocker>

#include "ui/widgets/Ereignisse.h"

namespace {

// The control character that a key press hands to the key-press event: Ctrl
// with a letter, backspace, Enter and Esc. Null for every other key.
QChar Steuerzeichen(const QKeyEvent& event) {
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
    const Qt::KeyboardModifiers mods =
        event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (mods == Qt::ControlModifier && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) {
        return QChar(static_cast<char16_t>(event.key() - Qt::Key_A + 1));
    }
    return QChar();
}

bool IstSteuerzeichen(QChar c) {
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7f && u <= 0x9f);
}

// Whether the key puts its text into the field: Delete, Tab and the like carry
// a control character as text and type nothing, nor do Ctrl and Ctrl+Shift with
// a key that is no letter. Alt, AltGr (also as Ctrl+Alt) and Meta type.
bool TipptText(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.isEmpty()) return false;
    const Qt::KeyboardModifiers mods =
        event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (mods == Qt::ControlModifier) return false;
    for (const QChar c : text) {
        if (!IstSteuerzeichen(c)) return true;
    }
    return false;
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
        // Shown from its start, as the platform's edit control shows a text
        // set to it: a narrow field would show only its end otherwise. In the
        // field the user is typing in, the cursor stays at the end, where the
        // typing goes on.
        if (!hasFocus()) setCursorPosition(0);
    }
    if (this->text() == vorher) return;
    emit Gesetzt();
    if (OnChange) OnChange();
}

bool TEdit::Filtern(const QString& text, const std::function<void(const QString&)>& tippen) {
    // A character beyond 16 bits comes as two units; the handler sees both, and
    // the character is typed with what the handler left of it.
    const auto laengeAb = [&text](qsizetype i) -> qsizetype {
        return text.at(i).isHighSurrogate() && i + 1 < text.size() &&
                       text.at(i + 1).isLowSurrogate()
                   ? 2
                   : 1;
    };
    const bool einzeln = laengeAb(0) == text.size();
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype laenge = laengeAb(i);
        QString zeichen;
        for (qsizetype k = i; k < i + laenge; ++k) {
            QChar key = text.at(k);
            // An error has been shown; the rest of the input goes with it.
            if (!HandlerAusfuehren([&] { OnKeyPress(key); })) return true;
            if (!key.isNull()) zeichen += key;
        }
        if (einzeln && zeichen == text) return false;
        if (!zeichen.isEmpty()) tippen(zeichen);
        i += laenge;
    }
    return true;
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    if (!OnKeyPress) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar steuer = Steuerzeichen(*event);
    const bool steuertaste = !steuer.isNull();
    if (!steuertaste && !TipptText(*event)) {
        // Arrows, Home, Delete, function keys: they type nothing.
        QLineEdit::keyPressEvent(event);
        return;
    }
    // A character the handler left alone is typed by the key itself, so that a
    // control character does what its key does (Ctrl+V pastes, backspace
    // deletes); what the handler put in its place is typed instead.
    const bool gefiltert =
        Filtern(steuertaste ? QString(steuer) : event->text(), [this](const QString& text) {
            QKeyEvent ersatz(QEvent::KeyPress, 0, Qt::NoModifier, text);
            QLineEdit::keyPressEvent(&ersatz);
        });
    if (!gefiltert) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TEdit::inputMethodEvent(QInputMethodEvent* event) {
    // Dead keys, compose and input methods deliver their text here.
    if (!OnKeyPress || event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    bool ersetzt = false;  // the event's replacement range is applied once
    const auto uebergeben = [&](const QString& text) {
        QInputMethodEvent teil;
        if (ersetzt) {
            teil.setCommitString(text);
        } else {
            teil.setCommitString(text, event->replacementStart(), event->replacementLength());
            ersetzt = true;
        }
        QLineEdit::inputMethodEvent(&teil);
    };
    if (!Filtern(event->commitString(), uebergeben)) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // What is still being composed stays as the input method shows it.
    QInputMethodEvent rest(event->preeditString(), event->attributes());
    if (!ersetzt)
        rest.setCommitString(QString(), event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&rest);
    event->accept();
}
