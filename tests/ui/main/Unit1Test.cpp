// The main window's layout: controls, texts, hints, menus, tab order.
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <string>
#include <vector>

#include "tests/ui/main/Form1Fixture.h"

namespace {

struct Steuerelement {
    const char* name;
    QWidget* widget;
    QRect geometrie;  // width 0: the width follows the text
    QString text;
    QString hinweis;
};

QString TextVon(QWidget* w) {
    if (auto* knopf = qobject_cast<QAbstractButton*>(w)) return knopf->text();
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    return {};
}

using Unit1LayoutTest = Form1Fixture;

TEST_F(Unit1LayoutTest, JedesSteuerelementHatPlatzTextUndHinweis) {
    Zeigen();  // the places hold once the frame has been laid out and drawn
    TForm1& f = *form;
    const std::vector<Steuerelement> tabelle{
        {"Calendar1", f.Calendar1, {8, 20, 190, 170}, {}, {}},
        {"Label3", f.Label3, {10, 200, 0, 16}, "6. Woche", {}},
        {"SpeedButton9", f.SpeedButton9, {80, 200, 20, 23}, {}, "Jahres Kalender öffnen"},
        {"SpeedButton3", f.SpeedButton3, {100, 200, 20, 23}, {}, "Einstellung öffnen"},
        {"Label2", f.Label2, {130, 200, 0, 16}, "5.02.2024", {}},
        {"SpeedButton1", f.SpeedButton1, {10, 225, 40, 20}, {}, "Monat zurück"},
        {"Label1", f.Label1, {55, 227, 90, 16}, "Februar", {}},
        {"SpeedButton2", f.SpeedButton2, {150, 225, 40, 20}, {}, "Monat vor"},
        {"Edit1", f.Edit1, {10, 263, 85, 24}, "30.05.1945", {}},
        {"Edit2", f.Edit2, {106, 263, 85, 24}, "05.02.2024", {}},
        {"SpeedButton4", f.SpeedButton4, {10, 290, 50, 20}, "Zeigen", "Neue Eingabe"},
        {"SpeedButton7", f.SpeedButton7, {60, 290, 35, 20}, "H", "Heute Datum"},
        {"SpeedButton8", f.SpeedButton8, {106, 290, 35, 20}, "T", "Test Datum"},
        {"SpeedButton5", f.SpeedButton5, {140, 290, 50, 20}, "Heute", {}},
        {"Edit4", f.Edit4, {10, 314, 40, 24}, "5", {}},
        {"UpDown1", f.UpDown1, {57, 315, 37, 20}, {}, "Tage vor oder zurück"},
        {"SpeedButton6",
         f.SpeedButton6,
         {105, 315, 85, 20},
         "Beide Diff",
         "Differenz zwischen Zeigen und Heute"},
        {"Label4", f.Label4, {236, 224, 0, 16}, "Label4", {}},
        {"Label5", f.Label5, {340, 224, 0, 16}, "Label5", {}},
        {"Label6", f.Label6, {236, 248, 0, 16}, "Label6", {}},
        {"Label7", f.Label7, {340, 248, 0, 16}, "Label7", {}},
        {"Label8", f.Label8, {236, 272, 0, 16}, "Label8", {}},
        {"Label9", f.Label9, {340, 272, 0, 16}, "Label9", {}},
        {"Label10", f.Label10, {332, 296, 0, 16}, "Label10", {}},
        {"Edit3", f.Edit3, {236, 296, 75, 24}, "", {}},
    };
    for (const Steuerelement& s : tabelle) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(s.widget->parentWidget(), f.GroupBox1);
        EXPECT_EQ(s.widget->pos(), s.geometrie.topLeft());
        EXPECT_EQ(s.widget->height(), s.geometrie.height());
        if (s.geometrie.width() > 0) {
            EXPECT_EQ(s.widget->width(), s.geometrie.width());
        } else {
            EXPECT_GE(s.widget->width(),
                      s.widget->fontMetrics().horizontalAdvance(TextVon(s.widget)))
                << "the label's width follows its text";
        }
        if (!s.text.isNull()) {
            EXPECT_EQ(TextVon(s.widget), s.text);
        }
        EXPECT_EQ(s.widget->toolTip(), s.hinweis);
        EXPECT_EQ(s.widget->font().pixelSize(), 13);
        if (auto* knopf = qobject_cast<QAbstractButton*>(s.widget);
            knopf && !knopf->text().isEmpty()) {
            EXPECT_LE(knopf->fontMetrics().horizontalAdvance(knopf->text()), knopf->width() - 4)
                << "the caption fits its button";
        }
    }
    EXPECT_EQ(f.GroupBox1->parentWidget(), f.ClientArea());
    EXPECT_EQ(f.GroupBox1->geometry(), f.ClientArea()->rect());
    EXPECT_EQ(f.GroupBox1->title(), QStringLiteral("Montag, 5. Februar 2024"));
    EXPECT_EQ(f.Label1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

// GroupBox1 looks like a group box: its caption begins a few pixels in from the
// window's left edge, and an etched frame runs along the edges.
TEST_F(Unit1LayoutTest, DerRahmenZeigtSeineEingesetzteBeschriftungUndEineGeaetzteKante) {
    Zeigen();
    const QImage bild = form->GroupBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPalette& farben = form->GroupBox1->palette();
    const QRgb flaeche = farben.color(QPalette::Window).rgb();
    const int zeilen = form->GroupBox1->fontMetrics().height();
    const int mitte = 150;  // beside the grid, above the labels
    EXPECT_EQ(bild.pixel(0, mitte), farben.color(QPalette::Dark).rgb());
    EXPECT_EQ(bild.pixel(1, mitte), farben.color(QPalette::Light).rgb());
    EXPECT_EQ(bild.pixel(2, mitte), flaeche);

    // The caption's leftmost ink, ignoring the frame's lines along the edges.
    int ersteSpalte = -1;
    for (int x = 0; x < 60 && ersteSpalte < 0; ++x) {
        for (int y = 0; y < zeilen; ++y) {
            const QRgb p = bild.pixel(x, y);
            const bool kante =
                p == farben.color(QPalette::Dark).rgb() || p == farben.color(QPalette::Light).rgb();
            if (p != flaeche && !(kante && (x < 2 || y >= zeilen / 2 - 1))) {
                ersteSpalte = x;
                break;
            }
        }
    }
    EXPECT_GE(ersteSpalte, 6) << "the caption stands a few pixels in";
    EXPECT_LE(ersteSpalte, 12);
}

TEST_F(Unit1LayoutTest, FensterrahmenMenuesUndKomponenten) {
    TForm1& f = *form;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Tagora4.0"));
    EXPECT_EQ(f.minimumSize(), f.maximumSize()) << "the user cannot resize the window";
    EXPECT_FALSE(f.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(f.font().pixelSize(), 13);

    QStringList menues;
    for (QAction* a : f.MainMenu1->actions()) {
        menues << a->text() + ":" + a->menu()->actions().value(0)->text();
    }
    EXPECT_EQ(menues, (QStringList{"Datei:Beenden", "Bearbeiten:Kalender Info", "Hilfe:Info"}));

    const auto texte = [](QMenu* m) {
        QStringList t;
        for (QAction* a : m->actions()) t << a->text();
        return t;
    };
    EXPECT_EQ(texte(f.PopupMenu1), (QStringList{"Test1", "Test2", "Test3"}));
    EXPECT_EQ(texte(f.PopupMenu2), QStringList{"Heute"});
    EXPECT_EQ(f.SpeedButton8->PopupMenu, f.PopupMenu1);
    EXPECT_EQ(f.Calendar1->PopupMenu, f.PopupMenu2);

    EXPECT_EQ(f.Timer1->Interval(), 50);
    EXPECT_EQ(f.OpenDialog1.Filter, QStringLiteral("exe Dateien *.exe|*.exe"));
    EXPECT_EQ(f.Edit1->maxLength(), 10);
    EXPECT_EQ(f.Edit2->maxLength(), 10);
    EXPECT_EQ(f.Edit4->maxLength(), 31);
    EXPECT_EQ(f.UpDown1->Min, 1);
    EXPECT_EQ(f.UpDown1->Max, 31);
    EXPECT_EQ(f.Calendar1->StartOfWeek(), 1);

    // Seven 16 x 16 pictures, each drawn on a transparent backdrop (some pixels
    // opaque, not all), no two alike. The bitmaps are of the list's size
    // whatever was added, so what counts is what they show.
    EXPECT_EQ(QSize(f.ImageList1.Width(), f.ImageList1.Height()), QSize(16, 16));
    ASSERT_EQ(f.ImageList1.Count(), 7);
    std::vector<QImage> bilder;
    for (int i = 0; i < f.ImageList1.Count(); ++i) {
        const QImage bild = f.ImageList1.GetBitmap(i).Bild().convertToFormat(QImage::Format_ARGB32);
        int deckend = 0;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) deckend += qAlpha(bild.pixel(x, y)) > 0;
        }
        EXPECT_GT(deckend, 0) << "picture " << i << " is empty";
        EXPECT_LT(deckend, 16 * 16) << "picture " << i << " has no transparent backdrop";
        for (std::size_t k = 0; k < bilder.size(); ++k) {
            EXPECT_NE(bild, bilder[k]) << "pictures " << k << " and " << i << " are alike";
        }
        bilder.push_back(bild);
    }
}

// Tab visits the grid and the fields in their order, as far as the window
// shows them: the compact form only the grid, the expanded one the grid and
// three fields; "Feld ohne Funktion" lies beyond the window's width in both.
TEST_F(Unit1LayoutTest, TabBesuchtDasRasterUndDieSichtbarenEingabefelder) {
    Zeigen();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    struct TFall {
        const char* form;
        std::vector<QWidget*> erwartet;
    };
    const TFall faelle[] = {
        {"kompakt", {form->Calendar1, form->Calendar1}},
        {"erweitert", {form->Edit1, form->Edit4, form->Edit2, form->Calendar1}},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.form);
        if (std::string(fall.form) == "erweitert") {
            form->SpeedButton3Click();
            ASSERT_TRUE(QTest::qWaitFor([&] { return form->Height() == 398; }, 2000));
        }
        form->Calendar1->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->Calendar1->hasFocus(); }, 2000));
        std::vector<QWidget*> besucht;
        for (std::size_t i = 0; i < fall.erwartet.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            besucht.push_back(QApplication::focusWidget());
        }
        EXPECT_EQ(besucht, fall.erwartet);
    }
    for (QWidget* w : {static_cast<QWidget*>(form->SpeedButton4),
                       static_cast<QWidget*>(form->UpDown1), static_cast<QWidget*>(form->Label1)}) {
        EXPECT_EQ(w->focusPolicy(), Qt::NoFocus);
    }
}

}  // namespace
