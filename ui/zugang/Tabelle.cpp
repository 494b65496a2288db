/*
 * Provides a generic accessible table. TZelle objects are made on demand by ZelleBei, registered
 * with QAccessible and cached by position. Each cell asks its table for TZellDaten on every query,
 * so its role, name, rectangle and state follow the grid. Children are numbered row by row, and
 * the table deletes its cells in its destructor.
 */
#include "ui/zugang/Tabelle.h"

#include <QWidget>

#include "ui/zugang/Blatt.h"

QRect Global(const QWidget* widget, const QRect& rechteck) {
    // An empty rectangle stays empty instead of being moved to a screen point, so states that test
    // isEmpty still report the cell as invisible.
    return rechteck.isEmpty() ? QRect()
                              : QRect(widget->mapToGlobal(rechteck.topLeft()), rechteck.size());
}

namespace {

// Holds a raw pointer to its table; this works because the table deletes its cells in its own
// destructor.
class TZelle : public TBlatt, public QAccessibleTableCellInterface {
public:
    TZelle(const TTabelle* tabelle, int zeile, int spalte)
        : tabelle_(tabelle), zeile_(zeile), spalte_(spalte) {}

    TZellDaten Daten() const { return tabelle_->Daten(zeile_, spalte_); }

    // Bounds are checked again on every query because the column count changes when the
    // week-number column is switched on or off.
    bool isValid() const override {
        return tabelle_->Gueltig() && tabelle_->Enthaelt(zeile_, spalte_);
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return tabelle_->Zugang()->window(); }
    QAccessibleInterface* parent() const override { return tabelle_->Zugang(); }
    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        if (t == QAccessible::Name) return Daten().Name;
        if (t == QAccessible::Description) return Daten().Beschreibung;
        return {};
    }
    QRect rect() const override { return isValid() ? Daten().Rechteck : QRect(); }
    QAccessible::Role role() const override {
        // An invalid cell still answers with the plain Cell role.
        return isValid() ? Daten().Rolle : QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invisible = true;
            return s;
        }
        const TZellDaten daten = Daten();
        s.invisible = daten.Rechteck.isEmpty();
        s.selectable = daten.Tag;
        s.focusable = daten.Tag;
        s.selected = daten.Selektiert;
        s.focused = daten.Fokussiert;
        s.readOnly = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) {
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        return nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return isValid() && Daten().Selektiert; }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        // The header row has no column header of its own.
        if (zeile_ == 0 || !isValid()) return {};
        return {tabelle_->ZelleBei(0, spalte_)};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override {
        // Column 0 is a row header only when the table has a week-number column.
        if (!tabelle_->MitZeilenkopf() || spalte_ == 0 || zeile_ == 0 || !isValid()) return {};
        return {tabelle_->ZelleBei(zeile_, 0)};
    }
    int columnIndex() const override { return spalte_; }
    int rowIndex() const override { return zeile_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return tabelle_->Zugang(); }

private:
    const TTabelle* tabelle_;
    int zeile_;
    int spalte_;
};

}  // namespace

TTabelle::~TTabelle() {
    for (const auto& [platz, id] : zellen_) QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* TTabelle::ZelleBei(int zeile, int spalte) const {
    if (!Enthaelt(zeile, spalte)) return nullptr;
    // Keyed by place, wide enough for every table here.
    const int schluessel = zeile * 100 + spalte;
    const auto gefunden = zellen_.find(schluessel);
    if (gefunden != zellen_.end()) return QAccessible::accessibleInterface(gefunden->second);
    auto* zelle = new TZelle(this, zeile, spalte);
    zellen_[schluessel] = QAccessible::registerAccessibleInterface(zelle);
    return zelle;
}

QAccessibleInterface* TTabelle::SelektierteZelle() const {
    int zeile = 0;
    int spalte = 0;
    return SelektierterPlatz(zeile, spalte) ? ZelleBei(zeile, spalte) : nullptr;
}

QAccessibleInterface* TTabelle::Kind(int index, int anzahl) const {
    if (index < 0 || index >= anzahl) return nullptr;
    // Children are numbered row by row. With 8 columns, index 19 is row 2, column 3.
    return ZelleBei(index / Spaltenzahl(), index % Spaltenzahl());
}

int TTabelle::KindIndex(const QAccessibleInterface* kind, int anzahl) const {
    // A cell of this table knows its place; no cell needs to be made to find it.
    const QAccessibleTableCellInterface* zelle =
        kind != nullptr ? const_cast<QAccessibleInterface*>(kind)->tableCellInterface() : nullptr;
    // Non-cells and cells of another table give -1.
    if (zelle == nullptr || zelle->table() != Zugang()) return -1;
    if (!Enthaelt(zelle->rowIndex(), zelle->columnIndex())) return -1;
    const int index = zelle->rowIndex() * Spaltenzahl() + zelle->columnIndex();
    // A hidden month passes anzahl 0, so every index maps to -1.
    return index < anzahl ? index : -1;
}

QAccessibleInterface* TTabelle::KindBei(int x, int y, int anzahl) const {
    for (int i = 0; i < anzahl; ++i) {
        // The scan makes every cell it passes that does not exist yet.
        QAccessibleInterface* zelle = Kind(i, anzahl);
        if (zelle->rect().contains(x, y)) return zelle;
    }
    return nullptr;
}

QList<QAccessibleInterface*> TTabelle::selectedCells() const {
    QAccessibleInterface* zelle = SelektierteZelle();
    return zelle != nullptr ? QList<QAccessibleInterface*>{zelle} : QList<QAccessibleInterface*>{};
}

QString TTabelle::columnDescription(int column) const {
    // A column is described by its header row's name, which is the weekday or "Woche".
    return Enthaelt(0, column) ? Daten(0, column).Name : QString();
}

QString TTabelle::Zeilenname(int zeile) const {
    // A row is described by its week-number cell; without that column the description is empty.
    return MitZeilenkopf() && Enthaelt(zeile, 0) ? Daten(zeile, 0).Name : QString();
}
