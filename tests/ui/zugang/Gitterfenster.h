// Both calendar grids in one window on Monday 5 February 2024 with German
// names, Monday first and ISO weeks, for the tests of what screen readers see
// and hear of them.
#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <QWidget>
#include <memory>

#include "dates/Datum.h"
#include "dates/Wochenregel.h"
#include "tests/dates/TestHilfen.h"
#include "ui/widgets/TCalendar.h"
#include "ui/widgets/TForm.h"
#include "ui/widgets/TMonthCalendar.h"

inline QAccessibleInterface* Zugang(QObject* objekt) {
    return QAccessible::queryAccessibleInterface(objekt);
}

inline QString Name(QAccessibleInterface* zugang) {
    return zugang != nullptr ? zugang->text(QAccessible::Name) : QStringLiteral("<keins>");
}

class TGitterFenster : public ::testing::Test {
protected:
    void SetUp() override {
        DatumseinstellungenSetzen(TDatumseinstellungen::Rueckfall());  // German names
        UhrSetzen([] { return TLokaleZeit{2024, 2, 5, 10, 30, 0, 0}; });
        WochenregelSetzen(TWochenregel{2, 4});  // Monday first, ISO weeks
        fenster_ = std::make_unique<QWidget>();
        fenster_->resize(760, 540);
        kalender_ = new TCalendar(fenster_.get());
        kalender_->setGeometry(7, 11, 190, 170);
        jahr_ = new TMonthCalendar(fenster_.get());
        jahr_->setFont(StandardSchrift(11));
        jahr_->SetWeekNumbers(true);
        jahr_->setGeometry(200, 0, 560, 540);
        jahr_->SetDate(testhilfen::D(2024, 2, 5));
        fenster_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster_.get()));
        fenster_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster_.get()));
    }
    void TearDown() override {
        fenster_.reset();
        WochenregelSetzen(TWochenregel::Rueckfall());
        UhrSetzen({});
        DatumseinstellungenSetzen(TDatumseinstellungen::Rueckfall());
    }

    QAccessibleTableInterface* Monatstabelle() const {
        QAccessibleInterface* zugang = Zugang(kalender_);
        return zugang != nullptr ? zugang->tableInterface() : nullptr;
    }
    // The year calendar's table of its first shown month.
    QAccessibleInterface* ErsterMonat() const { return Zugang(jahr_)->child(2); }

    std::unique_ptr<QWidget> fenster_;
    TCalendar* kalender_ = nullptr;
    TMonthCalendar* jahr_ = nullptr;
};
