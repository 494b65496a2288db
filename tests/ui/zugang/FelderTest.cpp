// What screen readers see of the edit fields: text and caret, and number
// fields as spin buttons whose new values are told (headless).
#include "ui/zugang/Felder.h"

#include <QAccessible>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/Ereignisschreiber.h"
#include "tests/ui/zugang/Gitterfenster.h"
#include "ui/widgets/TEdit.h"
#include "ui/widgets/TSpinEdit.h"
#include "ui/widgets/TUpDown.h"

namespace {

class FelderTest : public TGitterFenster {};

TEST_F(FelderTest, EinFeldGibtTextUndSchreibmarkeZumLesen) {
    auto* feld = new TEdit(fenster_.get());
    feld->setGeometry(10, 200, 100, 24);
    feld->show();
    feld->setText(QStringLiteral("30.05.1945"));
    feld->setCursorPosition(3);
    feld->setAccessibleName(QStringLiteral("Datum"));
    QAccessibleInterface* zugang = Zugang(feld);
    ASSERT_NE(zugang, nullptr);
    EXPECT_EQ(zugang->role(), QAccessible::EditableText);
    EXPECT_EQ(Name(zugang), QStringLiteral("Datum"));
    EXPECT_EQ(zugang->text(QAccessible::Value), QStringLiteral("30.05.1945"));
    EXPECT_TRUE(zugang->state().editable);
    QAccessibleTextInterface* text = zugang->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 10);
    EXPECT_EQ(text->cursorPosition(), 3);
    EXPECT_EQ(text->text(3, 5), QStringLiteral("05"));
    text->setSelection(0, 0, 2);
    EXPECT_EQ(feld->selectedText(), QStringLiteral("30"));
    int anfang = -1;
    int ende = -1;
    text->selection(0, &anfang, &ende);
    EXPECT_EQ(anfang, 0);
    EXPECT_EQ(ende, 2);
    const QRect zeichen = text->characterRect(1);
    EXPECT_FALSE(zeichen.isEmpty());
    EXPECT_EQ(text->offsetAtPoint(zeichen.center()), 1);
}

TEST_F(FelderTest, EinZahlfeldIstEinDrehfeldMitSeinemWert) {
    auto* weit = new TSpinEdit(fenster_.get());
    weit->setGeometry(10, 200, 60, 24);
    weit->SetValue(300);
    auto* tag = new TEdit(fenster_.get());
    tag->setGeometry(10, 230, 40, 24);
    tag->setText(QStringLiteral("5"));
    auto* schalter = new TUpDown(fenster_.get());
    schalter->Min = 1;
    schalter->Max = 31;
    SchalterfeldVerbinden(*tag, *schalter);
    auto* frei = new TEdit(fenster_.get());
    for (QWidget* w : {static_cast<QWidget*>(weit), static_cast<QWidget*>(tag),
                       static_cast<QWidget*>(schalter), static_cast<QWidget*>(frei)}) {
        w->show();
    }
    struct TFall {
        const char* feld;
        QAccessibleInterface* zugang;
        int wert, min, max;
    };
    const TFall faelle[] = {
        {"Größenfeld", Zugang(weit), 300, std::numeric_limits<int>::min(),
         std::numeric_limits<int>::max()},
        {"Tagesfeld", Zugang(tag), 5, 1, 31},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.feld);
        EXPECT_EQ(f.zugang->role(), QAccessible::SpinBox);
        QAccessibleValueInterface* wert = f.zugang->valueInterface();
        ASSERT_NE(wert, nullptr);
        EXPECT_EQ(wert->currentValue().toInt(), f.wert);
        EXPECT_EQ(wert->minimumValue().toInt(), f.min);
        EXPECT_EQ(wert->maximumValue().toInt(), f.max);
        ASSERT_NE(f.zugang->textInterface(), nullptr) << "still a field to type in";
    }
    EXPECT_EQ(Zugang(frei)->role(), QAccessible::EditableText);
    EXPECT_EQ(Zugang(frei)->valueInterface(), nullptr);

    // Each new value is told; the same number again, or a text that keeps it, is not.
    TEreignisschreiber schreiber;
    schreiber.Leeren();
    weit->SetValue(301);
    weit->setText(QStringLiteral("+301"));
    tag->setText(QStringLiteral("6"));
    EXPECT_EQ(schreiber.Namen(QAccessible::ValueChanged, QAccessible::SpinBox).size(), 2u);
    EXPECT_EQ(Zugang(weit)->valueInterface()->currentValue().toInt(), 301);
    EXPECT_EQ(Zugang(tag)->valueInterface()->currentValue().toInt(), 6);
}

}  // namespace
