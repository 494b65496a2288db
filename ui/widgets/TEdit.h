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

    // Sets the text; raises OnChange when it differs from the one shown. An
    // error of the handler reaches the caller.
    void SetText(const QString& text);

    std::function<void()> OnChange;
    // The typed character, changeable; a null character discards the keystroke.
    // Called for printable characters, backspace, Enter, Esc and Ctrl+letter.
    std::function<void(QChar& key)> OnKeyPress;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
