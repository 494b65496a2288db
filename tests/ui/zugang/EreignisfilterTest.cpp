// What of Qt's accessibility events passes the filter to a screen reader:
// nothing of controls out of sight, a missed name told once the control comes
// into view, no focus on a nameless object, a label's change only once read.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <memory>

#include "tests/support/Ereignisschreiber.h"
#include "ui/widgets/TEdit.h"
#include "ui/widgets/TLabel.h"

namespace {

class EreignisfilterTest : public ::testing::Test {
protected:
    void SetUp() override {
        fenster_ = std::make_unique<QWidget>();
        fenster_->resize(200, 100);
        label_ = new TLabel(fenster_.get());
        label_->SetCaption(QStringLiteral("Anfang"));
        feld_ = new TEdit(fenster_.get());
        feld_->setGeometry(10, 40, 80, 20);
        fenster_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster_.get()));
    }

    // A reader asks the label's name, as Orca does when it reads it.
    void Lesen() { QAccessible::queryAccessibleInterface(label_)->text(QAccessible::Name); }

    long Namen(TEreignisschreiber& schreiber, QObject* objekt) {
        const auto alle = schreiber.Alle();
        return std::count_if(alle.begin(), alle.end(), [objekt](const TZugangsEreignis& e) {
            return e.Art == QAccessible::NameChanged &&
                   QAccessible::accessibleInterface(e.Id) != nullptr &&
                   QAccessible::accessibleInterface(e.Id)->object() == objekt;
        });
    }

    std::unique_ptr<QWidget> fenster_;
    TLabel* label_ = nullptr;
    TEdit* feld_ = nullptr;
};

TEST_F(EreignisfilterTest, EinLabelWirdNurGemeldetWennEinLeserEsGelesenHat) {
    TEreignisschreiber schreiber(true);
    schreiber.Leeren();
    label_->SetCaption(QStringLiteral("Ungelesen"));
    EXPECT_EQ(Namen(schreiber, label_), 0);
    Lesen();
    schreiber.Leeren();
    label_->SetCaption(QStringLiteral("Gelesen"));
    label_->SetCaption(QStringLiteral("Wieder"));
    EXPECT_EQ(Namen(schreiber, label_), 1) << "once until it is read again";
}

TEST_F(EreignisfilterTest, AusserSichtNichtsUndDerVerpassteNameKommtBeimEintreten) {
    Lesen();
    label_->move(300, 10);  // beyond the window's right edge
    TEreignisschreiber schreiber(true);
    schreiber.Leeren();
    label_->SetCaption(QStringLiteral("Draussen"));
    feld_->hide();
    schreiber.Leeren();
    feld_->setText(QStringLiteral("versteckt"));
    for (const TZugangsEreignis& e : schreiber.Alle()) {
        EXPECT_NE(e.Klasse, "TEdit") << "a hidden field says nothing";
    }
    // Into view: the name it missed, once.
    schreiber.Leeren();
    fenster_->resize(400, 100);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Namen(schreiber, label_) == 1; }, 2000));
    schreiber.Leeren();
    fenster_->resize(420, 100);
    EXPECT_EQ(Namen(schreiber, label_), 0);
}

TEST_F(EreignisfilterTest, KeinFokusAufEinObjektOhneNamen) {
    TEreignisschreiber schreiber(true);
    for (const QString& name : {QString(), QStringLiteral("Feld")}) {
        feld_->setAccessibleName(name);
        schreiber.Leeren();
        QAccessibleEvent fokus(feld_, QAccessible::Focus);
        QAccessible::updateAccessibility(&fokus);
        EXPECT_EQ(schreiber.Namen(QAccessible::Focus, QAccessible::EditableText).size(),
                  name.isEmpty() ? 0U : 1U)
            << name.toStdString();
    }
}

}  // namespace
