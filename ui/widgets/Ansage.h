// What a calendar grid tells screen readers of its selected date, and the
// whole way from a grid's change to what is heard:
//   1. the grid (TCalendar, TMonthCalendar) says through its TAnsageAnschluss
//      that its date changed or that it took the focus, nothing more;
//   2. its announcer (TAnsager), made by the TAnsagerWerk that the
//      accessibility layer installs on the application (ui/zugang/Ansager.cpp),
//      gathers what one action changes and waits for the next pass of the
//      event loop (TNaechsterDurchgang, ui/zugang/Blatt.h);
//   3. then it moves the reader's focus to the selected cell when the grid
//      has the focus, or hands the long date (ui/zugang/Ansagetexte.h) to
//      Ansagen (ui/zugang/Ansagen.h), heard wherever the focus is.
// Without an installed maker the grids announce nothing.
#pragma once

#include <QObject>
#include <memory>

class QWidget;

// A grid's announcer.
class TAnsager {
public:
    virtual ~TAnsager() = default;
    // The selected date may have changed.
    virtual void DatumGeaendert() = 0;
    // The grid has taken the keyboard focus.
    virtual void FokusErhalten() = 0;
};

// Makes the grids' announcers. Installed as a child of the application
// object, before any grid exists; the grids ask the application for it.
class TAnsagerWerk : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The announcer of a grid while the grid is being built (its date can be
    // read, its own constructor has not finished); null for other widgets.
    virtual std::unique_ptr<TAnsager> AnsagerFuer(QWidget* kalender) = 0;

    // The maker installed on the application, if any.
    static TAnsagerWerk* Installiertes();
};

// A grid's hold on its announcer.
class TAnsageAnschluss {
public:
    explicit TAnsageAnschluss(QWidget* kalender);

    void DatumGeaendert() {
        if (ansager_) ansager_->DatumGeaendert();
    }
    void FokusErhalten() {
        if (ansager_) ansager_->FokusErhalten();
    }

private:
    std::unique_ptr<TAnsager> ansager_;
};
