#include "ui/zugang/Ansager.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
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

// How many announcers wait for the end of their pause.
int& Wartende() {
    static int wartende = 0;
    return wartende;
}

class TKalenderAnsager : public TAnsager {
public:
    // `name`: what a date is heard as, its holiday included.
    TKalenderAnsager(QWidget* kalender, std::function<TDate()> datum,
                     std::function<QString(TDate)> name)
        : kalender_(kalender),
          datum_(std::move(datum)),
          name_(std::move(name)),
          gemeldet_(datum_()) {
        warten_.setSingleShot(true);
        QObject::connect(&warten_, &QTimer::timeout, kalender_, [this] { ankuendigen_.Planen(); });
    }
    ~TKalenderAnsager() override {
        if (verzoegert_) --Wartende();
    }
    TKalenderAnsager(const TKalenderAnsager&) = delete;
    TKalenderAnsager& operator=(const TKalenderAnsager&) = delete;

    void DatumGeaendert() override { Planen(); }
    void FokusErhalten() override {
        fokus_ = true;
        Planen();
    }

private:
    // A held key changes the date 25 times a second, more than a reader can
    // take: Orca 43 handles some 15 events a second here, and once more than
    // 50 wait it checks its whole queue at every new one and falls behind for
    // good. So one announcement goes out at once, and what comes within the
    // pause after it is gathered and told at the pause's end, the date the
    // keys stopped at last.
    static constexpr int Pause = 500;  // ms

    void Planen() {
        if (warten_.isActive()) return;
        if (!zuletzt_.isValid() || zuletzt_.elapsed() >= Pause) {
            ankuendigen_.Planen();
        } else {
            warten_.start(Pause - static_cast<int>(zuletzt_.elapsed()));
            if (!verzoegert_) ++Wartende();
            verzoegert_ = true;
        }
    }

    void Ankuendigen() {
        if (verzoegert_) --Wartende();
        verzoegert_ = false;
        const TDate datum = datum_();
        const bool neu = datum != gemeldet_;
        const bool fokus = fokus_ || neu;
        const bool fokus_neu = fokus_;
        fokus_ = false;
        if (!kalender_->hasFocus()) fokusZelle_ = 0;
        if (!fokus) return;
        // While a menu is open the reader is in it; the grid's focus is told
        // again when the menu closes and gives it back.
        if (!neu && QApplication::activePopupWidget() != nullptr) return;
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
        zuletzt_.start();
        const QAccessible::Id zellId = QAccessible::uniqueId(zelle);
        if (kalender_->hasFocus() && neu && zellId == fokusZelle_ && !fokus_neu) {
            // The new date stands in the cell that has the reader's focus
            // (the same day of the next month): a focus event on it is not
            // spoken again, an announcement is.
            Ansagen(name_(datum));
        } else if (kalender_->hasFocus()) {
            QAccessibleEvent ereignis(zelle, QAccessible::Focus);
            QAccessible::updateAccessibility(&ereignis);
            fokusZelle_ = zellId;
            if (neu) AnsageDurchFokus(name_(datum));
        } else if (neu) {
            // Heard wherever the focus is, typing in a field goes on.
            Ansagen(name_(datum));
        }
        // The focus on the new cell tells its selection too; a grid without
        // the focus tells it alone.
        if (neu && !kalender_->hasFocus()) {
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
    // The cell the last focus event went to, while the grid keeps the focus.
    QAccessible::Id fokusZelle_ = 0;
    QElapsedTimer zuletzt_;
    TNaechsterDurchgang ankuendigen_{kalender_, [this] { Ankuendigen(); }};
    QTimer warten_;
    // Waiting for the pause's end, until the announcement has run.
    bool verzoegert_ = false;
};

}  // namespace

bool AnkuendigungWartet() { return Wartende() > 0; }

std::unique_ptr<TAnsager> TKalenderAnsagerWerk::AnsagerFuer(QWidget* kalender) {
    if (auto* k = qobject_cast<TCalendar*>(kalender)) {
        return std::make_unique<TKalenderAnsager>(
            k, [k] { return k->CalendarDate(); },
            [k](TDate datum) { return TagMitWoche(datum, k->Feiertag(datum)); });
    }
    if (auto* k = qobject_cast<TMonthCalendar*>(kalender)) {
        return std::make_unique<TKalenderAnsager>(
            k, [k] { return k->Date(); },
            [k](TDate datum) { return LangesDatum(datum, k->Feiertag(datum)); });
    }
    return nullptr;
}
