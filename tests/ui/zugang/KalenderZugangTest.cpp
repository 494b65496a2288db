// The main window's month grid as screen readers see it, through Qt's
// accessibility API (headless): a table of named days, the selection.
#include <QAccessible>

#include "tests/dates/TestHilfen.h"
#include "tests/ui/zugang/Gitterfenster.h"

namespace {

class KalenderZugangTest : public TGitterFenster {};

TEST_F(KalenderZugangTest, MonatsrasterIstEineTabelleAusKopfzeileUndBenanntenTagen) {
    struct TFall {
        const char* locale;
        QString montag, sonntag, erster, schalttag, tabelle;
    };
    const TFall faelle[] = {
        {"", QStringLiteral("Montag"), QStringLiteral("Sonntag"),
         QStringLiteral("Donnerstag, 1. Februar 2024"),
         QStringLiteral("Donnerstag, 29. Februar 2024"), QStringLiteral("Februar 2024")},
        {"en_US.UTF-8", QStringLiteral("Monday"), QStringLiteral("Sunday"),
         QStringLiteral("Thursday, 1. February 2024"),
         QStringLiteral("Thursday, 29. February 2024"), QStringLiteral("February 2024")},
    };
    for (const TFall& fall : faelle) {
        if (*fall.locale != '\0') {
            if (!testhilfen::LocaleDa(fall.locale)) continue;
            DatumseinstellungenSetzen(DatumseinstellungenAusLocale(fall.locale));
        }
        SCOPED_TRACE(fall.locale);
        QAccessibleInterface* tabelle = Zugang(kalender_);
        ASSERT_NE(tabelle, nullptr);
        EXPECT_EQ(tabelle->role(), QAccessible::Table);
        EXPECT_EQ(Name(tabelle), fall.tabelle);
        QAccessibleTableInterface* t = Monatstabelle();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->rowCount(), 7);
        EXPECT_EQ(t->columnCount(), 7);
        EXPECT_EQ(tabelle->childCount(), 49);

        EXPECT_EQ(t->cellAt(0, 0)->role(), QAccessible::ColumnHeader);
        EXPECT_EQ(Name(t->cellAt(0, 0)), fall.montag);
        EXPECT_EQ(Name(t->cellAt(0, 6)), fall.sonntag);
        // February 2024 begins on a Thursday: three blank cells before it.
        for (int spalte = 0; spalte < 3; ++spalte) {
            EXPECT_EQ(Name(t->cellAt(1, spalte)), QString());
            EXPECT_FALSE(t->cellAt(1, spalte)->state().selectable);
        }
        EXPECT_EQ(Name(t->cellAt(1, 3)), fall.erster);
        EXPECT_TRUE(t->cellAt(1, 3)->state().selectable);
        EXPECT_EQ(Name(t->cellAt(5, 3)), fall.schalttag);
        EXPECT_EQ(Name(t->cellAt(6, 0)), QString()) << "the sixth week row is empty";
        // A day's column header is the weekday above it.
        const QList<QAccessibleInterface*> kopf =
            t->cellAt(2, 0)->tableCellInterface()->columnHeaderCells();
        ASSERT_EQ(kopf.size(), 1);
        EXPECT_EQ(Name(kopf.front()), fall.montag);
        EXPECT_EQ(tabelle->indexOfChild(t->cellAt(2, 0)), 14);
        EXPECT_EQ(t->cellAt(2, 0)->parent(), tabelle);
    }
}

TEST_F(KalenderZugangTest, DerGewaehlteTagIstSelektiertUndMitDemFokusFokussiert) {
    QAccessibleTableInterface* t = Monatstabelle();
    ASSERT_NE(t, nullptr);
    kalender_->clearFocus();
    QAccessibleInterface* fuenfter = t->cellAt(2, 0);  // Monday, 5 February
    EXPECT_TRUE(fuenfter->state().selected);
    EXPECT_FALSE(fuenfter->state().focused);
    EXPECT_FALSE(t->cellAt(2, 1)->state().selected);
    EXPECT_EQ(t->selectedCells(), QList<QAccessibleInterface*>{fuenfter});

    kalender_->setFocus();
    EXPECT_TRUE(fuenfter->state().focused);
    EXPECT_EQ(Zugang(kalender_)->focusChild(), fuenfter);
    // The cell's place on the screen is where it is drawn.
    const QRect gezeichnet = kalender_->ZellRechteck(0, 2);
    EXPECT_EQ(fuenfter->rect(),
              QRect(kalender_->mapToGlobal(gezeichnet.topLeft()), gezeichnet.size()));
    EXPECT_EQ(
        Zugang(kalender_)->childAt(fuenfter->rect().center().x(), fuenfter->rect().center().y()),
        fuenfter);
}

// Today's day says so besides its date; the table tells the week of its
// selected row, as the window's label does, and each row its week.
TEST_F(KalenderZugangTest, HeuteSagtHeuteUndDieTabelleIhreWoche) {
    QAccessibleInterface* raster = Zugang(kalender_);
    QAccessibleTableInterface* t = raster->tableInterface();
    EXPECT_EQ(t->cellAt(2, 0)->text(QAccessible::Description), QStringLiteral("heute"));
    EXPECT_EQ(t->cellAt(2, 1)->text(QAccessible::Description), QString());
    EXPECT_EQ(raster->text(QAccessible::Description), QStringLiteral("6. Woche"));
    EXPECT_EQ(t->rowDescription(1), QStringLiteral("5. Woche"));
    EXPECT_EQ(t->rowDescription(5), QStringLiteral("9. Woche"));
    EXPECT_EQ(t->rowDescription(6), QString()) << "a row without a day";
    kalender_->SetDay(29);
    EXPECT_EQ(raster->text(QAccessible::Description), QStringLiteral("9. Woche"));
    kalender_->NextMonth();
    EXPECT_EQ(t->cellAt(2, 0)->text(QAccessible::Description), QString()) << "4 March is not today";
}

// A holiday's cell says its name after its date, in both grids; the days
// beside it and every day without a choice say their date alone.
TEST_F(KalenderZugangTest, FeiertageSagenIhrenNamen) {
    kalender_->SetDay(1);
    kalender_->SetYear(2026);
    kalender_->SetMonth(12);
    jahr_->SetDate(testhilfen::D(2026, 12, 1));
    // December 2026 begins on a Tuesday: the 25th is a Friday in week row 4.
    QAccessibleTableInterface* t = Monatstabelle();
    ASSERT_NE(t, nullptr);
    QAccessibleTableInterface* j = nullptr;
    QAccessibleInterface* jahr = Zugang(jahr_);
    for (int i = 0; i < jahr->childCount(); ++i) {
        if (Name(jahr->child(i)) == QStringLiteral("Dezember 2026")) {
            j = jahr->child(i)->tableInterface();
        }
    }
    ASSERT_NE(j, nullptr);
    // The year calendar's table has the week column first.
    const auto jahrZelle = [&](int zeile, int spalte) { return j->cellAt(zeile, spalte + 1); };
    for (const char* code : {"BY", ""}) {
        SCOPED_TRACE(code);
        kalender_->SetFeiertage(code);
        jahr_->SetFeiertage(code);
        const QString zusatz = *code != '\0' ? QStringLiteral(", 1. Weihnachtstag") : QString();
        EXPECT_EQ(Name(t->cellAt(4, 4)), QStringLiteral("Freitag, 25. Dezember 2026") + zusatz);
        EXPECT_EQ(Name(jahrZelle(4, 4)), QStringLiteral("Freitag, 25. Dezember 2026") + zusatz);
        EXPECT_EQ(Name(t->cellAt(4, 3)), QStringLiteral("Donnerstag, 24. Dezember 2026"));
        EXPECT_EQ(Name(jahrZelle(4, 3)), QStringLiteral("Donnerstag, 24. Dezember 2026"));
    }
}

}  // namespace
