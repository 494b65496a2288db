// A top-level window whose bounds are its outer bounds: frame, caption and menu
// bar included, as the calendar's windows and settings files count them.
#pragma once

#include <QMainWindow>
#include <functional>
#include <optional>

class QMenuBar;

// The font every control of a window uses: a 13-pixel sans-serif face,
// "MS Sans Serif" where the system has it.
QFont StandardSchrift(int pixelHoehe = 13);

class TForm : public QMainWindow {
    Q_OBJECT
public:
    // What a classic desktop draws above and below a fixed window's client area
    // (frame, caption, menu bar). A fixed window's decoration outside this band
    // is counted as StandardDekoration, so that it shows the same rows
    // everywhere; a sizeable window counts its real decoration.
    static constexpr int MinDekoration = 43;
    static constexpr int MaxDekoration = 60;
    static constexpr int StandardDekoration = 50;

    // The outer size a window keeps whatever size is set: at least what the
    // platform keeps of a sizeable window with a caption (its minimum tracking
    // size), so that it never vanishes (a window of no width is unmapped), and
    // at most its maximum tracking size: the virtual desktop with the frame
    // around it (and never more than X11's 16 bits), so that the controls are
    // laid out for the window's real size.
    static constexpr int MinAussenBreite = 136;
    static constexpr int MinAussenHoehe = 39;
    static constexpr int MaxAussenSeite = 32767;

    explicit TForm(bool festeGroesse, QWidget* parent = nullptr);

    // The area the controls are placed on, below the menu bar.
    QWidget* ClientArea() const { return client_; }

    // Outer bounds in screen pixels. At a scale factor a bound read back can
    // differ from the one applied by a pixel of rounding (frame and client are
    // rounded apart); such a reading gives the value applied, so that bounds
    // written and applied again stay the same.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    // Moves the window's outer corner, as SetLeft and SetTop do together.
    void Verschieben(int left, int top);
    // Sets the outer size, kept between the limits above: the client area gets
    // what is left after frame, caption and menu bar, and keeps it when the
    // window manager's frame arrives after the window is shown.
    void AussenGroesseSetzen(int breite, int hoehe);

    // The height that frame, caption and menu bar count for now.
    int VertikaleDekoration() const;
    int HorizontaleDekoration() const;

    // Shown again after it was hidden while maximised, the window keeps the
    // bounds it had before it was maximised, for its restore. Shown in its
    // normal state, it is first moved where its caption and menu bar are on a
    // screen, if they are not.
    void setVisible(bool visible) override;

    std::function<void()> OnShow;
    // Runs before the window closes. An error keeps the window open.
    std::function<void()> OnClose;

signals:
    // After a close has taken place.
    void Geschlossen();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int MenueHoehe() const;
    void GroesseAnwenden();

    QWidget* client_;
    bool festeGroesse_;
    QSize ziel_;         // outer size last set by the program; invalid when none
    QSize angefordert_;  // the widget size asked for to reach it

    // The outer bounds the program applied last, for the readings above.
    struct TAngewandt {
        std::optional<int> Links, Oben, Breite, Hoehe;
    };
    // A reading at most one pixel off what was applied, at a scale factor.
    bool GerundetGleich(int gelesen, int angewandt) const;
    int Abgelesen(int gelesen, const std::optional<int>& angewandt) const;
    TAngewandt angewandt_;
};
