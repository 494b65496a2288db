// A one-line edit field whose change event comes only with a real change of its
// text, and whose key-press event sees each typed character first.
#pragma once

#include <QLineEdit>
#include <functional>

class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent);

    static constexpr QChar Ruecktaste{u'\b'};

    // Sets the text, shown from its start (the cursor before its first
    // character) unless the field has the focus; raises OnChange when it
    // differs from the one shown. An error of the handler reaches the caller.
    void SetText(const QString& text);

    std::function<void()> OnChange;
    // The typed character, changeable; a null character discards it. Called for
    // every character that typing puts into the field, whatever the modifiers
    // (Alt, AltGr) and whether it comes from a key or from a dead key, compose
    // or an input method, and for backspace, Enter, Esc and Ctrl+letter, which
    // arrive as control characters. Pasted text does not pass it.
    std::function<void(QChar& key)> OnKeyPress;

signals:
    // The program set a new text (SetText), for those who follow the text
    // and see no textChanged for it: SetText holds that back.
    void Gesetzt();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // Runs OnKeyPress over each character of a typed text and has each kept one
    // typed by `tippen` before the next is shown, so that the handler sees the
    // text as the earlier characters left it. False when the text is a single
    // character that the handler left alone: it can then be typed as it came.
    bool Filtern(const QString& text, const std::function<void(const QString&)>& tippen);
};
