// A label that, with AutoSize, keeps its width to its text.
#pragma once

#include <QLabel>

class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent, bool autoGroesse = true);

    void SetCaption(const QString& text);
    QString Caption() const { return text(); }

private:
    bool autoGroesse_;
};
