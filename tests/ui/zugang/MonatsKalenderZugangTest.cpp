// The year window's calendar as screen readers see it, through Qt's
// accessibility API (headless): arrows, one table per month, the today line.
#include <QAccessible>

#include "tests/dates/TestHilfen.h"
#include "tests/support/Farbmessung.h"
#include "tests/ui/zugang/Gitterfenster.h"

namespace {

using testhilfen::D;

class MonatsKalenderZugangTest : public TGitterFenster {};

TEST_F(MonatsKalenderZugangTest, JahreskalenderZeigtPfeileMonateUndHeutezeile) {
    QAccessibleInterface* zugang = Zugang(jahr_);
    ASSERT_NE(zugang, nullptr);
    const int monate = jahr_->Raster().Anzahl();
    ASSERT_GE(monate, 2);
    ASSERT_EQ(zugang->childCount(), monate + 3);
    EXPECT_EQ(zugang->child(0)->role(), QAccessible::Button);
    EXPECT_EQ(Name(zugang->child(0)), QStringLiteral("Monate zurück"));
    EXPECT_EQ(Name(zugang->child(1)), QStringLiteral("Monate vor"));
    EXPECT_EQ(Name(zugang->child(2)), QStringLiteral("Februar 2024"));
    EXPECT_EQ(Name(zugang->child(3)), QStringLiteral("März 2024"));
    QAccessibleInterface* heute = zugang->child(monate + 2);
    EXPECT_EQ(heute->role(), QAccessible::StaticText);
    EXPECT_EQ(Name(heute), jahr_->HeuteZeile());
    EXPECT_EQ(zugang->indexOfChild(zugang->child(3)), 3);

    QAccessibleTableInterface* t = ErsterMonat()->tableInterface();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rowCount(), 7);
    EXPECT_EQ(t->columnCount(), 8) << "the week-number column first";
    EXPECT_EQ(Name(t->cellAt(0, 0)), QStringLiteral("Woche"));
    EXPECT_EQ(Name(t->cellAt(0, 1)), QStringLiteral("Montag"));
    EXPECT_EQ(t->cellAt(1, 0)->role(), QAccessible::RowHeader);
    EXPECT_EQ(Name(t->cellAt(1, 0)), QStringLiteral("5. Woche"));
    EXPECT_EQ(Name(t->cellAt(1, 4)), QStringLiteral("Donnerstag, 1. Februar 2024"));
    // The row header of a day is its week.
    const QList<QAccessibleInterface*> woche =
        t->cellAt(2, 1)->tableCellInterface()->rowHeaderCells();
    ASSERT_EQ(woche.size(), 1);
    EXPECT_EQ(Name(woche.front()), QStringLiteral("6. Woche"));
    QAccessibleInterface* fuenfter = t->cellAt(2, 1);
    EXPECT_EQ(Name(fuenfter), QStringLiteral("Montag, 5. Februar 2024"));
    EXPECT_TRUE(fuenfter->state().selected);
    EXPECT_FALSE(fuenfter->state().focused) << "the month grid has the focus";
    jahr_->setFocus();
    EXPECT_TRUE(fuenfter->state().focused);
    EXPECT_EQ(zugang->focusChild(), fuenfter);

    // Without week numbers the days fill the table.
    jahr_->SetWeekNumbers(false);
    EXPECT_EQ(t->columnCount(), 7);
    EXPECT_EQ(Name(t->cellAt(0, 0)), QStringLiteral("Montag"));
    EXPECT_EQ(Name(t->cellAt(1, 3)), QStringLiteral("Donnerstag, 1. Februar 2024"));
}

// A month keeps its table while the months scroll: out of view it shows
// nothing and has no cells, but stays the same valid object, so that a reader
// holding it (or one of its days) never asks a dead one.
TEST_F(MonatsKalenderZugangTest, EinMonatAusserSichtBleibtDieselbeTabelleOhneZuZeigen) {
    QAccessibleInterface* februar = ErsterMonat();
    QAccessibleInterface* fuenfter = februar->tableInterface()->cellAt(2, 1);
    ASSERT_EQ(Name(fuenfter), QStringLiteral("Montag, 5. Februar 2024"));
    jahr_->SetDate(D(2030, 6, 1));
    EXPECT_TRUE(februar->isValid());
    EXPECT_TRUE(fuenfter->isValid());
    EXPECT_TRUE(februar->state().invisible);
    EXPECT_EQ(Name(februar), QStringLiteral("Februar 2024"));
    EXPECT_EQ(februar->childCount(), 0);
    EXPECT_TRUE(fuenfter->state().invisible);
    EXPECT_EQ(Zugang(jahr_)->indexOfChild(februar), -1);
    EXPECT_NE(Zugang(jahr_)->child(2), februar);
    EXPECT_EQ(Name(Zugang(jahr_)->child(Zugang(jahr_)->childCount() - 2)),
              QStringLiteral("Juni 2030"))
        << "scrolled the fewest months: June last";
    jahr_->SetDate(D(2024, 2, 5));
    EXPECT_FALSE(februar->state().invisible);
    EXPECT_EQ(Zugang(jahr_)->child(2), februar) << "the same month is the same table";
    EXPECT_EQ(februar->tableInterface()->cellAt(2, 1), fuenfter) << "and the same cells";
    EXPECT_EQ(Name(fuenfter), QStringLiteral("Montag, 5. Februar 2024"));
}

// Today's day says so besides its date.
TEST_F(MonatsKalenderZugangTest, HeuteSagtHeute) {
    QAccessibleTableInterface* t = ErsterMonat()->tableInterface();
    EXPECT_EQ(t->cellAt(2, 1)->text(QAccessible::Description), QStringLiteral("heute"));
    EXPECT_EQ(t->cellAt(2, 2)->text(QAccessible::Description), QString());
    jahr_->SetDate(D(2024, 3, 5));
    EXPECT_EQ(t->cellAt(2, 1)->text(QAccessible::Description), QStringLiteral("heute"))
        << "the selection elsewhere, today is today";
}

// The calendar's model gives rectangles in the device pixels it was last
// painted at; a reader still gets the cells, arrows and today line where they
// stand on the screen, in logical pixels, after a paint at 1.5.
TEST_F(MonatsKalenderZugangTest, RechteckeInLogischenPixelnNachEinemBildInAnderemMassstab) {
    farbmessung::Gerendert(*jahr_, 1.5);
    ASSERT_EQ(jahr_->Raster().PixelVerhaeltnis(), 1.5);
    TMonatsKalenderRaster logisch = jahr_->Raster();
    logisch.SetPixelVerhaeltnis(1.0);
    const auto global = [this](const TRechteck& r) {
        return QRect(jahr_->mapToGlobal(QPoint(r.Links, r.Oben)), QSize(r.Breite, r.Hoehe));
    };
    int i = 0, zeile = 0, spalte = 0;
    ASSERT_TRUE(logisch.ZelleVon(D(2024, 2, 5), i, zeile, spalte));
    QAccessibleTableInterface* t = ErsterMonat()->tableInterface();
    EXPECT_EQ(t->cellAt(zeile + 1, spalte + 1)->rect(),
              global(logisch.ZellRechteck(i, zeile, spalte)));
    EXPECT_EQ(t->cellAt(zeile + 1, 0)->rect(), global(logisch.WochenRechteck(i, zeile)));
    EXPECT_EQ(ErsterMonat()->rect(), global(logisch.MonatsRechteck(0)));
    QAccessibleInterface* zugang = Zugang(jahr_);
    EXPECT_EQ(zugang->child(0)->rect(), global(logisch.PfeilRechteck(false)));
    EXPECT_EQ(zugang->child(zugang->childCount() - 1)->rect(), global(logisch.HeuteRechteck()));
}

}  // namespace
