// A push button with a caption that takes the focus.
#pragma once

#include <QPushButton>
#include <functional>

class TButton : public QPushButton {
    Q_OBJECT
public:
    explicit TButton(QWidget* parent);

    std::function<void()> OnClick;
};
