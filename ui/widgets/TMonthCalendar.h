// A calendar of as many whole months as fit its area, with week numbers, today
// marked and a today line, and one selected date. First weekday and week
// numbering follow the user's locale.
#pragma once

#include <QColor>
#include <QPointer>
#include <QStaticText>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>

#include "dates/Datum.h"
#include "dates/Wochenregel.h"
#include "ui/grids/MonatsKalenderRaster.h"
#include "ui/widgets/Ansage.h"

class QMenu;

class TMonthCalendar : public QWidget {
    Q_OBJECT
public:
    // Starts on today's date.
    explicit TMonthCalendar(QWidget* parent);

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
    // What the title bands are painted in: TitleBackColor, made deep enough
    // for the highlight text where it is not.
    QColor TitelGrund() const;
    // The today frame: red, or a colour between red and the text colour where
    // red would not stand out from the window colour.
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

    // Layout and content as painted, in the control's coordinates.
    const TMonatsKalenderRaster& Raster() const { return raster_; }

    // Opened by the context menu event.
    QPointer<QMenu> PopupMenu;

    // Raised when a left click in the control has been completed (pressed and
    // released inside it); on a day, after the selection has moved there.
    // Return and Space raise it too, as a click on the selected day.
    std::function<void()> OnClick;

    QSize sizeHint() const override;

protected:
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
    void MasseBerechnen();
    void KopfVorbereiten();
    void WeckerStellen();
    void RegelAnwenden(const TWochenregel& regel);

    TMonatsKalenderRaster raster_;
    QColor titelFarbe_;  // invalid: the palette's highlight colour
    QTimer mitternacht_;
    bool gedrueckt_ = false;  // the left button went down inside the control
    // A week rule was set; the locale's no longer counts.
    bool eigeneRegel_ = false;
    int radRest_ = 0;  // wheel turn short of a whole notch
    // The numbers 1..53 laid out once for the font in use, with their widths:
    // laying out text anew for every cell would cost most of a repaint.
    std::array<QStaticText, 54> zahlen_;
    std::array<int, 54> zahlenBreite_{};
    // The short weekday names by weekday number (1 = Sunday); a width below 0
    // means not yet laid out.
    std::array<QStaticText, 8> kopf_;
    std::array<int, 8> kopfBreite_{};
    TAuswahlMelder melder_{this};
};
