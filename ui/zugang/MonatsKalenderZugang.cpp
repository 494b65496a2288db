/*
 * Builds what screen readers see of the month calendar: a grouping whose children are the two
 * month arrows, one table per shown month, and the today line. The arrows and the today line are
 * registered once in the constructor and fetch their name and rectangle through stored lambdas on
 * every query, so they follow the widget's current layout. Month tables are made on first request,
 * registered with QAccessible and kept by absolute month index, so one object stands for a month
 * while the view scrolls. All cell data is computed anew from the calendar's raster on each query,
 * and the grouping deletes every registered part when it is destroyed.
 */
#include "ui/zugang/MonatsKalenderZugang.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <array>
#include <functional>
#include <map>

#include "ui/widgets/Geraetepixel.h"
#include "ui/widgets/TMonthCalendar.h"
#include "ui/zugang/Ansagetexte.h"
#include "ui/zugang/Blatt.h"
#include "ui/zugang/Tabelle.h"

namespace {

using TRaster = TMonatsKalenderRaster;

// A rectangle of the model (device pixels) in the widget's logical pixels.
QRect Logisch(const TRaster& r, const TRechteck& geraet) {
    return AlsQRect(r.Mass().Logisch(geraet));
}

// A readable part of the year calendar that is no table: the month arrows
// and the today line.
class TTeil : public TBlatt {
public:
    TTeil(QAccessibleInterface* eltern, QAccessible::Role rolle, std::function<QString()> name,
          std::function<QRect()> rechteck)
        : eltern_(eltern), rolle_(rolle), name_(std::move(name)), rechteck_(std::move(rechteck)) {}

    // Valid exactly as long as the calendar's interface is; that interface deletes this part in
    // its destructor.
    bool isValid() const override { return eltern_->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return eltern_->window(); }
    QAccessibleInterface* parent() const override { return eltern_; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? name_() : QString();
    }
    QRect rect() const override { return isValid() ? rechteck_() : QRect(); }
    QAccessible::Role role() const override { return rolle_; }
    QAccessible::State state() const override {
        QAccessible::State s;
        // The rectangle is empty when the part is invalid or the raster gives it no area, and the
        // part then reports itself invisible.
        s.invisible = rect().isEmpty();
        return s;
    }

private:
    QAccessibleInterface* eltern_;
    QAccessible::Role rolle_;
    std::function<QString()> name_;
    std::function<QRect()> rechteck_;
};

// One month as a table. Kept by the month's index, so that it stays the same
// table while the months scroll; while its month is out of view it stays a
// valid object that shows nothing and has no cells, so that a reader who
// still holds it (its focus was on one of its days) asks no dead object.
class TMonatsTabelle : public QAccessibleInterface, public TTabelle {
public:
    // kalender_ is a QPointer, so it turns null once the widget is destroyed; isValid and Platz
    // test for that.
    TMonatsTabelle(QAccessibleInterface* eltern, const TMonthCalendar* kalender, int monat)
        : eltern_(eltern), kalender_(kalender), monat_(monat) {}

    // The month's place among the shown ones; -1 when it is out of view.
    int Platz() const {
        if (kalender_ == nullptr) return -1;
        const TRaster& r = kalender_->Raster();
        // Example: with monat_ 25, first shown month 24 and 3 months shown, platz is 1; with
        // monat_ 27, platz is 3, which is not below 3, so the result is -1.
        const int platz = monat_ - r.ErsterMonatsIndex();
        return platz >= 0 && platz < r.Anzahl() ? platz : -1;
    }

    // Zugang is const but must hand out a non-const interface, so the const is cast away.
    QAccessibleInterface* Zugang() const override { return const_cast<TMonatsTabelle*>(this); }
    bool Gueltig() const override { return isValid(); }
    bool MitZeilenkopf() const override { return kalender_->WeekNumbers(); }
    // One header row of weekday names above the raster's week rows.
    int Zeilen() const override { return 1 + TRaster::Wochenzeilen; }
    // When week numbers are shown, column 0 holds them and every day column moves one to the
    // right.
    int Spaltenzahl() const override { return TRaster::Tagesspalten + (MitZeilenkopf() ? 1 : 0); }
    TZellDaten Daten(int zeile, int spalte) const override {
        TZellDaten daten;
        const int i = Platz();
        if (i < 0) return daten;
        const TRaster& r = kalender_->Raster();
        // A value of -1 marks the week-number column; it occurs only when that column is shown.
        const int tagesspalte = spalte - (MitZeilenkopf() ? 1 : 0);
        if (zeile == 0) {
            daten.Rolle = QAccessible::ColumnHeader;
            if (tagesspalte < 0) {
                daten.Name = QStringLiteral("Woche");
                // The "Woche" header has no rectangle of its own in the raster, so it takes the
                // week column's horizontal span and the header row's vertical span.
                const QRect kopf = Logisch(r, r.KopfRechteck(i, 0));
                const QRect woche = Logisch(r, r.WochenRechteck(i, 0));
                daten.Rechteck = Global(
                    kalender_, QRect(woche.left(), kopf.top(), woche.width(), kopf.height()));
            } else {
                daten.Name = Tagesname(r.WochentagInSpalte(tagesspalte));
                daten.Rechteck = Global(kalender_, Logisch(r, r.KopfRechteck(i, tagesspalte)));
            }
            return daten;
        }
        if (tagesspalte < 0) {
            daten.Rolle = QAccessible::RowHeader;
            // Table row 0 is the header, so table row n is raster week row n-1.
            daten.Name = Wochenname(r.Woche(i, zeile - 1));
            daten.Rechteck = Global(kalender_, Logisch(r, r.WochenRechteck(i, zeile - 1)));
            return daten;
        }
        const TRaster::TTagZelle z = r.Zelle(i, zeile - 1, tagesspalte);
        // A blank cell keeps the default Cell role, no name and an empty rectangle, which makes it
        // invisible and neither selectable nor focusable.
        if (!z.Belegt) return daten;  // blank: no day, no name
        daten.Tag = true;
        daten.Name = LangesDatum(z.Datum, kalender_->Feiertag(z.Datum));
        // Grey cells get neither the today description nor the selection, so a date that appears
        // in two month tables is marked only in the table where it is not grey.
        if (!z.Grau && z.Datum == r.Heute()) daten.Beschreibung = Heute();
        daten.Rechteck = Global(kalender_, Logisch(r, r.ZellRechteck(i, zeile - 1, tagesspalte)));
        daten.Selektiert = !z.Grau && z.Datum == r.Auswahl();
        // Focused only when the day is selected and the calendar widget itself has keyboard focus.
        daten.Fokussiert = daten.Selektiert && kalender_->hasFocus();
        return daten;
    }
    bool SelektierterPlatz(int& zeile, int& spalte) const override {
        if (kalender_ == nullptr) return false;
        int i = 0;
        // ZelleVon gives the place of the month table and the row and column in the raster's day
        // grid; the selection counts only if that place is this table's.
        if (!kalender_->Raster().ZelleVon(kalender_->Raster().Auswahl(), i, zeile, spalte) ||
            i != Platz()) {
            return false;
        }
        // Shifts from raster coordinates to table coordinates. Example: raster row 2, column 3
        // with week numbers shown becomes table row 3, column 4.
        zeile += 1;
        spalte += MitZeilenkopf() ? 1 : 0;
        return true;
    }

    bool isValid() const override { return kalender_ != nullptr && eltern_->isValid(); }
    bool Gezeigt() const { return Platz() >= 0; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return eltern_->window(); }
    QAccessibleInterface* parent() const override { return eltern_; }
    // A month out of view has no children, so no cell interfaces are made for it.
    int childCount() const override {
        return isValid() && Gezeigt() ? Zeilen() * Spaltenzahl() : 0;
    }
    QAccessibleInterface* child(int index) const override { return Kind(index, childCount()); }
    int indexOfChild(const QAccessibleInterface* kind) const override {
        return KindIndex(kind, childCount());
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        return KindBei(x, y, childCount());
    }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid()) return {};
        // The name comes from the absolute month index, so a table that has scrolled out of view
        // still reports its month.
        const TRaster::TMonat m = TRaster::MonatVon(monat_);
        return Monatsname(m.Jahr, m.Monat);
    }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
    QRect rect() const override {
        return isValid() && Gezeigt()
                   ? Global(kalender_, Logisch(kalender_->Raster(),
                                               kalender_->Raster().MonatsRechteck(Platz())))
                   : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !isValid() || !Gezeigt();
        s.readOnly = true;
        return s;
    }
    // Only the table interface is offered; for other interface types the result is null.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return nullptr;
    }

private:
    QAccessibleInterface* eltern_;
    QPointer<const TMonthCalendar> kalender_;
    int monat_;
};

// The calendar widget's own interface. It owns the three parts and every month table by their
// registered ids and also answers which day cell is selected.
class TMonatsKalenderZugang : public QAccessibleWidget, public TMitAuswahl {
public:
    explicit TMonatsKalenderZugang(TMonthCalendar* kalender)
        : QAccessibleWidget(kalender, QAccessible::Grouping) {
        // Each direction gets its own lambda, evaluated only when a reader asks, so the arrow
        // rectangles follow the current layout.
        const auto pfeil = [this](bool vor) {
            return [this, vor] {
                return Global(widget(), Logisch(Kalender()->Raster(),
                                                Kalender()->Raster().PfeilRechteck(vor)));
            };
        };
        // The order matters to child(): slot 0 is back, slot 1 is forward and slot 2 is the today
        // line.
        teile_[0] = Teil(
            QAccessible::Button, [] { return QStringLiteral("Monate zurück"); }, pfeil(false));
        teile_[1] = Teil(
            QAccessible::Button, [] { return QStringLiteral("Monate vor"); }, pfeil(true));
        teile_[2] = Teil(
            QAccessible::StaticText, [this] { return Kalender()->HeuteZeile(); },
            [this] {
                return Global(widget(),
                              Logisch(Kalender()->Raster(), Kalender()->Raster().HeuteRechteck()));
            });
    }
    // Deleting a registered table runs the TTabelle destructor, which deletes that table's cells
    // as well.
    ~TMonatsKalenderZugang() override {
        for (QAccessible::Id id : teile_) QAccessible::deleteAccessibleInterface(id);
        for (const auto& [monat, id] : monate_) QAccessible::deleteAccessibleInterface(id);
    }
    TMonatsKalenderZugang(const TMonatsKalenderZugang&) = delete;
    TMonatsKalenderZugang& operator=(const TMonatsKalenderZugang&) = delete;

    TMonthCalendar* Kalender() const { return static_cast<TMonthCalendar*>(widget()); }

    // Returns the kept table for this month or makes and registers a new one. Lookup goes through
    // QAccessible by id.
    TMonatsTabelle* Tabelle(int monat) const {
        const auto gefunden = monate_.find(monat);
        if (gefunden != monate_.end()) {
            return static_cast<TMonatsTabelle*>(QAccessible::accessibleInterface(gefunden->second));
        }
        // Pruning happens only when a new table is about to be made, and it removes no table that
        // is shown.
        Aufraeumen();
        auto* tabelle =
            new TMonatsTabelle(const_cast<TMonatsKalenderZugang*>(this), Kalender(), monat);
        monate_[monat] = QAccessible::registerAccessibleInterface(tabelle);
        return tabelle;
    }

    // The table of the selected day's month, when it is shown.
    TMonatsTabelle* AuswahlTabelle() const {
        const TRaster& r = Kalender()->Raster();
        int i = 0;
        int zeile = 0;
        int spalte = 0;
        // Null when the selected day is in no shown month.
        if (!r.ZelleVon(r.Auswahl(), i, zeile, spalte)) return nullptr;
        // Turns the place among the shown months back into an absolute month index.
        return Tabelle(r.ErsterMonatsIndex() + i);
    }
    QAccessibleInterface* AuswahlZelle() const override {
        const TMonatsTabelle* tabelle = AuswahlTabelle();
        return tabelle != nullptr ? tabelle->SelektierteZelle() : nullptr;
    }
    QAccessibleInterface* NamensTraeger() const override { return AuswahlTabelle(); }

    QString text(QAccessible::Text t) const override {
        // A default name is used only when the widget has no accessible name set.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return QStringLiteral("Jahreskalender");
        }
        return QAccessibleWidget::text(t);
    }
    // The arrows, the months in their order, the today line.
    int childCount() const override { return 3 + Kalender()->Raster().Anzahl(); }
    // Example with 3 months shown: childCount is 6; indices 0 and 1 are the arrows, 2 to 4 are the
    // months in order, and 5 is the today line.
    QAccessibleInterface* child(int index) const override {
        const int anzahl = Kalender()->Raster().Anzahl();
        if (index < 0 || index >= childCount()) return nullptr;
        if (index < 2) return QAccessible::accessibleInterface(teile_[index]);
        if (index < 2 + anzahl) {
            return Tabelle(Kalender()->Raster().ErsterMonatsIndex() + index - 2);
        }
        return QAccessible::accessibleInterface(teile_[2]);
    }
    int indexOfChild(const QAccessibleInterface* kind) const override {
        // child() makes a missing month table on the way, so this search may register new tables.
        for (int i = 0; i < childCount(); ++i) {
            if (child(i) == kind) return i;
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* teil = child(i);
            if (teil->rect().contains(x, y)) return teil;
        }
        return nullptr;
    }
    // The selected day cell is reported as the focus child only while the calendar has keyboard
    // focus.
    QAccessibleInterface* focusChild() const override {
        return widget()->hasFocus() ? AuswahlZelle() : nullptr;
    }

private:
    // The months kept, shown or not, stay few: past this many, those out of
    // view go, the reader told first.
    static constexpr std::size_t BehalteneMonate = 600;

    void Aufraeumen() const {
        // Below the limit nothing is removed. At the limit, every out-of-view table goes; for
        // example, with 600 kept and 3 shown, 597 are removed.
        if (monate_.size() < BehalteneMonate) return;
        for (auto it = monate_.begin(); it != monate_.end();) {
            auto* tabelle =
                static_cast<TMonatsTabelle*>(QAccessible::accessibleInterface(it->second));
            if (tabelle != nullptr && tabelle->Gezeigt()) {
                ++it;
                continue;
            }
            if (tabelle != nullptr) {
                // Readers are sent ObjectDestroyed before the interface is deleted, so they drop
                // any reference they still hold.
                QAccessibleEvent weg(tabelle, QAccessible::ObjectDestroyed);
                QAccessible::updateAccessibility(&weg);
            }
            QAccessible::deleteAccessibleInterface(it->second);
            // erase returns the next element, which keeps the loop valid while removing.
            it = monate_.erase(it);
        }
    }

    QAccessible::Id Teil(QAccessible::Role rolle, std::function<QString()> name,
                         std::function<QRect()> rechteck) {
        return QAccessible::registerAccessibleInterface(
            new TTeil(this, rolle, std::move(name), std::move(rechteck)));
    }

    std::array<QAccessible::Id, 3> teile_{};
    // mutable because tables are made and pruned from const getters such as child().
    mutable std::map<int, QAccessible::Id> monate_;
};

}  // namespace

// Makes a new interface for the given calendar on each call.
QAccessibleInterface* MonatsKalenderZugang(TMonthCalendar* kalender) {
    return new TMonatsKalenderZugang(kalender);
}
