/*
 * Builds the phrases screen readers hear for days, weeks and months from the locale's date
 * settings, and names the day stepper's parts. The day phrases nest: TagMitWoche and
 * AusgewaehlterTag each start from the long date with its holiday and append the week, so every
 * day reads in one form whether selected or not.
 */
#include "ui/zugang/Ansagetexte.h"

#include <QToolButton>

#include "dates/Kalenderwoche.h"
#include "ui/widgets/TUpDown.h"
#include "ui/widgets/Texte.h"

QString LangesDatum(TDate datum) { return AusUtf8(DatumFormatieren("dddd, d. mmmm yyyy", datum)); }

QString LangesDatum(TDate datum, const QString& feiertag) {
    return feiertag.isEmpty() ? LangesDatum(datum)
                              : LangesDatum(datum) + QStringLiteral(", ") + feiertag;
}

QString TagMitWoche(TDate datum, const QString& feiertag) {
    return LangesDatum(datum, feiertag) + QStringLiteral(", ") + Wochenname(Kalenderwoche(datum));
}

QString AusgewaehlterTag(TDate datum, const QString& feiertag) {
    return LangesDatum(datum, feiertag) + QStringLiteral(", ausgewählt, ") +
           Wochenname(Kalenderwoche(datum));
}

QString Tagesname(int wochentag) {
    // The weekday goes into the locale's name table as an index, with no shift; at() throws
    // std::out_of_range when it lies past the table's end.
    return AusUtf8(Datumseinstellungen().LangeTagesnamen.at(static_cast<std::size_t>(wochentag)));
}

QString Wochenname(int woche) {
    return woche > 0 ? QString::number(woche) + QStringLiteral(". Woche") : QString();
}

QString Monatsname(int jahr, int monat) {
    return AusUtf8(Datumseinstellungen().LangeMonatsnamen.at(static_cast<std::size_t>(monat))) +
           QLatin1Char(' ') + QString::number(jahr);
}

QString Heute() { return QStringLiteral("heute"); }

void SchalterBenennen(TUpDown& schalter) {
    // The tooltip is copied when this runs, so a hint set or changed later does not reach the
    // stepper's accessible name.
    schalter.setAccessibleName(schalter.toolTip());
    schalter.Pfeil(TUDBtnType::btPrev)->setAccessibleName(QStringLiteral("Einen Tag zurück"));
    schalter.Pfeil(TUDBtnType::btNext)->setAccessibleName(QStringLiteral("Einen Tag vor"));
}
