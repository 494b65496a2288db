// Date entry, the availability check of "Beide Diff", the difference message,
// the compact and expanded forms and the menus.
#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QImage>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <vector>

#include "tests/ui/main/Form1Fixture.h"
#include "ui/main/Bilder.h"

namespace {

using Unit1EingabeTest = Form1Fixture;

// Types the keys one by one into Edit1, starting from `start` with the caret at
// `caret` (-1: at the end).
QString Tippen(TEdit* edit, const QString& start, const QString& tasten, int caret = -1) {
    edit->SetText(start);
    edit->setCursorPosition(caret < 0 ? static_cast<int>(start.size()) : caret);
    for (const QChar c : tasten) {
        if (c == u'\b') {
            QTest::keyClick(edit, Qt::Key_Backspace);
        } else {
            QTest::keyClick(edit, c.toLatin1());
        }
    }
    return edit->text();
}

TEST_F(Unit1EingabeTest, TastenfilterLaesstNurZiffernPunkteUndRuecktaste) {
    Zeigen();
    struct Fall {
        QString start;
        QString tasten;
        int caret;
        QString ergebnis;
    };
    const std::vector<Fall> faelle{
        {"", "1..2", -1, "1..2"},
        {"1..2", ".", -1, "1..2"},
        {"1..2", ".", 0, "1..2"},
        {"1..2", ".", 1, "1..2"},
        {"1..2", "\b.", 2, "1..2"},  // deletes one of the two dots, then a dot may follow
        {"", "1.2.3.4.5", -1, "1.2.3.4.5"},
        {"", "30.05.1945", -1, "30.05.1945"},
        {"", ",abc -/+", -1, ""},
        {"12", "\b", -1, "1"},
        {"30.05.1945", "1", -1, "30.05.1945"},  // the eleventh character
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Tippen(form->Edit1, f.start, f.tasten, f.caret), f.ergebnis)
            << "start '" << f.start.toStdString() << "' keys '" << f.tasten.toStdString() << "'";
    }
}

TEST_F(Unit1EingabeTest, TastenfilterWeistAndereZeichenAbUndSiehtNurDenAltenText) {
    Zeigen();
    form->Edit1->SetText(QStringLiteral("1..2"));
    form->Edit1->selectAll();
    QTest::keyClick(form->Edit1, '.');
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("1..2")) << "a full selection changes nothing";
    QTest::keyClick(form->Edit1, '7');
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("7"));

    form->Edit1->SetText(QString());
    QTest::sendKeyEvent(QTest::KeyAction::Click, form->Edit1, Qt::Key_Adiaeresis, QChar(u'ä'),
                        Qt::NoModifier);
    QTest::keyClick(form->Edit1, Qt::Key_Return);
    EXPECT_EQ(form->Edit1->text(), QString());
}

// Every way of typing goes through the filter: keys with Alt or AltGr, and the
// text of dead keys, compose and input methods.
TEST_F(Unit1EingabeTest, TastenfilterLaesstSichNichtDurchUmschalttastenOderEingabemethodenUmgehen) {
    Zeigen();
    // Typed into the field with the focus, where the cursor stays at the end of
    // a text the program sets.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->Edit1->setFocus();
    struct Taste {
        Qt::Key taste;
        QString text;
        Qt::KeyboardModifiers mods;
    };
    const std::vector<Taste> tasten{
        {Qt::Key_A, "a", Qt::AltModifier},
        {Qt::Key_Comma, ",", Qt::AltModifier},
        {Qt::Key_Period, ".", Qt::AltModifier},
        {Qt::Key_Q, "@", Qt::GroupSwitchModifier},                // AltGr on X11
        {Qt::Key_Q, "@", Qt::ControlModifier | Qt::AltModifier},  // AltGr elsewhere
        {Qt::Key_7, "/", Qt::ShiftModifier},
    };
    const QStringList eingabemethode{"^", "\u00e9", "a", ".", "..", ",", "\u00b4"};
    for (const Taste& t : tasten) {
        form->Edit1->SetText(QStringLiteral("1..2"));
        QTest::sendKeyEvent(QTest::KeyAction::Click, form->Edit1, t.taste, t.text, t.mods);
        EXPECT_EQ(form->Edit1->text(), QStringLiteral("1..2")) << t.text.toStdString();
    }
    for (const QString& text : eingabemethode) {
        form->Edit1->SetText(QStringLiteral("1..2"));
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(form->Edit1, &event);
        EXPECT_EQ(form->Edit1->text(), QStringLiteral("1..2")) << text.toStdString();
    }

    // Several characters at once are judged one after the other: the third
    // full stop finds two before it.
    form->Edit1->SetText(QStringLiteral("1"));
    QInputMethodEvent dreiPunkte;
    dreiPunkte.setCommitString(QStringLiteral("...2"));
    QApplication::sendEvent(form->Edit1, &dreiPunkte);
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("1..2"));
}

TEST_F(Unit1EingabeTest, EinfuegenWirdNichtGefiltertStrgVSchon) {
    Zeigen();
    QApplication::clipboard()->setText(QStringLiteral("Heute, 5.2."));
    form->Edit1->SetText(QString());
    QTest::keyClick(form->Edit1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->Edit1->text(), QString()) << "Ctrl+V arrives as a control character";
    QTest::keyClick(form->Edit1, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("Heute, 5.2")) << "cut to ten characters";
}

TEST_F(Unit1EingabeTest, BeideDiffIstNurBeiVollenFeldernFreigegeben) {
    Zeigen();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->Timer1->Enabled(); }, 2000));
    EXPECT_TRUE(form->SpeedButton6->isEnabled()) << "the first check after start";

    form->Edit1->SetText(QStringLiteral("1.1.1990"));
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->SpeedButton6->isEnabled(); }, 2000));
    EXPECT_FALSE(form->Timer1->Enabled()) << "the check runs once";

    form->Edit2->SetText(QStringLiteral("1.1.2000"));  // Edit2 alone arms nothing
    EXPECT_FALSE(form->Timer1->Enabled());
    form->Edit2->SetText(QStringLiteral("01.01.2000"));
    form->Edit1->SetText(QStringLiteral("01.01.1990"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->SpeedButton6->isEnabled(); }, 2000));

    form->Edit1->SetText(QStringLiteral("1234567890"));  // full, though no date
    QTest::qWait(150);
    EXPECT_TRUE(form->SpeedButton6->isEnabled());
}

TEST_F(Unit1EingabeTest, DieDifferenzmeldungNenntBeideDatenUndDieVierZahlen) {
    Zeigen();
    form->SpeedButton3Click();
    form->Edit1->SetText(QStringLiteral("30.05.1945"));
    form->Edit2->SetText(QStringLiteral("20.10.2023"));
    QTest::mouseClick(form->SpeedButton6, Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen.back(), QStringLiteral("Differenz zwischen Mittwoch den 30.05.1945\n"
                                               "und Freitag den 20.10.2023 ist\n"
                                               "\n"
                                               "78 Jahre\n"
                                               "und oder\n"
                                               "941 Monate\n"
                                               "4090 Wochen\n"
                                               "28632 Tage"));

    // The other order names Edit1's date first; the numbers stay.
    form->Edit1->SetText(QStringLiteral("20.10.2023"));
    form->Edit2->SetText(QStringLiteral("30.05.1945"));
    form->SpeedButton6Click();
    EXPECT_TRUE(meldungen.back().startsWith(QStringLiteral(
        "Differenz zwischen Freitag den 20.10.2023\nund Mittwoch den 30.05.1945 ist")));
    EXPECT_TRUE(
        meldungen.back().endsWith(QStringLiteral("78 Jahre\nund oder\n941 Monate\n"
                                                 "4090 Wochen\n28632 Tage")));
}

TEST_F(Unit1EingabeTest, EinFalscherTextLaesstDasFruehereErgebnisUndZeigtKeinenFehler) {
    const QString vorStart =
        QStringLiteral("Label4\nLabel5\n\nLabel6\nLabel7\nLabel8\nLabel9\nLabel10");
    form->Edit1->SetText(QStringLiteral("1234567890"));
    form->SpeedButton6Click();
    EXPECT_EQ(meldungen.back(), vorStart);

    form->Edit1->SetText(QStringLiteral("01.03.2024"));
    form->Edit2->SetText(QStringLiteral("01.04.2024"));
    form->SpeedButton6Click();
    const QString gut = meldungen.back();
    EXPECT_TRUE(gut.endsWith(QStringLiteral("0 Jahre\nund oder\n2 Monate\n4 Wochen\n31 Tage")));

    for (const auto& [a, b] : std::vector<std::pair<QString, QString>>{
             {"31.02.2023", "01.04.2024"}, {"01.03.2024", "abc"}, {"01.03.2024", ""}}) {
        form->Edit1->SetText(a);
        form->Edit2->SetText(b);
        form->SpeedButton6Click();
        EXPECT_EQ(meldungen.back(), gut) << a.toStdString() << " / " << b.toStdString();
    }
}

// The client area ends between the month navigation (bottom 245) and the date
// entry row (top 263) when compact, and below the last row (338) when expanded.
TEST_F(Unit1EingabeTest, KompakteUndErweiterteFormZeigenIhreZeilen) {
    Zeigen();
    const auto bild = [](const TGlyph& glyph) { return glyph.Bild(); };
    const int hoeheKompakt = form->ClientArea()->height();
    EXPECT_TRUE(form->IstEingeklappt());
    EXPECT_EQ(form->Width(), 212);
    EXPECT_EQ(form->Height(), 306);
    EXPECT_GE(hoeheKompakt, 245);
    EXPECT_LE(hoeheKompakt, 263);
    EXPECT_EQ(form->SpeedButton3->toolTip(), QStringLiteral("Einstellung öffnen"));
    EXPECT_EQ(bild(form->SpeedButton3->Glyph()),
              bild(form->ImageList1.GetBitmap(Listenplatz(TBild::PfeilRunter))));

    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
    EXPECT_FALSE(form->IstEingeklappt());
    EXPECT_EQ(form->Width(), 212);
    EXPECT_EQ(form->Height(), 398);
    EXPECT_GE(form->ClientArea()->height(), 338);
    EXPECT_LT(form->ClientArea()->width(), 236) << "the right column stays outside";
    EXPECT_EQ(form->SpeedButton3->toolTip(), QStringLiteral("Einstellung schließen"));
    EXPECT_EQ(bild(form->SpeedButton3->Glyph()),
              bild(form->ImageList1.GetBitmap(Listenplatz(TBild::PfeilHoch))));

    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
    EXPECT_TRUE(form->IstEingeklappt());
    EXPECT_EQ(form->Height(), 306);
    EXPECT_EQ(form->ClientArea()->height(), hoeheKompakt);
}

TEST_F(Unit1EingabeTest, InfomeldungenUndBeenden) {
    form->KalenderInfo1->trigger();
    form->Info1->trigger();
    ASSERT_EQ(meldungen.size(), 2);
    EXPECT_EQ(
        meldungen[0],
        QStringLiteral("Wenn der Kalender geschoben wird\ndann wird der neue Platz gespeichert"));
    const QStringList zeilen = meldungen[1].split(u'\n');
    ASSERT_EQ(zeilen.size(), 5);
    EXPECT_EQ(zeilen[1], QStringLiteral("Version: Tagora 4.0"));

    Zeigen();
    QSignalSpy geschlossen(form.get(), &TForm::Geschlossen);
    form->Beenden1->trigger();
    EXPECT_EQ(geschlossen.count(), 1);
    EXPECT_FALSE(form->isVisible());
}

}  // namespace
