// The keyboard focus only on what can be seen: Tab skips a control outside
// the window's visible area, and a control that leaves the visible area (the
// window made smaller, during a box or not, or the focus set by a program)
// gives the focus to the window's grid.
#include "ui/zugang/Fokusfuehrung.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <memory>
#include <vector>

#include "ui/widgets/TEdit.h"

namespace {

// A window of three fields under one that stands in for the grid, and one
// field below the window's bottom edge.
struct FokusfuehrungTest : ::testing::Test {
    std::unique_ptr<QWidget> fenster = std::make_unique<QWidget>();
    TEdit* ersatz = Feld(10);
    TEdit* a = Feld(40);
    TEdit* b = Feld(80);
    TEdit* draussen = Feld(400);

    TEdit* Feld(int oben) {
        auto* feld = new TEdit(fenster.get());
        feld->setGeometry(10, oben, 80, 24);
        return feld;
    }

    void SetUp() override {
        QWidget::setTabOrder(ersatz, a);
        QWidget::setTabOrder(a, b);
        QWidget::setTabOrder(b, draussen);
        fenster->resize(200, 150);
        SichtbarenFokusHalten(*fenster, *ersatz);
        fenster->show();
        fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
        ersatz->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([this] { return ersatz->hasFocus(); }, 2000));
    }

    std::vector<QWidget*> TabFolge(int schritte) {
        std::vector<QWidget*> besucht;
        for (int i = 0; i < schritte; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            besucht.push_back(QApplication::focusWidget());
        }
        return besucht;
    }
};

TEST_F(FokusfuehrungTest, TabUeberspringtWasAusserhalbDesFenstersLiegt) {
    EXPECT_EQ(TabFolge(3), (std::vector<QWidget*>{a, b, ersatz}));
    // Brought into view, the field is a stop again, in its place.
    draussen->move(10, 110);
    EXPECT_EQ(TabFolge(4), (std::vector<QWidget*>{a, b, draussen, ersatz}));
    // The window made smaller leaves only what it still shows.
    fenster->resize(200, 60);
    ASSERT_TRUE(QTest::qWaitFor([this] { return fenster->height() == 60; }, 2000));
    EXPECT_EQ(TabFolge(2), (std::vector<QWidget*>{a, ersatz}));
}

TEST_F(FokusfuehrungTest, EinFeldDasAusDerSichtGeraetGibtDenFokusDemErsatz) {
    b->setFocus();
    ASSERT_TRUE(b->hasFocus());
    fenster->resize(200, 60);
    EXPECT_TRUE(QTest::qWaitFor([this] { return ersatz->hasFocus(); }, 2000));
    // Set by a program onto a field nobody can see: it goes on to the grid.
    draussen->setFocus();
    EXPECT_TRUE(QTest::qWaitFor([this] { return ersatz->hasFocus(); }, 2000));
}

TEST_F(FokusfuehrungTest, NachEinerBoxZumFeldDasIhnHatteOderZumErsatz) {
    struct TFall {
        const char* was;
        bool feldGehtWeg;  // the field leaves the visible area while the box shows
    };
    for (const TFall fall : {TFall{"Feld bleibt", false}, TFall{"Feld geht weg", true}}) {
        SCOPED_TRACE(fall.was);
        fenster->resize(200, 150);
        b->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([this] { return b->hasFocus(); }, 2000));
        QTimer::singleShot(0, [this, fall] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            if (fall.feldGehtWeg) fenster->resize(200, 60);
            QTest::keyClick(box, Qt::Key_Return);
        });
        QMessageBox::information(fenster.get(), QStringLiteral("Tagora4.0"),
                                 QStringLiteral("Eine Meldung"));
        fenster->activateWindow();
        QWidget* erwartet = fall.feldGehtWeg ? static_cast<QWidget*>(ersatz) : b;
        EXPECT_TRUE(QTest::qWaitFor([erwartet] { return erwartet->hasFocus(); }, 2000));
    }
}

// A field whose own text sets the window's size (the year window's "Weit:"):
// the keys typed into it keep the focus there while it is out of sight, so
// that "1000" typed is not cut at "1"; a window key that hides it moves it on.
TEST_F(FokusfuehrungTest, EinFeldDasSichSelbstVerstecktBehaeltDenFokusBisZurNaechstenFenstertaste) {
    QObject::connect(b, &QLineEdit::textChanged, fenster.get(), [this](const QString& text) {
        fenster->resize(200, text.size() % 2 == 1 ? 60 : 150);
    });
    auto* klein = new QShortcut(Qt::Key_F9, fenster.get());
    QObject::connect(klein, &QShortcut::activated, fenster.get(),
                     [this] { fenster->resize(200, 60); });
    b->setFocus();
    ASSERT_TRUE(b->hasFocus());
    for (const char* getippt : {"1", "10", "100"}) {
        QTest::keyClick(QApplication::focusWidget(), getippt[std::strlen(getippt) - 1]);
        const int hoehe = std::strlen(getippt) % 2 == 1 ? 60 : 150;
        ASSERT_TRUE(QTest::qWaitFor([&] { return fenster->height() == hoehe; }, 2000));
        QCoreApplication::processEvents();
        EXPECT_TRUE(b->hasFocus()) << getippt;
    }
    EXPECT_EQ(b->text(), QStringLiteral("100"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    ASSERT_TRUE(QTest::qWaitFor([this] { return fenster->height() == 150; }, 2000));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
    EXPECT_TRUE(QTest::qWaitFor([this] { return ersatz->hasFocus(); }, 2000));
}

}  // namespace
