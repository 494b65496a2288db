// A calendar of as many whole months as fit its area, with week numbers, today
// marked and a today line, and one selected date. First weekday and week
// numbering follow the user's locale.
#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "dates/datum.h"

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
    // The band behind the month titles.
    void SetTitleBackColor(const QColor& farbe);

    // Opened by the context menu event.
    QPointer<QMenu> PopupMenu;

    // Raised when a left click in the control has been completed (pressed and
    // released inside it); on a day, after the selection has moved there.
    std::function<void()> OnClick;
};
