#include "ui/widgets/TEdit.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

struct EditFixture : ::testing::Test {
    TEdit edit{nullptr};
    int aenderungen = 0;
    QString gesehen;

    void SetUp() override {
        edit.OnChange = [this] { ++aenderungen; };
        edit.show();
    }
};

TEST_F(EditFixture, ChangeEventOnlyForARealChange) {
    edit.SetText(QStringLiteral("30.05.1945"));
    EXPECT_EQ(aenderungen, 1);
    edit.SetText(QStringLiteral("30.05.1945"));
    edit.setText(QStringLiteral("30.05.1945"));
    EXPECT_EQ(aenderungen, 1);
    QTest::keyClick(&edit, Qt::Key_1);
    EXPECT_EQ(aenderungen, 2);
    EXPECT_EQ(edit.text(), QStringLiteral("30.05.19451"));
}

TEST_F(EditFixture, KeyPressSeesTypedCharactersAndCanDiscardOrReplaceThem) {
    edit.OnKeyPress = [this](QChar& key) {
        gesehen += key;
        if (key == QChar(u'x')) key = QChar();
        if (key == QChar(u'a')) key = QChar(u'b');
    };
    QTest::keyClicks(&edit, QStringLiteral("1xa2"));
    EXPECT_EQ(edit.text(), QStringLiteral("1b2"));
    EXPECT_EQ(gesehen, QStringLiteral("1xa2"));

    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(gesehen.back(), TEdit::Ruecktaste);
    EXPECT_EQ(edit.text(), QStringLiteral("1b"));

    // Keys that type nothing are not shown to the handler.
    const qsizetype vorher = gesehen.size();
    QTest::keyClick(&edit, Qt::Key_Left);
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(gesehen.size(), vorher);
    EXPECT_EQ(edit.text(), QStringLiteral("1"));
}

TEST_F(EditFixture, ControlLettersReachTheHandlerAsControlCharacters) {
    edit.SetText(QStringLiteral("12"));
    edit.selectAll();
    edit.OnKeyPress = [this](QChar& key) {
        gesehen += key;
        key = QChar();
    };
    QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier);
    ASSERT_EQ(gesehen.size(), 1);
    EXPECT_EQ(gesehen.at(0).unicode(), 24);
    EXPECT_EQ(edit.text(), QStringLiteral("12")) << "a discarded Ctrl+X must not cut";
}

TEST_F(EditFixture, MaxLengthRefusesFurtherTyping) {
    edit.setMaxLength(3);
    QTest::keyClicks(&edit, QStringLiteral("12345"));
    EXPECT_EQ(edit.text(), QStringLiteral("123"));
    EXPECT_EQ(aenderungen, 3);
}

}  // namespace
