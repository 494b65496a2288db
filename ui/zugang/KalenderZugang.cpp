/*
 * Shows the main window's month grid to screen readers as a table whose cells are built on demand
 * from the calendar's raster. TKalenderZugang answers the table hooks of TTabelle (size, data per
 * cell, selected place, row names), from which the shared table code makes the cell interfaces,
 * children, hit tests and focus. TMitAuswahl reaches the selected cell through AuswahlZelle. Every
 * text comes from Ansagetexte, so a day reads here as it reads elsewhere.
 */
#include "ui/zugang/KalenderZugang.h"

#include <QAccessibleWidget>

#include "dates/Kalenderwoche.h"
#include "ui/widgets/TCalendar.h"
#include "ui/widgets/Texte.h"
#include "ui/zugang/Ansagetexte.h"
#include "ui/zugang/Tabelle.h"

namespace {

class TKalenderZugang : public QAccessibleWidget, public TTabelle, public TMitAuswahl {
public:
    explicit TKalenderZugang(TCalendar* kalender)
        : QAccessibleWidget(kalender, QAccessible::Table) {}

    TCalendar* Kalender() const { return static_cast<TCalendar*>(widget()); }

    // The hooks are const but must hand out a mutable interface, hence the const_cast.
    QAccessibleInterface* Zugang() const override { return const_cast<TKalenderZugang*>(this); }
    bool Gueltig() const override { return isValid(); }
    int Zeilen() const override { return TKalenderRaster::Zeilen; }
    int Spaltenzahl() const override { return TKalenderRaster::Spalten; }
    TZellDaten Daten(int zeile, int spalte) const override {
        const TCalendar* k = Kalender();
        const TKalenderRaster& raster = k->Raster();
        TZellDaten daten;
        daten.Rechteck = Global(k, k->ZellRechteck(spalte, zeile));
        if (zeile == 0) {
            daten.Rolle = QAccessible::ColumnHeader;
            // Counts the columns from the week's start: StartOfWeek 1 and spalte 0 give (1 + 0) %
            // 7 + 1 = 2, Monday, since 1 stands for Sunday.
            daten.Name = Tagesname((k->StartOfWeek() + spalte) % 7 + 1);
            return daten;
        }
        const int tag = raster.TagInZelle({spalte, zeile});
        if (tag == 0) return daten;  // blank: no day, no name
        daten.Tag = true;
        const TDate datum = DatumCodieren(static_cast<std::uint16_t>(raster.Year()),
                                          static_cast<std::uint16_t>(raster.Month()),
                                          static_cast<std::uint16_t>(tag));
        // Only the cell at the calendar's selected column and row is selected. It counts as
        // focused only while the calendar holds the keyboard focus, so a reader hears at most one
        // focused day.
        daten.Selektiert = spalte == k->SelektierteSpalte() && zeile == k->SelektierteZeile();
        daten.Name = daten.Selektiert ? AusgewaehlterTag(datum, k->Feiertag(datum))
                                      : LangesDatum(datum, k->Feiertag(datum));
        if (datum == HeutigesDatum()) daten.Beschreibung = Heute();
        daten.Fokussiert = daten.Selektiert && k->hasFocus();
        return daten;
    }
    bool SelektierterPlatz(int& zeile, int& spalte) const override {
        const TCalendar* k = Kalender();
        zeile = k->SelektierteZeile();
        spalte = k->SelektierteSpalte();
        // Returns false when the selected place is a blank, so the selected cell is never a cell
        // without a day.
        return k->Raster().TagInZelle({spalte, zeile}) != 0;
    }

    // The grid shows no week column; a row tells its week as the main
    // window's label does for the selected day.
    QString Zeilenname(int zeile) const override {
        const TKalenderRaster& raster = Kalender()->Raster();
        // Takes the week from the row's first cell that holds a day; a row without any day gets an
        // empty name.
        for (int spalte = 0; spalte < Spaltenzahl(); ++spalte) {
            const int tag = raster.TagInZelle({spalte, zeile});
            if (tag == 0) continue;
            return Wochenname(Kalenderwoche(DatumCodieren(
                static_cast<std::uint16_t>(raster.Year()),
                static_cast<std::uint16_t>(raster.Month()), static_cast<std::uint16_t>(tag))));
        }
        return {};
    }

    QAccessibleInterface* AuswahlZelle() const override { return SelektierteZelle(); }
    QAccessibleInterface* NamensTraeger() const override { return Zugang(); }

    QString text(QAccessible::Text t) const override {
        // With no accessible name set, the table is named by the shown month and year, taken from
        // CalendarDate.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return AusUtf8(DatumFormatieren("mmmm yyyy", Kalender()->CalendarDate()));
        }
        // The table tells the week of the selected row.
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty()) {
            return Wochenname(Kalenderwoche(Kalender()->CalendarDate()));
        }
        return QAccessibleWidget::text(t);
    }
    // There is one child per cell, header row included; Kind, KindIndex and KindBei map between
    // indexes and cells.
    int childCount() const override { return Zeilen() * Spaltenzahl(); }
    QAccessibleInterface* child(int index) const override { return Kind(index, childCount()); }
    int indexOfChild(const QAccessibleInterface* kind) const override {
        return KindIndex(kind, childCount());
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        return KindBei(x, y, childCount());
    }
    // Without the keyboard focus the table reports no focused child, in the same way that Daten
    // marks no cell as focused.
    QAccessibleInterface* focusChild() const override {
        return widget()->hasFocus() ? SelektierteZelle() : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
};

}  // namespace

QAccessibleInterface* KalenderZugang(TCalendar* kalender) { return new TKalenderZugang(kalender); }
