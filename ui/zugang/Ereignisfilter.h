// What of Qt's accessibility events goes out to screen readers. A reader that
// is sent more than it can speak falls behind (Orca 43 marks its queue as
// flooded, and at last says nothing at all), so only what it can use goes out:
// - nothing of a control that the window does not show (hidden, or clipped
//   away like the compact main window's fields); a new name it missed there
//   is told once the control comes into view, so that a reader's copy of it
//   stays right;
// - no focus on an object without a name;
// - a label's or a frame's new name only when a reader has read the old one
//   (no reader speaks it when it changes; one that read it keeps a copy).
#pragma once

#include <QAccessible>

// An interface whose name a reader needs told only when it has read it.
class TGelesenerName {
public:
    virtual ~TGelesenerName() = default;

    // From text(Name): a reader read it, unless it is the filter's own
    // question or the bridge's, telling a change.
    void NameGelesen() const;
    // Whether a reader read it since the last change went out; forgets it.
    bool GelesenVergessen() const {
        const bool gelesen = gelesen_;
        gelesen_ = false;
        return gelesen;
    }

private:
    mutable bool gelesen_ = false;
};

// Installs the filter as Qt's update handler, in front of `weiter` (a recorder
// in the tests; null: the desktop's bridge).
void EreignisfilterEinsetzen(QAccessible::UpdateHandler weiter = nullptr);
