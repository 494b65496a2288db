// A group box as the classic desktop draws it: an etched frame whose top edge
// runs through the middle of the caption, and the caption set into that edge a
// few pixels in from the left. The children keep the places they are given,
// counted from the box's own top-left corner.
#pragma once

#include <QGroupBox>

class TGroupBox : public QGroupBox {
    Q_OBJECT
public:
    // Where the caption begins, from the box's left edge.
    static constexpr int CaptionEinzug = 8;

    TGroupBox(const QString& caption, QWidget* parent);

    // The caption's area, its background included.
    QRect CaptionRechteck() const;
    // The top line of the frame, in box coordinates.
    int RahmenOben() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
