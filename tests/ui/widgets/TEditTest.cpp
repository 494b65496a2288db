#include "ui/widgets/TEdit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <utility>
#include <vector>

namespace {

struct EditFixture : ::testing::Test {
    TEdit edit{nullptr};
    int aenderungen = 0;
    QString gesehen;

    void SetUp() override {
        edit.OnChange = [this] { ++aenderungen; };
        edit.show();
        // Typing goes to the field with the focus.
        edit.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
        edit.setFocus();
    }
};

TEST_F(EditFixture, AenderungsereignisNurBeiEchterAenderung) {
    edit.SetText(QStringLiteral("30.05.1945"));
    EXPECT_EQ(aenderungen, 1);
    edit.SetText(QStringLiteral("30.05.1945"));
    edit.setText(QStringLiteral("30.05.1945"));
    EXPECT_EQ(aenderungen, 1);
    QTest::keyClick(&edit, Qt::Key_1);
    EXPECT_EQ(aenderungen, 2);
    EXPECT_EQ(edit.text(), QStringLiteral("30.05.19451"));
}

// SetText holds back textChanged; who follows the text hears of the program's
// new text by Gesetzt, once, before the change event; typed text comes as
// textChanged.
TEST_F(EditFixture, GesetztMeldetNurDenNeuenTextDesProgramms) {
    std::vector<std::pair<QString, int>> gesetzt;  // text, change events by then
    QObject::connect(&edit, &TEdit::Gesetzt,
                     [this, &gesetzt] { gesetzt.emplace_back(edit.text(), aenderungen); });
    edit.SetText(QStringLiteral("30.05.1945"));
    edit.SetText(QStringLiteral("30.05.1945"));
    QTest::keyClick(&edit, Qt::Key_1);
    const std::vector<std::pair<QString, int>> erwartet{{QStringLiteral("30.05.1945"), 0}};
    EXPECT_EQ(gesetzt, erwartet);
}

TEST_F(EditFixture, VomProgrammGesetzterTextStehtVomAnfangAn) {
    // A field too narrow for its text shows the text's start, not its end.
    QWidget fenster;
    TEdit schmal(&fenster);
    schmal.setGeometry(0, 0, 25, 24);
    QLineEdit anderes(&fenster);
    anderes.setGeometry(0, 30, 80, 24);
    fenster.show();
    anderes.setFocus();
    schmal.SetText(QStringLiteral("-1000"));
    EXPECT_EQ(schmal.cursorPosition(), 0);
    schmal.setCursorPosition(5);
    schmal.SetText(QStringLiteral("1000"));
    EXPECT_EQ(schmal.cursorPosition(), 0);
    // In the field the user types in, the typing goes on after the text.
    edit.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
    ASSERT_TRUE(edit.hasFocus());
    edit.SetText(QStringLiteral("1000"));
    QTest::keyClick(&edit, Qt::Key_5);
    EXPECT_EQ(edit.text(), QStringLiteral("10005"));
}

TEST_F(EditFixture, KeyPressSiehtGetippteZeichenUndKannSieVerwerfenOderErsetzen) {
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

TEST_F(EditFixture, StrgBuchstabenErreichenDenHandlerAlsSteuerzeichen) {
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

// A filter like the date field's: digits pass, everything else is discarded.
// It notes each character together with the text the field held then.
struct GefiltertFixture : EditFixture {
    QStringList vorher;

    void SetUp() override {
        EditFixture::SetUp();
        edit.OnKeyPress = [this](QChar& key) {
            gesehen += key;
            vorher << edit.text();
            if (!key.isDigit()) key = QChar();
        };
    }

    void Taste(Qt::Key taste, const QString& text, Qt::KeyboardModifiers mods) {
        QTest::sendKeyEvent(QTest::KeyAction::Click, &edit, taste, text, mods);
    }

    void Eingabemethode(const QString& fertig, const QString& entwurf = QString()) {
        QInputMethodEvent event(entwurf, {});
        event.setCommitString(fertig);
        QApplication::sendEvent(&edit, &event);
    }
};

TEST_F(GefiltertFixture, GetippteZeichenGehenDurchDenHandlerMitJederUmschalttaste) {
    struct Fall {
        Qt::Key taste;
        QString text;
        Qt::KeyboardModifiers mods;
    };
    const std::vector<Fall> faelle{
        {Qt::Key_A, "a", Qt::AltModifier},
        {Qt::Key_Comma, ",", Qt::AltModifier},
        {Qt::Key_Period, ".", Qt::AltModifier},
        {Qt::Key_A, "A", Qt::AltModifier | Qt::ShiftModifier},
        // AltGr: on X11 a group switch, elsewhere Ctrl+Alt.
        {Qt::Key_Q, "@", Qt::GroupSwitchModifier},
        {Qt::Key_Q, "@", Qt::ControlModifier | Qt::AltModifier},
        {Qt::Key_E, QString(QChar(0x20ac)), Qt::ControlModifier | Qt::AltModifier},
        {Qt::Key_A, "a", Qt::MetaModifier},
        {Qt::Key_Space, " ", Qt::NoModifier},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        gesehen.clear();
        edit.SetText(QStringLiteral("12"));
        Taste(f.taste, f.text, f.mods);
        EXPECT_EQ(gesehen, f.text);
        EXPECT_EQ(edit.text(), QStringLiteral("12"));
    }
    // What the handler lets through is typed, modifiers or not.
    Taste(Qt::Key_3, QStringLiteral("3"), Qt::AltModifier);
    Taste(Qt::Key_4, QStringLiteral("4"), Qt::GroupSwitchModifier);
    EXPECT_EQ(edit.text(), QStringLiteral("1234"));
}

TEST_F(GefiltertFixture,
       TotTastenSetzenZusammenUndEingabemethodenGehenZeichenweiseDurchDenHandler) {
    edit.SetText(QStringLiteral("1"));
    Eingabemethode(QStringLiteral("^"));       // dead ^, then space
    Eingabemethode(QStringLiteral("\u00e9"));  // dead acute, then e
    EXPECT_EQ(gesehen, QStringLiteral("^\u00e9"));
    EXPECT_EQ(edit.text(), QStringLiteral("1"));

    // A text of several characters: each is judged on the text that the ones
    // before it left, and only the discarded ones are missing.
    gesehen.clear();
    vorher.clear();
    Eingabemethode(QStringLiteral("2x3"));
    EXPECT_EQ(gesehen, QStringLiteral("2x3"));
    EXPECT_EQ(vorher, (QStringList{"1", "12", "12"}));
    EXPECT_EQ(edit.text(), QStringLiteral("123"));

    // A character beyond 16 bits reaches the handler as its two halves.
    gesehen.clear();
    Eingabemethode(QString::fromUcs4(U"\U0001F600"));
    EXPECT_EQ(gesehen, QString::fromUcs4(U"\U0001F600"));
    EXPECT_EQ(edit.text(), QStringLiteral("123"));

    // What is still being composed is not typed yet and not shown to the handler.
    gesehen.clear();
    Eingabemethode(QString(), QStringLiteral("^"));
    EXPECT_TRUE(gesehen.isEmpty());
    EXPECT_EQ(edit.text(), QStringLiteral("123"));
    Eingabemethode(QStringLiteral("4"));
    EXPECT_EQ(edit.text(), QStringLiteral("1234"));
}

TEST_F(GefiltertFixture, OhneHandlerTipptJederEingabeweg) {
    edit.OnKeyPress = nullptr;
    Taste(Qt::Key_A, QStringLiteral("a"), Qt::AltModifier);
    Eingabemethode(QStringLiteral("\u00e9x"));
    EXPECT_EQ(edit.text(), QStringLiteral("a\u00e9x"));
}

TEST_F(GefiltertFixture, TastenOhneZeichenWirkenWieZuvor) {
    edit.SetText(QStringLiteral("123"));
    for (const Qt::Key taste : {Qt::Key_Home, Qt::Key_Right, Qt::Key_Delete, Qt::Key_F5,
                                Qt::Key_End, Qt::Key_Left, Qt::Key_Delete}) {
        QTest::keyClick(&edit, taste);
    }
    EXPECT_TRUE(gesehen.isEmpty());
    EXPECT_EQ(edit.text(), QStringLiteral("1"));
}

TEST_F(GefiltertFixture, EinfuegenWirdNichtGefiltertAberAufDieHoechstlaengeGekuerzt) {
    edit.setMaxLength(10);
    QApplication::clipboard()->setText(QStringLiteral("ab.,12345678"));
    QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(edit.text(), QStringLiteral("ab.,123456"));
    edit.SetText(QString());
    edit.paste();  // what the context menu's "paste" does
    EXPECT_EQ(edit.text(), QStringLiteral("ab.,123456"));
    EXPECT_TRUE(gesehen.isEmpty());

    // Ctrl+V arrives as a control character, which this filter discards.
    edit.SetText(QString());
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(gesehen, QString(QChar(0x16)));
    EXPECT_EQ(edit.text(), QString());
}

TEST_F(EditFixture, MaxLengthWeistWeiteresTippenAb) {
    edit.setMaxLength(3);
    QTest::keyClicks(&edit, QStringLiteral("12345"));
    EXPECT_EQ(edit.text(), QStringLiteral("123"));
    EXPECT_EQ(aenderungen, 3);
}

}  // namespace
