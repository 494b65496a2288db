// What screen readers see of a calendar grid: a table of cells, each with a
// role, a name, its place on the screen and whether it is a day, selected and
// focused. The table asks its grid for these whenever a reader asks, so the
// cells always follow what is shown.
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QRect>
#include <map>

class QWidget;

// A rectangle of a widget's coordinates in screen coordinates; empty stays empty.
QRect Global(const QWidget* widget, const QRect& rechteck);

// What one cell is.
struct TZellDaten {
    QAccessible::Role Rolle = QAccessible::Cell;
    QString Name;
    QRect Rechteck;        // screen coordinates
    QString Beschreibung;  // "heute" on today's day
    bool Tag = false;
    bool Selektiert = false;
    bool Fokussiert = false;
};

// A table of cells. A cell's interface is made when first asked for and kept
// by its place; the table deletes them with itself.
class TTabelle : public QAccessibleTableInterface {
public:
    TTabelle() = default;
    TTabelle(const TTabelle&) = delete;
    TTabelle& operator=(const TTabelle&) = delete;
    ~TTabelle() override;

    virtual QAccessibleInterface* Zugang() const = 0;
    virtual bool Gueltig() const = 0;
    virtual int Zeilen() const = 0;
    virtual int Spaltenzahl() const = 0;
    virtual TZellDaten Daten(int zeile, int spalte) const = 0;
    // Where the selected day stands in this table; false when not here.
    virtual bool SelektierterPlatz(int& zeile, int& spalte) const = 0;
    // A week-number column gives each row a header.
    virtual bool MitZeilenkopf() const { return false; }
    // What a row is, for its description: its week.
    virtual QString Zeilenname(int zeile) const;

    QAccessibleInterface* ZelleBei(int zeile, int spalte) const;
    QAccessibleInterface* SelektierteZelle() const;

    bool Enthaelt(int zeile, int spalte) const {
        return zeile >= 0 && spalte >= 0 && zeile < Zeilen() && spalte < Spaltenzahl();
    }

    // The cells as the table's children, row by row, `anzahl` of them.
    QAccessibleInterface* Kind(int index, int anzahl) const;
    int KindIndex(const QAccessibleInterface* kind, int anzahl) const;
    QAccessibleInterface* KindBei(int x, int y, int anzahl) const;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        return ZelleBei(row, column);
    }
    int selectedCellCount() const override { return SelektierteZelle() != nullptr ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override { return Zeilenname(row); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Spaltenzahl(); }
    int rowCount() const override { return Zeilen(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int /*column*/) const override { return false; }
    bool isRowSelected(int /*row*/) const override { return false; }
    bool selectRow(int /*row*/) override { return false; }
    bool selectColumn(int /*column*/) override { return false; }
    bool unselectRow(int /*row*/) override { return false; }
    bool unselectColumn(int /*column*/) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* /*event*/) override {}

private:
    mutable std::map<int, QAccessible::Id> zellen_;
};

// A grid's interface that knows its selected day, for the announcements.
class TMitAuswahl {
public:
    virtual ~TMitAuswahl() = default;
    virtual QAccessibleInterface* AuswahlZelle() const = 0;
    // The table whose name follows the month shown.
    virtual QAccessibleInterface* NamensTraeger() const = 0;
};
