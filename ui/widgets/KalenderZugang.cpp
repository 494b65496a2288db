/*
 * Builds what screen readers see of the month grid and the year calendar, and sends the events
 * that announce a changed selected day. A shared table base creates cell interfaces on first
 * request and registers them with QAccessible. It asks the concrete table for each cell's name,
 * role, screen rectangle and states on every query, so nothing goes stale when the grid changes.
 * The month grid's widget interface is itself the table, while the year calendar's interface is a
 * grouping of two arrow buttons, one table per shown month and the today line. TAuswahlMelder
 * queues one announcement per event-loop turn and finds the selected cell through TMitAuswahl.
 */
#include "ui/widgets/KalenderZugang.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <map>

#include "ui/widgets/Geraetepixel.h"
#include "ui/widgets/TCalendar.h"
#include "ui/widgets/TMonthCalendar.h"
#include "ui/widgets/Texte.h"

namespace {

// A day as a reader says it: the long date in the locale's names.
QString LangesDatum(TDate datum) { return AusUtf8(DatumFormatieren("dddd, d. mmmm yyyy", datum)); }

QString Tagesname(int wochentag) {  // 1 = Sunday
    return AusUtf8(Datumseinstellungen().LangeTagesnamen.at(static_cast<std::size_t>(wochentag)));
}

// A week of 0 or less has no number, so its row header stays unnamed; week 17 gives "17. Woche".
QString Wochenname(int woche) {
    return woche > 0 ? QString::number(woche) + QStringLiteral(". Woche") : QString();
}

// Accessibility rectangles are in screen coordinates. An empty rectangle stays an empty QRect, so
// its cell reads as invisible.
QRect Global(const QWidget* w, const QRect& r) {
    return r.isEmpty() ? QRect() : QRect(w->mapToGlobal(r.topLeft()), r.size());
}

// A rectangle of the year calendar's model (device pixels) in the widget's
// logical pixels.
QRect Logisch(const TMonatsKalenderRaster& r, const TRechteck& geraet) {
    return AlsQRect(r.Mass().Logisch(geraet));
}

// What one cell is, computed when asked, so that it follows the grid.
struct TZellDaten {
    // Stays Cell unless a table sets ColumnHeader or RowHeader. Blank day cells keep Cell with an
    // empty name.
    QAccessible::Role Rolle = QAccessible::Cell;
    QString Name;
    QRect Rechteck;  // screen coordinates
    // True only for cells that show a day; state() makes exactly these selectable and focusable.
    bool Tag = false;
    bool Selektiert = false;
    // Set only together with Selektiert, and only while the widget holds keyboard focus.
    bool Fokussiert = false;
};

// A table of cells. Cells are made when first asked for and kept by position;
// the table deletes them with itself.
class TTabelle : public QAccessibleTableInterface {
public:
    TTabelle() = default;
    TTabelle(const TTabelle&) = delete;
    TTabelle& operator=(const TTabelle&) = delete;
    // Every TZelle holds a raw pointer back to this table. deleteAccessibleInterface therefore
    // removes each registered cell from QAccessible's cache and deletes it here.
    ~TTabelle() override {
        for (const auto& [platz, id] : zellen_) QAccessible::deleteAccessibleInterface(id);
    }

    // The interface that stands for the table itself: the parent and table() of every cell.
    virtual QAccessibleInterface* Zugang() const = 0;
    // Cells report themselves invalid while this is false.
    virtual bool Gueltig() const = 0;
    virtual int Zeilen() const = 0;
    virtual int Spaltenzahl() const = 0;
    // Computed afresh on each call; a TZelle stores only its row and column.
    virtual TZellDaten Daten(int zeile, int spalte) const = 0;
    // A week-number column gives each row a header.
    virtual bool MitZeilenkopf() const { return false; }

    QAccessibleInterface* ZelleBei(int zeile, int spalte) const;

    int Index(int zeile, int spalte) const { return zeile * Spaltenzahl() + spalte; }
    // Sizes are asked each time, because a month table's column count changes with its week-number
    // column.
    bool Enthaelt(int zeile, int spalte) const {
        return zeile >= 0 && spalte >= 0 && zeile < Zeilen() && spalte < Spaltenzahl();
    }

    // The cells as the table's children, row by row, `anzahl` of them.
    QAccessibleInterface* Kind(int index, int anzahl) const {
        // Children map row-major to cells: index 9 in a 7-column table is row 1, column 2.
        if (index < 0 || index >= anzahl) return nullptr;
        return ZelleBei(index / Spaltenzahl(), index % Spaltenzahl());
    }
    // A linear search that works because ZelleBei hands back the same registered interface for a
    // position on every call.
    int KindIndex(const QAccessibleInterface* kind, int anzahl) const {
        for (int i = 0; i < anzahl; ++i) {
            if (Kind(i, anzahl) == kind) return i;
        }
        return -1;
    }
    // Returns the first cell whose rectangle holds the point. Both are screen coordinates, since
    // Daten stores Rechteck globally.
    QAccessibleInterface* KindBei(int x, int y, int anzahl) const {
        for (int i = 0; i < anzahl; ++i) {
            QAccessibleInterface* zelle = Kind(i, anzahl);
            if (zelle->rect().contains(x, y)) return zelle;
        }
        return nullptr;
    }

    // Scans row-major and stops at the first selected cell, so at most one cell counts as
    // selected. Each check rebuilds that cell's Daten.
    QAccessibleInterface* SelektierteZelle() const {
        for (int z = 0; z < Zeilen(); ++z) {
            for (int s = 0; s < Spaltenzahl(); ++s) {
                if (Daten(z, s).Selektiert) return ZelleBei(z, s);
            }
        }
        return nullptr;
    }

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        return ZelleBei(row, column);
    }
    // Selection is single: one cell or none.
    int selectedCellCount() const override { return SelektierteZelle() != nullptr ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override {
        QAccessibleInterface* zelle = SelektierteZelle();
        return zelle != nullptr ? QList<QAccessibleInterface*>{zelle}
                                : QList<QAccessibleInterface*>{};
    }
    // The header row's cell names the column: a weekday name, or "Woche" over a month table's week
    // column.
    QString columnDescription(int column) const override {
        return Enthaelt(0, column) ? Daten(0, column).Name : QString();
    }
    // Only tables with a week-number column have row headers, and a row's first cell names it.
    QString rowDescription(int row) const override {
        return MitZeilenkopf() && Enthaelt(row, 0) ? Daten(row, 0).Name : QString();
    }
    // Whole rows and columns are never selected, and nothing can be selected through this
    // interface. All these calls report nothing or false.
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
    // Cells are computed on every query, so model changes need no handling.
    void modelChange(QAccessibleTableModelChangeEvent* /*event*/) override {}

private:
    // Registered cell ids keyed by zeile * 100 + spalte. ZelleBei fills it on demand, and only the
    // destructor empties it.
    mutable std::map<int, QAccessible::Id> zellen_;
};

// One table cell as an accessible interface with no QObject. It keeps only its position and asks
// its table for everything else, so it shows whatever the grid now has there.
class TZelle : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TZelle(const TTabelle* tabelle, int zeile, int spalte)
        : tabelle_(tabelle), zeile_(zeile), spalte_(spalte) {}

    TZellDaten Daten() const { return tabelle_->Daten(zeile_, spalte_); }

    // Turns invalid with its table, or when its position falls outside a table that shrank, such
    // as a month table losing its week column.
    bool isValid() const override {
        return tabelle_->Gueltig() && tabelle_->Enthaelt(zeile_, spalte_);
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return tabelle_->Zugang()->window(); }
    QAccessibleInterface* parent() const override { return tabelle_->Zugang(); }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        // Only the Name text is given; every other text is empty.
        if (!isValid()) return {};
        return t == QAccessible::Name ? Daten().Name : QString();
    }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
    QRect rect() const override { return isValid() ? Daten().Rechteck : QRect(); }
    QAccessible::Role role() const override {
        return isValid() ? Daten().Rolle : QAccessible::Cell;
    }
    // An invalid cell reports only invisible. A valid cell is read-only, and only day cells can be
    // selected or focused.
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invisible = true;
            return s;
        }
        const TZellDaten daten = Daten();
        // A cell with no rectangle on screen reads as invisible.
        s.invisible = daten.Rechteck.isEmpty();
        s.selectable = daten.Tag;
        s.focusable = daten.Tag;
        s.selected = daten.Selektiert;
        s.focused = daten.Fokussiert;
        s.readOnly = true;
        return s;
    }
    // Only the table-cell interface is offered; every other type yields null.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) {
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        return nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return isValid() && Daten().Selektiert; }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        // Row 0 holds the headers, so header cells have no column header. The cells in other rows
        // point at row 0 of their column.
        if (zeile_ == 0 || !isValid()) return {};
        return {tabelle_->ZelleBei(0, spalte_)};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override {
        // Column 0 is the week column when MitZeilenkopf holds, so that column and the header row
        // get no row header.
        if (!tabelle_->MitZeilenkopf() || spalte_ == 0 || zeile_ == 0 || !isValid()) return {};
        return {tabelle_->ZelleBei(zeile_, 0)};
    }
    int columnIndex() const override { return spalte_; }
    int rowIndex() const override { return zeile_; }
    // No cell spans more than one row or column.
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return tabelle_->Zugang(); }

private:
    const TTabelle* tabelle_;
    int zeile_;
    int spalte_;
};

// Gives the same registered interface for a position on every call, creating and registering it
// the first time. Positions out of range give null.
QAccessibleInterface* TTabelle::ZelleBei(int zeile, int spalte) const {
    if (!Enthaelt(zeile, spalte)) return nullptr;
    // Keyed by place, wide enough for every table here.
    const int schluessel = zeile * 100 + spalte;
    const auto gefunden = zellen_.find(schluessel);
    // Looks the id up in QAccessible's registry.
    if (gefunden != zellen_.end()) return QAccessible::accessibleInterface(gefunden->second);
    // Created from a const method, which is why zellen_ is mutable; the new cell points back at
    // this table.
    auto* zelle = new TZelle(this, zeile, spalte);
    zellen_[schluessel] = QAccessible::registerAccessibleInterface(zelle);
    return zelle;
}

// A readable part of the year calendar that is no table: the month arrows
// and the today line.
class TTeil : public QAccessibleInterface {
public:
    // name and rechteck are called on each query, so the text and position follow the calendar
    // without any update.
    TTeil(QAccessibleInterface* eltern, QAccessible::Role rolle, std::function<QString()> name,
          std::function<QRect()> rechteck)
        : eltern_(eltern), rolle_(rolle), name_(std::move(name)), rechteck_(std::move(rechteck)) {}

    // Valid exactly as long as the year calendar's interface is.
    bool isValid() const override { return eltern_->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return eltern_->window(); }
    QAccessibleInterface* parent() const override { return eltern_; }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? name_() : QString();
    }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
    QRect rect() const override { return isValid() ? rechteck_() : QRect(); }
    QAccessible::Role role() const override { return rolle_; }
    QAccessible::State state() const override {
        QAccessible::State s;
        // Invisible whenever its rectangle is empty, which includes while it is invalid.
        s.invisible = rect().isEmpty();
        return s;
    }

private:
    QAccessibleInterface* eltern_;
    QAccessible::Role rolle_;
    std::function<QString()> name_;
    std::function<QRect()> rechteck_;
};

// The cell an interface of ours has selected, for the announcement.
class TMitAuswahl {
public:
    virtual ~TMitAuswahl() = default;
    // The interface of the selected day's cell, or null when no such cell is shown.
    virtual QAccessibleInterface* AuswahlZelle() const = 0;
    // The name the table gives itself, which follows the month shown.
    virtual QAccessibleInterface* NamensTraeger() const = 0;
};

// The month grid: the widget is the table, 7 columns by a header row and six
// week rows.
class TKalenderZugang : public QAccessibleWidget, public TTabelle, public TMitAuswahl {
public:
    // Registered with the role Table, so the widget's own interface is the table.
    explicit TKalenderZugang(TCalendar* kalender)
        : QAccessibleWidget(kalender, QAccessible::Table) {}

    TCalendar* Kalender() const { return static_cast<TCalendar*>(widget()); }

    // The widget interface itself is the parent that every cell reports.
    QAccessibleInterface* Zugang() const override { return const_cast<TKalenderZugang*>(this); }
    bool Gueltig() const override { return isValid(); }
    int Zeilen() const override { return TKalenderRaster::Zeilen; }
    int Spaltenzahl() const override { return TKalenderRaster::Spalten; }
    TZellDaten Daten(int zeile, int spalte) const override {
        const TCalendar* k = Kalender();
        TZellDaten daten;
        // Every cell, whether header or blank, gets its screen rectangle first.
        daten.Rechteck = Global(k, k->ZellRechteck(spalte, zeile));
        if (zeile == 0) {
            daten.Rolle = QAccessible::ColumnHeader;
            // The weekday shifts with StartOfWeek. With StartOfWeek 1, column 0 gets (1 + 0) % 7 +
            // 1 = 2 and column 6 wraps to (1 + 6) % 7 + 1 = 1.
            daten.Name = Tagesname((k->StartOfWeek() + spalte) % 7 + 1);
            return daten;
        }
        // The day is read back from the cell's text. Text that is no number gives 0 from toInt,
        // and the cell then counts as blank.
        const int tag = k->ZellText(spalte, zeile).toInt();
        if (tag == 0) return daten;  // blank: no day, no name
        daten.Tag = true;
        // The cell's day is dated in the year and month the grid shows.
        daten.Name = LangesDatum(DatumCodieren(static_cast<std::uint16_t>(k->Year()),
                                               static_cast<std::uint16_t>(k->Month()),
                                               static_cast<std::uint16_t>(tag)));
        // Follows the widget's selected cell, which TCalendar moves while the mouse drags before
        // it sets the day.
        daten.Selektiert = spalte == k->SelektierteSpalte() && zeile == k->SelektierteZeile();
        daten.Fokussiert = daten.Selektiert && k->hasFocus();
        return daten;
    }

    QAccessibleInterface* AuswahlZelle() const override { return SelektierteZelle(); }
    // The table's name is the shown month, so this interface is the one whose name changes.
    QAccessibleInterface* NamensTraeger() const override { return Zugang(); }

    // Without an explicit accessible name, the table is named by the month and year of the
    // calendar date.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return AusUtf8(DatumFormatieren("mmmm yyyy", Kalender()->CalendarDate()));
        }
        return QAccessibleWidget::text(t);
    }
    // One child per cell, header row included, in row-major order.
    int childCount() const override { return Zeilen() * Spaltenzahl(); }
    QAccessibleInterface* child(int index) const override { return Kind(index, childCount()); }
    int indexOfChild(const QAccessibleInterface* kind) const override {
        return KindIndex(kind, childCount());
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        return KindBei(x, y, childCount());
    }
    // The selected cell holds the focus only while the widget has it.
    QAccessibleInterface* focusChild() const override {
        return widget()->hasFocus() ? SelektierteZelle() : nullptr;
    }
    // Offers the table interface on top of what QAccessibleWidget provides.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
};

// One shown month of the year calendar as a table: the header row of
// weekday names over the week rows, the week-number column first when shown.
// Kept by the month (year * 12 + month - 1), so it stays the same table while
// the months scroll, and is invalid while its month is out of view.
class TMonatsTabelle : public QAccessibleInterface, public TTabelle {
public:
    // eltern is the year calendar's interface. monat is the key year * 12 + month - 1, fixed for
    // the table's whole life.
    TMonatsTabelle(QAccessibleInterface* eltern, const TMonthCalendar* kalender, int monat)
        : eltern_(eltern), kalender_(kalender), monat_(monat) {}

    // The month's place among the shown ones; -1 when it is out of view.
    int Platz() const {
        // The calendar is held through a QPointer, so a deleted widget makes the table invalid
        // instead of leaving it dangling.
        if (kalender_ == nullptr) return -1;
        const TMonatsKalenderRaster& r = kalender_->Raster();
        const TMonatsKalenderRaster::TMonat erster = r.ErsterMonat();
        // If the first shown month is year 10, month 3, its key is 10 * 12 + 2 = 122. A table for
        // month 5 of that year (key 124) is then at place 2, valid while at least three months are
        // shown.
        const int platz = monat_ - (erster.Jahr * 12 + erster.Monat - 1);
        return platz >= 0 && platz < r.Anzahl() ? platz : -1;
    }

    QAccessibleInterface* Zugang() const override { return const_cast<TMonatsTabelle*>(this); }
    bool Gueltig() const override { return isValid(); }
    // The week column comes and goes with the calendar's setting, and the column count and cell
    // positions shift with it.
    bool MitZeilenkopf() const override { return kalender_->WeekNumbers(); }
    // One header row over the week rows.
    int Zeilen() const override { return 1 + TMonatsKalenderRaster::Wochenzeilen; }
    int Spaltenzahl() const override {
        return TMonatsKalenderRaster::Tagesspalten + (MitZeilenkopf() ? 1 : 0);
    }
    TZellDaten Daten(int zeile, int spalte) const override {
        TZellDaten daten;
        // Out of view, a cell has no name and no rectangle.
        const int i = Platz();
        if (i < 0) return daten;
        const TMonatsKalenderRaster& r = kalender_->Raster();
        // With week numbers, column 0 is the week column and day columns start at 1, so
        // tagesspalte -1 marks the week column.
        const int tagesspalte = spalte - (MitZeilenkopf() ? 1 : 0);
        if (zeile == 0) {
            daten.Rolle = QAccessible::ColumnHeader;
            if (tagesspalte < 0) {
                daten.Name = QStringLiteral("Woche");
                // The week column's header has no rectangle of its own. It takes its left edge and
                // width from the week column, and its top and height from the header row.
                const QRect kopf = Logisch(r, r.KopfRechteck(i, 0));
                const QRect woche = Logisch(r, r.WochenRechteck(i, 0));
                daten.Rechteck = Global(
                    kalender_, QRect(woche.left(), kopf.top(), woche.width(), kopf.height()));
            } else {
                // Weekday names follow the grid's own column order.
                daten.Name = Tagesname(r.WochentagInSpalte(tagesspalte));
                daten.Rechteck = Global(kalender_, Logisch(r, r.KopfRechteck(i, tagesspalte)));
            }
            return daten;
        }
        if (tagesspalte < 0) {
            daten.Rolle = QAccessible::RowHeader;
            // Grid week rows count from 0 below the header row, hence zeile - 1.
            daten.Name = Wochenname(r.Woche(i, zeile - 1));
            daten.Rechteck = Global(kalender_, Logisch(r, r.WochenRechteck(i, zeile - 1)));
            return daten;
        }
        const TMonatsKalenderRaster::TTagZelle z = r.Zelle(i, zeile - 1, tagesspalte);
        if (!z.Belegt) return daten;  // blank: no day, no name
        daten.Tag = true;
        daten.Name = LangesDatum(z.Datum);
        daten.Rechteck = Global(kalender_, Logisch(r, r.ZellRechteck(i, zeile - 1, tagesspalte)));
        // A cell counts as selected only if it is not grey and holds the grid's selected date.
        daten.Selektiert = !z.Grau && z.Datum == r.Auswahl();
        daten.Fokussiert = daten.Selektiert && kalender_->hasFocus();
        return daten;
    }

    // The cell that shows the date as a day of this month.
    QAccessibleInterface* ZelleVon(TDate datum) const {
        int i = 0;
        int zeile = 0;
        int spalte = 0;
        // Null when the grid places the date in another shown month or nowhere. Grid rows and
        // columns are then offset by the header row and the week column.
        if (!kalender_->Raster().ZelleVon(datum, i, zeile, spalte) || i != Platz()) return nullptr;
        return ZelleBei(zeile + 1, spalte + (MitZeilenkopf() ? 1 : 0));
    }

    // Valid only while the year calendar's interface is valid and this month is in view.
    bool isValid() const override { return eltern_->isValid() && Platz() >= 0; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return eltern_->window(); }
    QAccessibleInterface* parent() const override { return eltern_; }
    // No children while the month is out of view.
    int childCount() const override { return isValid() ? Zeilen() * Spaltenzahl() : 0; }
    QAccessibleInterface* child(int index) const override { return Kind(index, childCount()); }
    int indexOfChild(const QAccessibleInterface* kind) const override {
        return KindIndex(kind, childCount());
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        return KindBei(x, y, childCount());
    }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid()) return {};
        // The name is the long month name from the date settings, indexed by the grid's month
        // number, then a space and the year.
        const TMonatsKalenderRaster::TMonat m = kalender_->Raster().Monat(Platz());
        return AusUtf8(
                   Datumseinstellungen().LangeMonatsnamen.at(static_cast<std::size_t>(m.Monat))) +
               QLatin1Char(' ') + QString::number(m.Jahr);
    }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
    // The whole month block on screen, or empty while invalid.
    QRect rect() const override {
        return isValid() ? Global(kalender_, Logisch(kalender_->Raster(),
                                                     kalender_->Raster().MonatsRechteck(Platz())))
                         : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    // Invisible while the month is out of view, and read-only always.
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !isValid();
        s.readOnly = true;
        return s;
    }
    // Only the table interface is offered.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return nullptr;
    }

private:
    QAccessibleInterface* eltern_;
    // The QPointer turns null when the calendar widget is deleted.
    QPointer<const TMonthCalendar> kalender_;
    int monat_;
};

// The year calendar: the two month arrows, one table per shown month and the
// today line.
class TMonatsKalenderZugang : public QAccessibleWidget, public TMitAuswahl {
public:
    // The three fixed parts are registered once here. Their lambdas recompute the name and
    // rectangle on each query.
    explicit TMonatsKalenderZugang(TMonthCalendar* kalender)
        : QAccessibleWidget(kalender, QAccessible::Grouping) {
        // Makes the rectangle function for one arrow; vor set to true picks the forward arrow.
        const auto pfeil = [this](bool vor) {
            return [this, vor] {
                return Global(widget(), Logisch(Kalender()->Raster(),
                                                Kalender()->Raster().PfeilRechteck(vor)));
            };
        };
        // teile_ holds the back arrow at 0, the forward arrow at 1 and the today line at 2, and
        // child() relies on this order.
        teile_[0] = Teil(
            QAccessible::Button, [] { return QStringLiteral("Monate zurück"); }, pfeil(false));
        teile_[1] = Teil(
            QAccessible::Button, [] { return QStringLiteral("Monate vor"); }, pfeil(true));
        // The today line's text is fetched from the calendar on each query.
        teile_[2] = Teil(
            QAccessible::StaticText, [this] { return Kalender()->HeuteZeile(); },
            [this] {
                return Global(widget(),
                              Logisch(Kalender()->Raster(), Kalender()->Raster().HeuteRechteck()));
            });
    }
    // The parts and every month table made hold a raw pointer to this interface, so all of them
    // are unregistered and deleted here.
    ~TMonatsKalenderZugang() override {
        for (QAccessible::Id id : teile_) QAccessible::deleteAccessibleInterface(id);
        for (const auto& [monat, id] : monate_) QAccessible::deleteAccessibleInterface(id);
    }
    TMonatsKalenderZugang(const TMonatsKalenderZugang&) = delete;
    TMonatsKalenderZugang& operator=(const TMonatsKalenderZugang&) = delete;

    TMonthCalendar* Kalender() const { return static_cast<TMonthCalendar*>(widget()); }

    // The first shown month as year * 12 + month - 1, the same key that monate_ uses.
    int ErsterMonat() const {
        const TMonatsKalenderRaster::TMonat m = Kalender()->Raster().ErsterMonat();
        return m.Jahr * 12 + m.Monat - 1;
    }

    // One table per month key, made and registered on first use. It is kept after its month
    // scrolls out of view, so a month shown again gets back the same interface.
    TMonatsTabelle* Tabelle(int monat) const {
        const auto gefunden = monate_.find(monat);
        if (gefunden != monate_.end()) {
            // Only TMonatsTabelle ids go into monate_, so this cast holds.
            return static_cast<TMonatsTabelle*>(QAccessible::accessibleInterface(gefunden->second));
        }
        auto* tabelle =
            new TMonatsTabelle(const_cast<TMonatsKalenderZugang*>(this), Kalender(), monat);
        monate_[monat] = QAccessible::registerAccessibleInterface(tabelle);
        return tabelle;
    }

    // Finds which shown month holds the selected date, then asks that month's table for the cell.
    // Returns null when the date is not shown.
    QAccessibleInterface* AuswahlZelle() const override {
        int i = 0;
        int zeile = 0;
        int spalte = 0;
        const TDate auswahl = Kalender()->Date();
        if (!Kalender()->Raster().ZelleVon(auswahl, i, zeile, spalte)) return nullptr;
        // i is the date's place among the shown months, so ErsterMonat() + i is its month key.
        return Tabelle(ErsterMonat() + i)->ZelleVon(auswahl);
    }
    // The name that changes belongs to the month table holding the selection. It is null when no
    // cell is selected.
    QAccessibleInterface* NamensTraeger() const override {
        QAccessibleInterface* zelle = AuswahlZelle();
        return zelle != nullptr ? zelle->parent() : nullptr;
    }

    QString text(QAccessible::Text t) const override {
        // A fixed name, unless the widget was given its own.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return QStringLiteral("Jahreskalender");
        }
        return QAccessibleWidget::text(t);
    }
    // The arrows, the months in their order, the today line.
    int childCount() const override { return 3 + Kalender()->Raster().Anzahl(); }
    // Arrows sit at 0 and 1, month tables start at 2, and the today line comes last. With 3 months
    // shown, indexes 2 to 4 are tables and 5 is the today line.
    QAccessibleInterface* child(int index) const override {
        const int anzahl = Kalender()->Raster().Anzahl();
        if (index < 0 || index >= childCount()) return nullptr;
        if (index < 2) return QAccessible::accessibleInterface(teile_[index]);
        if (index < 2 + anzahl) return Tabelle(ErsterMonat() + index - 2);
        return QAccessible::accessibleInterface(teile_[2]);
    }
    // A linear search that works because child() hands back the same interfaces each time.
    int indexOfChild(const QAccessibleInterface* kind) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (child(i) == kind) return i;
        }
        return -1;
    }
    // Returns the first child whose screen rectangle holds the point; over a month this is the
    // table, not a cell.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* teil = child(i);
            if (teil->rect().contains(x, y)) return teil;
        }
        return nullptr;
    }
    // Focus goes to the selected day's cell inside its month table.
    QAccessibleInterface* focusChild() const override {
        return widget()->hasFocus() ? AuswahlZelle() : nullptr;
    }

private:
    // Registers a part and returns its id, which the destructor later deletes.
    QAccessible::Id Teil(QAccessible::Role rolle, std::function<QString()> name,
                         std::function<QRect()> rechteck) {
        return QAccessible::registerAccessibleInterface(
            new TTeil(this, rolle, std::move(name), std::move(rechteck)));
    }

    // Ids of the back arrow, the forward arrow and the today line, in that order.
    std::array<QAccessible::Id, 3> teile_{};
    // Month table ids by month key. It is mutable because Tabelle creates tables from const
    // methods.
    mutable std::map<int, QAccessible::Id> monate_;
};

}  // namespace

// QAccessible caches and deletes interfaces that a factory returns.
QAccessibleInterface* KalenderZugang(TCalendar* kalender) { return new TKalenderZugang(kalender); }

QAccessibleInterface* MonatsKalenderZugang(TMonthCalendar* kalender) {
    return new TMonatsKalenderZugang(kalender);
}

// The announced date starts as the current one, so nothing is announced until the date changes or
// focus arrives.
TAuswahlMelder::TAuswahlMelder(QWidget* kalender, std::function<TDate()> datum)
    : kalender_(kalender), datum_(std::move(datum)), gemeldet_(datum_()) {}

// Only schedules; Ankuendigen does the comparison with the last announced date.
void TAuswahlMelder::Melden() { Planen(); }

// Makes the next announcement send Focus even when the date is unchanged.
void TAuswahlMelder::FokusMelden() {
    fokus_ = true;
    Planen();
}

void TAuswahlMelder::Planen() {
    // At most one call is queued at a time. Calls made before it runs only add to fokus_.
    if (geplant_) return;
    geplant_ = true;
    // Dropped with the grid when it goes first.
    QMetaObject::invokeMethod(
        kalender_, [this] { Ankuendigen(); }, Qt::QueuedConnection);
}

void TAuswahlMelder::Ankuendigen() {
    // Cleared first, so a change during the announcement schedules a new one.
    geplant_ = false;
    const TDate datum = datum_();
    const bool neu = datum != gemeldet_;
    // A new date also counts as focus, so the reader's focus moves to the new cell.
    const bool fokus = fokus_ || neu;
    fokus_ = false;
    if (!fokus) return;
    // queryAccessibleInterface gives the interface made for the widget. dynamic_cast yields null
    // for anything that is not one of the two grid interfaces.
    auto* zugang = dynamic_cast<TMitAuswahl*>(QAccessible::queryAccessibleInterface(kalender_));
    QAccessibleInterface* zelle = zugang != nullptr ? zugang->AuswahlZelle() : nullptr;
    // With no selected cell shown, the date is still taken as announced, so it is not announced
    // later.
    if (zelle == nullptr) {
        gemeldet_ = datum;
        return;
    }
    // Index 0 holds the last announced date and index 1 the current one; only the year and month
    // are compared.
    std::uint16_t jahr[2] = {};
    std::uint16_t monat[2] = {};
    std::uint16_t tag = 0;
    DatumDecodieren(gemeldet_, jahr[0], monat[0], tag);
    DatumDecodieren(datum, jahr[1], monat[1], tag);
    // A month change renames the table first, so the new month is heard before the focus event.
    if (jahr[0] != jahr[1] || monat[0] != monat[1]) {
        // The table's name follows the month.
        if (QAccessibleInterface* traeger = zugang->NamensTraeger()) {
            QAccessibleEvent name(traeger, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&name);
        }
    }
    // Focus is sent only while the widget holds keyboard focus. A date changed from elsewhere
    // sends only Selection.
    if (fokus && kalender_->hasFocus()) {
        QAccessibleEvent ereignis(zelle, QAccessible::Focus);
        QAccessible::updateAccessibility(&ereignis);
    }
    // Selection is sent only when the date changed, not for a mere focus gain.
    if (neu) {
        QAccessibleEvent auswahl(zelle, QAccessible::Selection);
        QAccessible::updateAccessibility(&auswahl);
    }
    // Kept for the next comparison.
    gemeldet_ = datum;
}
