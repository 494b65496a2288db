// The month grid: 7 x 7 cells, a header row of short weekday names and six week
// rows, one selected day. The arithmetic lives in TKalenderRaster.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string_view>

#include "dates/Datum.h"
#include "ui/grids/KalenderRaster.h"
#include "ui/widgets/Ansage.h"
#include "ui/widgets/Textvorrat.h"

class QMenu;

class TCalendar : public QWidget {
    Q_OBJECT
public:
    // Starts on today's date.
    explicit TCalendar(QWidget* parent);

    TDate CalendarDate() const;
    int Year() const;
    int Month() const;
    int Day() const;
    // Each may be ignored, may throw EConvertError (the date then stays), or
    // changes the date and raises OnChange.
    void SetYear(int value);
    void SetMonth(int value);
    void SetDay(int value);
    // One month back or forward, the day clamped to the new month's length.
    void PrevMonth();
    void NextMonth();

    int StartOfWeek() const;  // 0 = Sunday .. 6 = Saturday
    void SetStartOfWeek(int start);
    bool UseCurrentDate = false;
    bool ReadOnly = false;
    // Logical pixels; painted as whole device pixels, the same for every line.
    int GridLineWidth() const { return TKalenderRaster::GridLineWidth; }

    // The holidays it marks (day number bold, in a holiday colour) and names
    // in a tooltip: those of a choice's code; none for "" and unknown codes.
    void SetFeiertage(std::string_view code);
    std::string_view FeiertagsCode() const { return raster_.Feiertage().Code(); }
    // The holiday on a date under that choice; empty for none.
    QString Feiertag(TDate datum) const;

    // Opened by the right mouse button.
    QPointer<QMenu> PopupMenu;

    // Raised after the new date is stored and the selection has moved.
    std::function<void()> OnChange;

    // Where a cell is drawn, in logical pixels (its device pixels, rounded),
    // and what it shows (column 0..6, row 0..6, row 0 the header), and which
    // cell is selected.
    QRect ZellRechteck(int spalte, int zeile) const;
    // The geometry as last laid out or painted, in device pixels.
    const TKalenderRaster& Raster() const { return raster_; }
    QString ZellText(int spalte, int zeile) const;
    int SelektierteSpalte() const;
    int SelektierteZeile() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    using TZelle = TKalenderRaster::TZelle;

    // The cell under a point; false outside every cell.
    bool ZelleBei(QPointF punkt, TZelle& zelle) const;
    // Moves the selection to a day cell that is not blank; false when refused.
    bool Auswaehlen(TZelle zelle);
    // Sets Day from the selected cell, as a mouse release does.
    void TagAusAuswahl();
    // After the date has changed: selection to the date's cell, repaint, OnChange.
    void Geaendert();
    // Lays the cells out for the widget's size at a device pixel ratio.
    void GroessenBerechnen(double pixelVerhaeltnis);
    // The day numbers' fonts: the widget's, and bold for the holidays.
    void SchriftenSetzen();

    TKalenderRaster raster_;
    // The selected cell. It leaves the date's cell only while the left button
    // drags; release, keys and wheel set Day from it at once.
    TZelle auswahl_;
    bool ziehen_ = false;  // left button held since a press on a week row
    int radRest_ = 0;      // wheel rotation not yet a whole notch
    TTextvorrat texte_;    // day numbers and weekday names in the grid's font
    TTextvorrat fett_;     // the holidays' day numbers, bold
    TAnsageAnschluss ansage_{this};
};
