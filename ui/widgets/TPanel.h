// A panel with a raised bevel and no caption.
#pragma once

#include <QFrame>

class TPanel : public QFrame {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent);
};
