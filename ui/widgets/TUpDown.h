// A pair of arrow buttons that step a position between Min and Max. The click
// event comes only when a press has really changed the position.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>

class QToolButton;

// An arrow button that never takes the focus and repeats its press while held:
// pressed() comes on the press and on each repeat, never on the release. The
// repeat ends when the press is interrupted: a modal box opens, the active
// window or the focus changes, or the mouse button is up without the button
// having seen its release.
QToolButton* PfeilKnopf(QWidget* parent, Qt::ArrowType pfeil);

enum class TUDBtnType { btNext, btPrev };

class TUpDown : public QWidget {
    Q_OBJECT
public:
    // Horizontal: the left arrow is btPrev, the right arrow btNext.
    explicit TUpDown(QWidget* parent);

    int Min = 0;
    int Max = 100;
    int Increment = 1;
    bool Wrap = false;

    std::int16_t Position() const { return position_; }
    // Set by the program: no OnClick.
    void SetPosition(int position);

    QToolButton* Pfeil(TUDBtnType richtung) const;

    std::function<void(TUDBtnType)> OnClick;

private:
    void Schritt(TUDBtnType richtung);
    void resizeEvent(QResizeEvent* event) override;

    std::int16_t position_ = 0;
    QToolButton* zurueck_;
    QToolButton* vor_;
};
