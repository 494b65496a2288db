#include "ui/zugang/Ansager.h"

#include <QAccessible>
#include <QWidget>
#include <functional>

#include "dates/Datum.h"
#include "ui/widgets/TCalendar.h"
#include "ui/widgets/TMonthCalendar.h"
#include "ui/zugang/Ansagen.h"
#include "ui/zugang/Ansagetexte.h"
#include "ui/zugang/Blatt.h"
#include "ui/zugang/Tabelle.h"

namespace {

class TKalenderAnsager : public TAnsager {
public:
    // `name`: what a date is heard as, its holiday included.
    TKalenderAnsager(QWidget* kalender, std::function<TDate()> datum,
                     std::function<QString(TDate)> name)
        : kalender_(kalender),
          datum_(std::move(datum)),
          name_(std::move(name)),
          gemeldet_(datum_()) {}

    void DatumGeaendert() override { ankuendigen_.Planen(); }
    void FokusErhalten() override {
        fokus_ = true;
        ankuendigen_.Planen();
    }

private:
    void Ankuendigen() {
        const TDate datum = datum_();
        const bool neu = datum != gemeldet_;
        const bool fokus = fokus_ || neu;
        fokus_ = false;
        if (!fokus) return;
        auto* zugang = dynamic_cast<TMitAuswahl*>(QAccessible::queryAccessibleInterface(kalender_));
        QAccessibleInterface* zelle = zugang != nullptr ? zugang->AuswahlZelle() : nullptr;
        if (zelle == nullptr) {
            gemeldet_ = datum;
            return;
        }
        std::uint16_t jahr[2] = {};
        std::uint16_t monat[2] = {};
        std::uint16_t tag = 0;
        DatumDecodieren(gemeldet_, jahr[0], monat[0], tag);
        DatumDecodieren(datum, jahr[1], monat[1], tag);
        if (jahr[0] != jahr[1] || monat[0] != monat[1]) {
            // The table's name follows the month.
            if (QAccessibleInterface* traeger = zugang->NamensTraeger()) {
                QAccessibleEvent name(traeger, QAccessible::NameChanged);
                QAccessible::updateAccessibility(&name);
            }
        }
        if (kalender_->hasFocus()) {
            QAccessibleEvent ereignis(zelle, QAccessible::Focus);
            QAccessible::updateAccessibility(&ereignis);
            if (neu) AnsageDurchFokus(name_(datum));
        } else if (neu) {
            // Heard wherever the focus is, typing in a field goes on.
            Ansagen(name_(datum));
        }
        if (neu) {
            QAccessibleEvent auswahl(zelle, QAccessible::Selection);
            QAccessible::updateAccessibility(&auswahl);
        }
        gemeldet_ = datum;
    }

    QWidget* kalender_;
    std::function<TDate()> datum_;
    std::function<QString(TDate)> name_;
    TDate gemeldet_;
    bool fokus_ = false;
    TNaechsterDurchgang ankuendigen_{kalender_, [this] { Ankuendigen(); }};
};

}  // namespace

std::unique_ptr<TAnsager> TKalenderAnsagerWerk::AnsagerFuer(QWidget* kalender) {
    if (auto* k = qobject_cast<TCalendar*>(kalender)) {
        return std::make_unique<TKalenderAnsager>(
            k, [k] { return k->CalendarDate(); },
            [k](TDate datum) { return LangesDatum(datum, k->Feiertag(datum)); });
    }
    if (auto* k = qobject_cast<TMonthCalendar*>(kalender)) {
        return std::make_unique<TKalenderAnsager>(
            k, [k] { return k->Date(); },
            [k](TDate datum) { return LangesDatum(datum, k->Feiertag(datum)); });
    }
    return nullptr;
}
