// A calendar of as many whole months as fit its area, with week numbers, today
// marked and a today line, and one selected date. First weekday and week
// numbering follow the user's locale.
#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string_view>

#include "dates/Datum.h"
#include "dates/Wochenregel.h"
#include "ui/grids/MonatsKalenderRaster.h"
#include "ui/widgets/Ansage.h"
#include "ui/widgets/Farbwahl.h"
#include "ui/widgets/Texte.h"
#include "ui/widgets/Textvorrat.h"

class QMenu;

class TMonthCalendar : public QWidget {
    Q_OBJECT
public:
    // Starts on today's date.
    explicit TMonthCalendar(QWidget* parent);
    // The same in `schrift` from the start: its measures are taken once, for
    // that font, rather than first for the parent's.
    TMonthCalendar(QWidget* parent, const QFont& schrift);

    // The selected date, a whole day.
    TDate Date() const;
    // Selects the date (its time of day is ignored) and scrolls it into view.
    // Raises no OnClick.
    void SetDate(TDate datum);

    void SetWeekNumbers(bool an);
    bool WeekNumbers() const;
    // The band behind the month titles.
    void SetTitleBackColor(const QColor& farbe);
    // The palette's highlight colour until one is set.
    QColor TitleBackColor() const;
    // What the title bands are painted in, and their texts and arrows:
    // TitleBackColor and the highlight text, the band made deep enough for the
    // text and standing out from the calendar's ground (Hervorgehoben).
    TFlaeche Titel() const;
    QColor TitelGrund() const { return Titel().Grund; }

    // The frame that marks today: red, or a colour between red and the text
    // colour where red would not stand out from the window colour. On the
    // selected day it stands out from the selection's fill as well; where no
    // one colour does from both, an inner edge (`Innen`, else invalid) does
    // from the fill.
    struct THeuteRahmen {
        QColor Aussen;
        QColor Innen;
    };
    THeuteRahmen HeuteRahmen(bool aufAuswahl) const;
    // The frame as today's cell has it now, selected or not.
    QColor HeuteRahmenFarbe() const;

    // The locale's rule (Wochenregel()), also after a locale change, until
    // another is set.
    void SetWochenregel(const TWochenregel& regel);

    // The day marked as today and shown in the today line.
    TDate Heute() const;
    // Reads the clock again; the control does so itself at each midnight.
    void HeuteAktualisieren();
    // The line at the bottom: "Heute: " and today's date text.
    QString HeuteZeile() const;

    // Layout and content as painted: rectangles in the device pixels of the
    // last paint (or of the screen), points in the control's logical pixels.
    const TMonatsKalenderRaster& Raster() const { return raster_; }

    // The holidays it marks (day number bold, in a holiday colour) and names
    // in a tooltip: those of a choice's code; none for "" and unknown codes.
    void SetFeiertage(std::string_view code);
    std::string_view FeiertagsCode() const { return raster_.Feiertage().Code(); }
    // The holiday on a date under that choice; empty for none.
    QString Feiertag(TDate datum) const { return AusUtf8(raster_.Feiertag(datum)); }

    // Opened by the context menu event.
    QPointer<QMenu> PopupMenu;

    // A widget that lies over part of the calendar (the year window's size
    // panel). While it is shown the selected day stays out from under it: a
    // new selection, a new size and `AuswahlFreilegen` scroll the fewest
    // months that show the day beside it, where any such place is left.
    QPointer<QWidget> Ueberdeckung;
    // Called when the widget over it has been shown.
    void AuswahlFreilegen();

    // Raised when a left click in the control has been completed (pressed and
    // released inside it); on a day, after the selection has moved there.
    // Return and Space raise it too, as a click on the selected day.
    std::function<void()> OnClick;

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    TMonthCalendar(QWidget* parent, const QFont* schrift);
    // What the parts of a paint share: painter, brush, colours and fonts.
    struct TMalzeug;
    void TitelMalen(TMalzeug& z, int i) const;
    void TageMalen(TMalzeug& z, int i) const;
    void HeuteZeileMalen(TMalzeug& z) const;

    void MasseBerechnen();
    void WeckerStellen();
    void RegelAnwenden(const TWochenregel& regel);

    TMonatsKalenderRaster raster_;
    QColor titelFarbe_;  // invalid: the palette's highlight colour
    QTimer mitternacht_;
    // Set once the constructor has taken the measures; a font set before
    // that is measured there.
    bool gebaut_ = false;
    bool gedrueckt_ = false;  // the left button went down inside the control
    // A week rule was set; the locale's no longer counts.
    bool eigeneRegel_ = false;
    int radRest_ = 0;    // wheel turn short of a whole notch
    TTextvorrat texte_;  // numbers and weekday names in the control's font
    TTextvorrat fett_;   // the holidays' day numbers, bold
    TAnsageAnschluss ansage_{this};
};
