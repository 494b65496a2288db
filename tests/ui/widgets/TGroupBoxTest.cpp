#include "ui/widgets/TGroupBox.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "ui/widgets/TForm.h"

namespace {

struct GroupBoxFixture : ::testing::Test {
    QWidget fenster;
    TGroupBox* box = new TGroupBox(QStringLiteral("Montag, 5. Februar 2024"), &fenster);
    QWidget* kind = new QWidget(box);

    void SetUp() override {
        fenster.setFont(StandardSchrift());
        fenster.resize(212, 120);
        box->setGeometry(0, 0, 212, 120);
        kind->setGeometry(8, 20, 190, 70);
        fenster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    }

    QImage Bild() const { return box->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QRgb Farbe(QPalette::ColorRole rolle) const { return box->palette().color(rolle).rgb(); }
};

TEST_F(GroupBoxFixture, KinderBehaltenIhrenPlatzBeiJederBeschriftung) {
    for (const QString& caption :
         {QStringLiteral("Mittwoch, 30. September 2026"), QString(), QStringLiteral("Mai")}) {
        box->setTitle(caption);
        QTest::qWait(1);
        EXPECT_EQ(kind->geometry(), QRect(8, 20, 190, 70)) << caption.toStdString();
    }
}

TEST_F(GroupBoxFixture, DerRahmenIstUmDieBoxGeaetzt) {
    kind->hide();  // the frame's middle in view
    const QImage bild = Bild();
    const QRgb dunkel = Farbe(QPalette::Dark);
    const QRgb hell = Farbe(QPalette::Light);
    ASSERT_NE(dunkel, hell);
    const int w = bild.width();
    const int h = bild.height();
    const int oben = box->RahmenOben();
    const int mitte = h / 2;
    // Each edge: a dark line, and a light one one pixel further right or down.
    EXPECT_EQ(bild.pixel(0, mitte), dunkel);
    EXPECT_EQ(bild.pixel(1, mitte), hell);
    EXPECT_EQ(bild.pixel(w - 2, mitte), dunkel);
    EXPECT_EQ(bild.pixel(w - 1, mitte), hell);
    EXPECT_EQ(bild.pixel(w / 2, h - 2), dunkel);
    EXPECT_EQ(bild.pixel(w / 2, h - 1), hell);
    EXPECT_EQ(bild.pixel(w - 10, oben), dunkel) << "the top edge right of the caption";
    EXPECT_EQ(bild.pixel(w - 10, oben + 1), hell);
    EXPECT_EQ(bild.pixel(4, oben), dunkel) << "the top edge left of the caption";
    EXPECT_EQ(bild.pixel(w / 2, mitte), Farbe(QPalette::Window)) << "inside: the face";
    EXPECT_GT(oben, 0) << "the top edge runs through the caption, not above it";
    EXPECT_LT(oben, box->CaptionRechteck().bottom());
}

// The caption stands in a gap of the top edge, a few pixels in from the left:
// left of it only the frame's lines, under it no line.
TEST_F(GroupBoxFixture, DieBeschriftungSitztEinigePixelEingeruecktInDerOberkante) {
    const QImage bild = Bild();
    const QRect caption = box->CaptionRechteck();
    ASSERT_EQ(caption.left(), TGroupBox::CaptionEinzug);
    const int oben = box->RahmenOben();
    const QRgb flaeche = Farbe(QPalette::Window);
    int ersteSpalte = -1;  // leftmost column with a pixel of the caption's text
    for (int x = 2; x < caption.right() && ersteSpalte < 0; ++x) {
        for (int y = 0; y <= caption.bottom(); ++y) {
            if (y == oben || y == oben + 1) continue;
            if (bild.pixel(x, y) != flaeche) {
                ersteSpalte = x;
                break;
            }
        }
    }
    EXPECT_GE(ersteSpalte, TGroupBox::CaptionEinzug);
    EXPECT_LE(ersteSpalte, TGroupBox::CaptionEinzug + 3);
    // Where the caption has no ink on the edge's row, the line is gone.
    int luecken = 0;
    for (int x = caption.left(); x <= caption.right(); ++x) {
        if (bild.pixel(x, oben) == flaeche) ++luecken;
    }
    EXPECT_GT(luecken, caption.width() / 4);

    // Without a caption the top edge runs through.
    box->setTitle(QString());
    const QImage ohne = Bild();
    for (int x = 0; x < ohne.width() - 1; ++x) {
        ASSERT_EQ(ohne.pixel(x, oben), Farbe(QPalette::Dark)) << x;
    }
}

}  // namespace
