// What a calendar grid tells screen readers of its selected date. The grid
// says only that something happened; what is announced, and how, belongs to
// the accessibility layer (ui/zugang), which installs the maker of the
// announcers when the program starts. Without a maker the grids announce
// nothing.
#pragma once

#include <memory>

class QWidget;

class TAuswahlAnsage {
public:
    virtual ~TAuswahlAnsage() = default;
    // The selected date may have changed.
    virtual void DatumGeaendert() = 0;
    // The grid has taken the keyboard focus.
    virtual void FokusErhalten() = 0;
};

// Makes the announcer of a grid while the grid is being built (its date can
// be read, its own constructor has not finished).
using TAnsageMacher = std::unique_ptr<TAuswahlAnsage> (*)(QWidget* kalender);

// Installed once, before any grid exists.
void AnsageMacherSetzen(TAnsageMacher macher);

// A grid's hold on its announcer.
class TAuswahlMelder {
public:
    explicit TAuswahlMelder(QWidget* kalender);

    void Melden() {
        if (ansage_) ansage_->DatumGeaendert();
    }
    void FokusMelden() {
        if (ansage_) ansage_->FokusErhalten();
    }

private:
    std::unique_ptr<TAuswahlAnsage> ansage_;
};
