// A label that, with AutoSize, keeps its width to its text.
#pragma once

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <functional>

class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent, bool autoGroesse = true);

    void SetCaption(const QString& text);
    QString Caption() const { return text(); }

    // The text's colour, asked of the palette at each paint (so that it
    // follows a change of the desktop's colours); the palette's own without.
    std::function<QColor(const QPalette&)> Textfarbe;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool autoGroesse_;
};
