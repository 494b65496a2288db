// The month grid widget, driven by simulated mouse, key and wheel input on a
// shown window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <QPalette>
#include <QStyleHints>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "dates/Datum.h"
#include "tests/dates/TestHilfen.h"
#include "tests/support/Farbmessung.h"
#include "ui/widgets/Farbwahl.h"
#include "ui/widgets/Geraetepixel.h"
#include "ui/widgets/TCalendar.h"
#include "ui/widgets/TForm.h"

namespace {

using testhilfen::CodierMeldung;
using testhilfen::D;

struct Zelle {
    int spalte = -1;
    int zeile = -1;
};

class TCalendarTest : public ::testing::Test {
protected:
    void SetUp() override {
        DatumseinstellungenSetzen(TDatumseinstellungen::Rueckfall());
        // Today is Monday, 5 February 2024.
        UhrSetzen([] { return TLokaleZeit{2024, 2, 5, 10, 30, 0, 0}; });
        fenster_ = std::make_unique<QWidget>();
        fenster_->resize(210, 190);
        kalender_ = new TCalendar(fenster_.get());
        // Away from the window's corner, so that coordinates must be mapped.
        kalender_->setGeometry(7, 11, 190, 170);
        kalender_->OnChange = [this] {
            ++aenderungen_;
            imOnChange_.push_back({kalender_->CalendarDate(), kalender_->SelektierteSpalte(),
                                   kalender_->SelektierteZeile()});
        };
        fenster_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster_.get()));
        fenster_->activateWindow();
        kalender_->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([this] { return kalender_->hasFocus(); }));
    }

    void TearDown() override {
        fenster_.reset();
        UhrSetzen({});
    }

    QWindow* Fenster() const { return fenster_->windowHandle(); }

    // Window coordinates of a point inside the grid.
    QPoint ImFenster(QPoint punkt) const { return kalender_->mapTo(fenster_.get(), punkt); }
    QPoint Mitte(Zelle z) const {
        return ImFenster(kalender_->ZellRechteck(z.spalte, z.zeile).center());
    }

    // The cell that shows a day number, found through what the grid shows.
    Zelle ZelleVon(int tag) const {
        for (int zeile = 1; zeile <= 6; ++zeile) {
            for (int spalte = 0; spalte < 7; ++spalte) {
                if (kalender_->ZellText(spalte, zeile) == QString::number(tag)) {
                    return {spalte, zeile};
                }
            }
        }
        ADD_FAILURE() << "day " << tag << " not shown";
        return {};
    }

    Zelle Selektiert() const {
        return {kalender_->SelektierteSpalte(), kalender_->SelektierteZeile()};
    }

    void Klick(Zelle z, Qt::MouseButton knopf = Qt::LeftButton) {
        QTest::mouseClick(Fenster(), knopf, {}, Mitte(z));
    }

    // Puts the grid on a date the way the main window does, then forgets the
    // changes that took.
    void Zeigen(int jahr, int monat, int tag) {
        kalender_->SetDay(1);
        kalender_->SetYear(jahr);
        kalender_->SetMonth(monat);
        kalender_->SetDay(tag);
        ASSERT_EQ(kalender_->CalendarDate(), D(jahr, monat, tag));
        aenderungen_ = 0;
        imOnChange_.clear();
    }

    void ErwarteTag(int tag, int aenderungen) {
        EXPECT_EQ(kalender_->Day(), tag);
        EXPECT_EQ(aenderungen_, aenderungen);
        const Zelle z = ZelleVon(tag);
        EXPECT_EQ(Selektiert().spalte, z.spalte);
        EXPECT_EQ(Selektiert().zeile, z.zeile);
    }

    struct Beobachtung {
        TDate datum;
        int spalte, zeile;
    };

    std::unique_ptr<QWidget> fenster_;
    TCalendar* kalender_ = nullptr;
    int aenderungen_ = 0;
    std::vector<Beobachtung> imOnChange_;
};

// February 2024: 1-4 in row 1 from Thursday, 5-11 row 2, 12-18 row 3,
// 19-25 row 4, 26-29 row 5 from Monday; the rest of rows 5 and 6 is blank.

TEST_F(TCalendarTest, BeginntAufHeuteUndNimmtDenTastaturfokus) {
    EXPECT_EQ(kalender_->CalendarDate(), D(2024, 2, 5));
    EXPECT_EQ(kalender_->Year(), 2024);
    EXPECT_EQ(kalender_->Month(), 2);
    EXPECT_EQ(kalender_->Day(), 5);
    EXPECT_EQ(kalender_->StartOfWeek(), 1);
    EXPECT_EQ(kalender_->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(Selektiert().spalte, 0);
    EXPECT_EQ(Selektiert().zeile, 2);
}

TEST_F(TCalendarTest, ZeigtDeutscheKurznamenAbMontagUndDieTageDesMonats) {
    const char* const kopf[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    for (int spalte = 0; spalte < 7; ++spalte) {
        EXPECT_EQ(kalender_->ZellText(spalte, 0).toStdString(), kopf[spalte]);
    }
    EXPECT_EQ(kalender_->ZellText(2, 1), "");
    EXPECT_EQ(kalender_->ZellText(3, 1), "1");
    EXPECT_EQ(kalender_->ZellText(3, 5), "29");
    EXPECT_EQ(kalender_->ZellText(4, 5), "");
    EXPECT_EQ(kalender_->ZellText(0, 6), "");
}

TEST_F(TCalendarTest, StartOfWeekVerschiebtSpaltenAberNichtDasDatum) {
    kalender_->SetStartOfWeek(0);
    EXPECT_EQ(kalender_->ZellText(0, 0), "So");
    EXPECT_EQ(kalender_->ZellText(4, 1), "1");  // Thursday is now column 4
    EXPECT_EQ(Selektiert().spalte, 1);
    EXPECT_EQ(kalender_->Day(), 5);
    EXPECT_EQ(aenderungen_, 0);
}

// --- sizes ---

struct Groesse {
    int breite, hoehe;
    int spalte, zeile;  // column width and row height
};

void PrintTo(const Groesse& g, std::ostream* os) { *os << g.breite << "x" << g.hoehe; }

class TCalendarGroesse : public TCalendarTest, public ::testing::WithParamInterface<Groesse> {};

TEST_P(TCalendarGroesse, ZellenTeilenDieBreiteOhneSechsLinienDurchSieben) {
    const Groesse& g = GetParam();
    kalender_->resize(g.breite, g.hoehe);
    for (int zeile = 0; zeile < 7; ++zeile) {
        for (int spalte = 0; spalte < 7; ++spalte) {
            EXPECT_EQ(kalender_->ZellRechteck(spalte, zeile),
                      QRect(spalte * (g.spalte + 1), zeile * (g.zeile + 1), g.spalte, g.zeile))
                << spalte << "," << zeile;
        }
    }
    EXPECT_LE(kalender_->ZellRechteck(6, 6).right(), g.breite - 1);
    EXPECT_LE(kalender_->ZellRechteck(6, 6).bottom(), g.hoehe - 1);
}

// The widget has no frame: its whole size is the client area.
INSTANTIATE_TEST_SUITE_P(TCalendar, TCalendarGroesse,
                         ::testing::Values(Groesse{190, 170, 26, 23},  // 184/7, 164/7
                                           Groesse{200, 150, 27, 20},  // 194/7, 144/7
                                           Groesse{76, 76, 10, 10},    // exact
                                           Groesse{82, 82, 10, 10}));  // 6 pixels left over

// --- setters and OnChange ---

enum class Teil { Jahr, Monat, Tag };

struct Fall {
    Teil teil;
    int wert;
};

void Setzen(TCalendar& kalender, Teil teil, int wert) {
    switch (teil) {
        case Teil::Jahr:
            kalender.SetYear(wert);
            break;
        case Teil::Monat:
            kalender.SetMonth(wert);
            break;
        case Teil::Tag:
            kalender.SetDay(wert);
            break;
    }
}

TEST_F(TCalendarTest, OnChangeSiehtDasNeueDatumUndDieAuswahl) {
    kalender_->UseCurrentDate = true;
    kalender_->SetDay(14);
    ASSERT_EQ(imOnChange_.size(), 1U);
    EXPECT_EQ(imOnChange_[0].datum, D(2024, 2, 14));
    EXPECT_EQ(imOnChange_[0].spalte, 2);
    EXPECT_EQ(imOnChange_[0].zeile, 3);
    EXPECT_FALSE(kalender_->UseCurrentDate);

    kalender_->SetMonth(9);
    ASSERT_EQ(imOnChange_.size(), 2U);
    EXPECT_EQ(imOnChange_[1].datum, D(2024, 9, 14));
    EXPECT_EQ(imOnChange_[1].spalte, 5);  // 14 September 2024 is a Saturday
    EXPECT_EQ(imOnChange_[1].zeile, 3);

    kalender_->SetYear(1945);
    ASSERT_EQ(imOnChange_.size(), 3U);
    EXPECT_EQ(imOnChange_[2].datum, D(1945, 9, 14));
}

TEST_F(TCalendarTest, UebergangeneSetzungenLoesenKeinOnChangeAus) {
    for (const Fall f :
         {Fall{Teil::Jahr, 0}, Fall{Teil::Jahr, 2024}, Fall{Teil::Monat, -1}, Fall{Teil::Monat, 13},
          Fall{Teil::Monat, 2}, Fall{Teil::Tag, 0}, Fall{Teil::Tag, 5}, Fall{Teil::Tag, 30}}) {
        Setzen(*kalender_, f.teil, f.wert);
        EXPECT_EQ(kalender_->CalendarDate(), D(2024, 2, 5)) << f.wert;
    }
    EXPECT_EQ(aenderungen_, 0);
}

TEST_F(TCalendarTest, GescheiterteSetzungenWerfenUndBehaltenDasDatumOhneOnChange) {
    Zeigen(2024, 1, 31);
    for (const Fall f : {Fall{Teil::Jahr, 10000}, Fall{Teil::Jahr, 70000}, Fall{Teil::Monat, 2},
                         Fall{Teil::Monat, 11}}) {
        try {
            Setzen(*kalender_, f.teil, f.wert);
            ADD_FAILURE() << "no error for " << f.wert;
        } catch (const EConvertError& e) {
            EXPECT_STREQ(e.what(), CodierMeldung);
        }
        EXPECT_EQ(kalender_->CalendarDate(), D(2024, 1, 31));
    }
    EXPECT_EQ(aenderungen_, 0);
    ErwarteTag(31, 0);
}

TEST_F(TCalendarTest, MonatsschritteLoesenJeEinOnChangeAus) {
    Zeigen(2024, 3, 31);
    kalender_->PrevMonth();
    EXPECT_EQ(kalender_->CalendarDate(), D(2024, 2, 29));
    kalender_->NextMonth();
    EXPECT_EQ(kalender_->CalendarDate(), D(2024, 3, 29));
    ASSERT_EQ(imOnChange_.size(), 2U);
    EXPECT_EQ(imOnChange_[0].datum, D(2024, 2, 29));
    EXPECT_EQ(imOnChange_[1].datum, D(2024, 3, 29));
}

TEST_F(TCalendarTest, MonatsschritteUeberDenBereichWerfenOhneOnChange) {
    Zeigen(1, 1, 20);
    EXPECT_THROW(kalender_->PrevMonth(), EConvertError);
    EXPECT_EQ(kalender_->CalendarDate(), D(1, 1, 20));
    Zeigen(9999, 12, 20);
    EXPECT_THROW(kalender_->NextMonth(), EConvertError);
    EXPECT_EQ(kalender_->CalendarDate(), D(9999, 12, 20));
    EXPECT_EQ(aenderungen_, 0);
}

TEST_F(TCalendarTest, EinFehlerAusOnChangeErreichtDenAufruferNachDemSpeichernDesDatums) {
    kalender_->OnChange = [] { throw std::runtime_error("Handler"); };
    EXPECT_THROW(kalender_->SetDay(14), std::runtime_error);
    EXPECT_EQ(kalender_->Day(), 14);
    EXPECT_EQ(Selektiert().spalte, 2);
    EXPECT_EQ(Selektiert().zeile, 3);
}

// --- mouse ---

TEST_F(TCalendarTest, KlickAufEinenTagWaehltIhnMitEinemOnChange) {
    Klick(ZelleVon(14));
    ErwarteTag(14, 1);
    ASSERT_EQ(imOnChange_.size(), 1U);
    EXPECT_EQ(imOnChange_[0].datum, D(2024, 2, 14));
    Klick(ZelleVon(29));
    ErwarteTag(29, 2);
}

TEST_F(TCalendarTest, KlickAufDenGewaehltenTagLoestNichtsAus) {
    Klick(ZelleVon(5));
    ErwarteTag(5, 0);
}

TEST_F(TCalendarTest, KlickAufLeereOderKopfzelleAendertNichts) {
    for (const Zelle z :
         {Zelle{0, 1}, Zelle{2, 1}, Zelle{4, 5}, Zelle{6, 6}, Zelle{0, 0}, Zelle{3, 0}}) {
        Klick(z);
        ErwarteTag(5, 0);
    }
    // The pixels that the division by 7 leaves at the right edge belong to no cell.
    QTest::mouseClick(Fenster(), Qt::LeftButton, {}, ImFenster(QPoint(189, 100)));
    ErwarteTag(5, 0);
}

TEST_F(TCalendarTest, ZiehenBewegtDieAuswahlUndLoslassenSetztDenTag) {
    QTest::mousePress(Fenster(), Qt::LeftButton, {}, Mitte(ZelleVon(12)));
    for (const int tag : {13, 20}) {
        QTest::mouseMove(Fenster(), Mitte(ZelleVon(tag)));
        EXPECT_EQ(Selektiert().spalte, ZelleVon(tag).spalte);
        EXPECT_EQ(Selektiert().zeile, ZelleVon(tag).zeile);
        EXPECT_EQ(kalender_->Day(), 5);  // not before the release
    }
    // Blank and header cells do not take the selection.
    QTest::mouseMove(Fenster(), Mitte({5, 5}));
    QTest::mouseMove(Fenster(), Mitte({5, 0}));
    EXPECT_EQ(Selektiert().spalte, ZelleVon(20).spalte);
    EXPECT_EQ(Selektiert().zeile, ZelleVon(20).zeile);
    EXPECT_EQ(aenderungen_, 0);
    QTest::mouseRelease(Fenster(), Qt::LeftButton, {}, Mitte({5, 0}));
    ErwarteTag(20, 1);
}

TEST_F(TCalendarTest, ZiehenAusDemKopfWaehltNichts) {
    QTest::mousePress(Fenster(), Qt::LeftButton, {}, Mitte({2, 0}));
    QTest::mouseMove(Fenster(), Mitte(ZelleVon(14)));
    QTest::mouseRelease(Fenster(), Qt::LeftButton, {}, Mitte(ZelleVon(14)));
    ErwarteTag(5, 0);
}

// Press, release and press again, two pixels apart across the line between
// 13 and 14. Close together in time that is a double click.
class TCalendarDoppelklick : public TCalendarTest {
protected:
    void Klicks(int abstandMs) {
        const QPoint a = ImFenster(kalender_->ZellRechteck(1, 3).topRight() + QPoint(0, 10));
        const QPoint b = ImFenster(kalender_->ZellRechteck(2, 3).topLeft() + QPoint(0, 10));
        ASSERT_LE((b - a).manhattanLength(),
                  QGuiApplication::styleHints()->mouseDoubleClickDistance());
        int zeit = QTest::lastMouseTimestamp + 1000;
        auto senden = [&](QPoint p, Qt::MouseButtons knoepfe, QEvent::Type art, int warten) {
            zeit += warten;
            qt_handleMouseEvent(Fenster(), p, Fenster()->mapToGlobal(p), knoepfe, Qt::LeftButton,
                                art, Qt::NoModifier, zeit);
            QApplication::processEvents();
        };
        senden(a, Qt::LeftButton, QEvent::MouseButtonPress, 0);
        senden(a, Qt::NoButton, QEvent::MouseButtonRelease, 10);
        ASSERT_EQ(kalender_->Day(), 13);
        senden(b, Qt::LeftButton, QEvent::MouseButtonPress, abstandMs);
        senden(b, Qt::NoButton, QEvent::MouseButtonRelease, 10);
        QTest::lastMouseTimestamp = zeit + 1000;
    }
};

TEST_F(TCalendarDoppelklick, ZweiterDruckEinesDoppelklicksWaehltNichts) {
    Klicks(10);
    ErwarteTag(13, 1);
}

TEST_F(TCalendarDoppelklick, ZweiLangsameKlicksWaehlenZweimal) {
    Klicks(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
    ErwarteTag(14, 2);
}

TEST_F(TCalendarTest, RechtsklickOeffnetDasPopupMenuOhneAuswahl) {
    auto* menue = new QMenu(fenster_.get());
    menue->addAction(QStringLiteral("Heute"));
    kalender_->PopupMenu = menue;
    Klick(ZelleVon(14), Qt::RightButton);
    EXPECT_TRUE(QTest::qWaitFor([menue] { return menue->isVisible(); }, 2000));
    ErwarteTag(5, 0);
    menue->close();
    EXPECT_TRUE(QTest::qWaitFor([menue] { return !menue->isVisible(); }, 2000));
}

// The Menu key and Shift+F10 open it at the selected day with its first
// item chosen, so that Return takes it; the selection stays.
TEST_F(TCalendarTest, MenuetasteUndUmschaltF10OeffnenDasPopupMenuAmGewaehltenTag) {
    auto* menue = new QMenu(fenster_.get());
    QAction* heute = menue->addAction(QStringLiteral("Heute"));
    kalender_->PopupMenu = menue;
    const Zelle gewaehlt = Selektiert();
    for (const auto& [taste, umschalt] :
         {std::pair{Qt::Key_Menu, Qt::NoModifier}, std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
        QTest::keyClick(Fenster(), taste, umschalt);
        EXPECT_TRUE(QTest::qWaitFor([menue] { return menue->isVisible(); }, 2000)) << taste;
        EXPECT_EQ(menue->pos(),
                  kalender_->mapToGlobal(
                      kalender_->ZellRechteck(gewaehlt.spalte, gewaehlt.zeile).center()))
            << taste;
        EXPECT_TRUE(QTest::qWaitFor([&] { return menue->activeAction() == heute; }, 2000)) << taste;
        menue->close();
        EXPECT_TRUE(QTest::qWaitFor([menue] { return !menue->isVisible(); }, 2000));
    }
    QTest::keyClick(Fenster(), Qt::Key_F10);
    EXPECT_FALSE(menue->isVisible()) << "F10 alone belongs to the menu bar";
    ErwarteTag(5, 0);
}

TEST_F(TCalendarTest, RechteTasteOhneMenueWaehltNichts) {
    Klick(ZelleVon(14), Qt::RightButton);
    ErwarteTag(5, 0);
}

TEST_F(TCalendarTest, SchreibgeschuetztesRasterUebergehtMausUndTasten) {
    kalender_->ReadOnly = true;
    Klick(ZelleVon(14));
    QTest::keyClick(Fenster(), Qt::Key_Right);
    ErwarteTag(5, 0);
    kalender_->SetDay(14);  // the program still can
    ErwarteTag(14, 1);
}

// --- keys ---

struct Taste {
    int jahr, monat, tag;
    Qt::Key taste;
    Qt::KeyboardModifiers mods;
    int neuerTag;  // the old day when refused
};

void PrintTo(const Taste& t, std::ostream* os) {
    *os << t.tag << "." << t.monat << "." << t.jahr << ", "
        << QKeySequence(static_cast<int>(t.mods.toInt()) | t.taste).toString().toStdString();
}

class TCalendarTasten : public TCalendarTest, public ::testing::WithParamInterface<Taste> {};

TEST_P(TCalendarTasten, BewegenDieAuswahlUndSetzenDenTag) {
    const Taste& t = GetParam();
    Zeigen(t.jahr, t.monat, t.tag);
    QTest::keyClick(Fenster(), t.taste, t.mods);
    ErwarteTag(t.neuerTag, t.neuerTag == t.tag ? 0 : 1);
    if (t.neuerTag != t.tag) {
        ASSERT_EQ(imOnChange_.size(), 1U);
        EXPECT_EQ(imOnChange_[0].datum, D(t.jahr, t.monat, t.neuerTag));
    }
}

// September 2024: 1 alone in row 1 under Sunday; 2-8 row 2 ... 23-29 row 5;
// 30 alone in row 6 under Monday. January 2024 begins on a Monday.
INSTANTIATE_TEST_SUITE_P(
    TCalendar, TCalendarTasten,
    ::testing::Values(Taste{2024, 2, 5, Qt::Key_Right, {}, 6},
                      Taste{2024, 2, 5, Qt::Key_Left, {}, 5},  // no wrap to the 4th
                      Taste{2024, 2, 11, Qt::Key_Right, {}, 11},
                      Taste{2024, 2, 6, Qt::Key_Left, {}, 5},
                      Taste{2024, 2, 5, Qt::Key_Down, {}, 12},
                      Taste{2024, 2, 5, Qt::Key_Up, {}, 5},  // blank above
                      Taste{2024, 2, 8, Qt::Key_Up, {}, 1},
                      Taste{2024, 2, 27, Qt::Key_Down, {}, 27},  // row 6 blank
                      Taste{2024, 2, 7, Qt::Key_Home, {}, 5},
                      Taste{2024, 2, 7, Qt::Key_End, {}, 11},
                      Taste{2024, 9, 1, Qt::Key_Home, {}, 1},  // blank row start
                      Taste{2024, 1, 17, Qt::Key_Home, Qt::ControlModifier, 1},
                      Taste{2024, 2, 17, Qt::Key_Home, Qt::ControlModifier, 17},  // blank
                      Taste{2024, 1, 17, Qt::Key_End, Qt::ControlModifier, 17},   // always blank
                      Taste{2024, 2, 9, Qt::Key_PageUp, {}, 2},
                      Taste{2024, 2, 7, Qt::Key_PageUp, {}, 7},  // blank
                      Taste{2024, 9, 9, Qt::Key_PageDown, {}, 30},
                      Taste{2024, 9, 10, Qt::Key_PageDown, {}, 10},  // blank
                      Taste{2024, 2, 9, Qt::Key_Left, Qt::KeypadModifier, 8}));

TEST_F(TCalendarTest, AndereTastenGehenDurch) {
    QTest::keyClick(Fenster(), Qt::Key_A);
    QTest::keyClick(Fenster(), Qt::Key_Return);
    ErwarteTag(5, 0);
}

// --- wheel ---

class TCalendarRad : public TCalendarTest {
protected:
    void Drehen(int winkel) {
        const QPointF lokal = kalender_->ZellRechteck(3, 3).center();
        QWheelEvent rad(lokal, kalender_->mapToGlobal(lokal), QPoint(), QPoint(0, winkel),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(kalender_, &rad);
    }
};

TEST_F(TCalendarRad, RunterUndHochBewegenEineWochenzeileJeRaste) {
    Zeigen(2024, 9, 9);
    Drehen(-120);
    ErwarteTag(16, 1);
    Drehen(-120);
    Drehen(-120);
    ErwarteTag(30, 3);
    Drehen(-120);  // not below row 6
    ErwarteTag(30, 3);
    Drehen(120);
    ErwarteTag(23, 4);
    Drehen(240);  // two notches at once
    ErwarteTag(9, 6);
    Drehen(120);
    ErwarteTag(2, 7);
    Drehen(120);  // row 1 is blank under Monday
    ErwarteTag(2, 7);
}

TEST_F(TCalendarRad, TeileEinerRasteSummierenSich) {
    Drehen(-60);
    ErwarteTag(5, 0);
    Drehen(-60);
    ErwarteTag(12, 1);
}

// --- painting ---

class TCalendarBild : public TCalendarTest {
protected:
    QImage Bild() const { return kalender_->grab().toImage(); }
    // Compared as 8-bit RGB: the grabbed image has no finer channels than that.
    static QRgb Farbe(const QImage& bild, QPoint p) { return bild.pixel(p); }
    QRgb Rolle(QPalette::ColorRole rolle) const { return kalender_->palette().color(rolle).rgb(); }
    // The selection's fill: the highlight, deep enough for the highlight text.
    QRgb Auswahl() const { return AuswahlGrund(kalender_->palette()).rgb(); }
    // Ink of the cell's text: pixels that differ from its background.
    static QRect Tinte(const QImage& bild, QRect zelle, QRgb grund) {
        QRect tinte;
        for (int y = zelle.top() + 1; y < zelle.bottom(); ++y) {
            for (int x = zelle.left() + 1; x < zelle.right(); ++x) {
                if (bild.pixel(x, y) != grund) tinte |= QRect(x, y, 1, 1);
            }
        }
        return tinte;
    }
};

TEST_F(TCalendarBild, ZellenUndLinienHabenIhreFarben) {
    const QImage bild = Bild();
    ASSERT_EQ(bild.size(), QSize(190, 170));
    const QRect kopf = kalender_->ZellRechteck(1, 0);
    const QRect tag = kalender_->ZellRechteck(4, 2);  // the 9th
    const QRect leer = kalender_->ZellRechteck(0, 1);
    const QRect sel = kalender_->ZellRechteck(0, 2);  // the 5th
    EXPECT_EQ(Farbe(bild, kopf.topLeft() + QPoint(1, 1)), Rolle(QPalette::Button));
    EXPECT_EQ(Farbe(bild, tag.topLeft() + QPoint(1, 1)), Rolle(QPalette::Base));
    EXPECT_EQ(Farbe(bild, leer.center()), Rolle(QPalette::Base));
    EXPECT_EQ(Farbe(bild, sel.topLeft() + QPoint(2, 2)), Auswahl());
    // One line pixel between neighbours, horizontally and vertically.
    EXPECT_EQ(Farbe(bild, QPoint(tag.right() + 1, tag.center().y())), Rolle(QPalette::Mid));
    EXPECT_EQ(Farbe(bild, QPoint(tag.center().x(), tag.bottom() + 1)), Rolle(QPalette::Mid));
    EXPECT_EQ(Farbe(bild, QPoint(tag.right() + 2, tag.center().y())), Rolle(QPalette::Base));
    // Blank cells show nothing.
    EXPECT_TRUE(Tinte(bild, leer, Rolle(QPalette::Base)).isEmpty());
}

TEST_F(TCalendarBild, TexteSindInIhrenZellenMittig) {
    const QImage bild = Bild();
    const QFontMetrics metrik(kalender_->font());
    struct Probe {
        Zelle zelle;
        QRgb grund;
    };
    for (const Probe f :
         {Probe{{0, 0}, Rolle(QPalette::Button)}, Probe{{6, 0}, Rolle(QPalette::Button)},
          Probe{{3, 1}, Rolle(QPalette::Base)},  // "1"
          Probe{{2, 4}, Rolle(QPalette::Base)},  // "21"
          Probe{{0, 2}, Auswahl()}}) {           // "5", selected
        const QRect zelle = kalender_->ZellRechteck(f.zelle.spalte, f.zelle.zeile);
        const QString text = kalender_->ZellText(f.zelle.spalte, f.zelle.zeile);
        // Where the text box goes: its corner at half the free space.
        const QRect box(zelle.left() + (zelle.width() - metrik.horizontalAdvance(text)) / 2,
                        zelle.top() + (zelle.height() - metrik.height()) / 2,
                        metrik.horizontalAdvance(text), metrik.height());
        const QRect tinte = Tinte(bild, zelle, f.grund);
        ASSERT_FALSE(tinte.isEmpty()) << text.toStdString();
        // The glyphs lie in that box, and about as far from its left as from its right.
        EXPECT_TRUE(box.adjusted(-1, 0, 1, 0).contains(tinte)) << text.toStdString();
        EXPECT_LE(std::abs((tinte.left() - box.left()) - (box.right() - tinte.right())), 3)
            << text.toStdString();
    }
}

// The texts are laid out once per font: after a change of font they are
// measured and centred in the new one; in cells too small for them they are
// cut at the cell's edge and never run into the neighbour.
TEST_F(TCalendarBild, TexteFolgenDerSchriftUndBleibenInIhrerZelle) {
    kalender_->setFont(StandardSchrift(20));
    const QFontMetrics metrik(kalender_->font());
    const QImage bild = Bild();
    const QRect zelle = kalender_->ZellRechteck(2, 4);  // "21"
    const int breite = metrik.horizontalAdvance(QStringLiteral("21"));
    const QRect box(zelle.left() + (zelle.width() - breite) / 2,
                    zelle.top() + (zelle.height() - metrik.height()) / 2, breite, metrik.height());
    const QRect tinte = Tinte(bild, zelle, Rolle(QPalette::Base));
    ASSERT_FALSE(tinte.isEmpty());
    EXPECT_TRUE(box.adjusted(-1, 0, 1, 0).contains(tinte));
    EXPECT_LE(std::abs((tinte.left() - box.left()) - (box.right() - tinte.right())), 3);
    EXPECT_GE(tinte.width(), breite - 4);  // the large font's glyphs, not the small one's

    kalender_->resize(62, 62);  // cells of 8 x 8 pixels
    const QImage klein = Bild();
    for (int spalte = 0; spalte < 7; ++spalte) {
        // The line right of a cell of week row 4 keeps its colour where the
        // cell's text would reach over it.
        const QRect z = kalender_->ZellRechteck(spalte, 4);
        for (int y = z.top(); y <= z.bottom(); ++y) {
            if (spalte < 6) {
                EXPECT_EQ(Farbe(klein, QPoint(z.right() + 1, y)), Rolle(QPalette::Mid))
                    << spalte << "," << y;
            }
        }
    }
}

TEST_F(TCalendarBild, AuswahlIstMitUndOhneFokusHervorgehobenUndNurMitFokusGerahmt) {
    const QRect sel = kalender_->ZellRechteck(0, 2);
    const QImage mit = Bild();
    kalender_->clearFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !kalender_->hasFocus(); }));
    const QImage ohne = Bild();
    int rahmenMit = 0;
    for (int x = sel.left(); x <= sel.right(); ++x) {
        EXPECT_EQ(ohne.pixel(x, sel.top()), Auswahl()) << x;
        if (mit.pixel(x, sel.top()) != Auswahl()) ++rahmenMit;
    }
    EXPECT_GT(rahmenMit, 0);
    // The text is in the highlight text colour either way.
    for (const QImage& bild : {mit, ohne}) {
        bool textFarbe = false;
        for (int y = sel.top() + 2; y < sel.bottom() - 1; ++y) {
            for (int x = sel.left() + 2; x < sel.right() - 1; ++x) {
                textFarbe |= bild.pixel(x, y) == Rolle(QPalette::HighlightedText);
            }
        }
        EXPECT_TRUE(textFarbe);
    }
}

// --- painted at the scale factors of a desktop ---

class TCalendarSkala : public TCalendarBild, public ::testing::WithParamInterface<double> {};

// Measured from the painted pixels: all six lines across and all six down are
// equally wide (a logical pixel rounded to whole device pixels), and the
// selection's fill covers exactly its cell, focus frame and all.
TEST_P(TCalendarSkala, GitterlinienSindGleichBreitUndDieAuswahlFuelltGenauIhreZelle) {
    const double s = GetParam();
    const QImage bild = farbmessung::Gerendert(*kalender_, s);
    const TKalenderRaster& raster = kalender_->Raster();
    ASSERT_EQ(raster.PixelVerhaeltnis(), s);
    const int breite = std::max(1, static_cast<int>(std::lround(s)));
    const QRgb linie = Rolle(QPalette::Mid);
    // Along the top pixel row of week row 3 and the left pixel column of the
    // Wednesdays: no text reaches there.
    EXPECT_EQ(farbmessung::Laeufe(bild, linie, true, raster.ZellRechteck({0, 3}).Oben),
              std::vector<int>(6, breite));
    EXPECT_EQ(farbmessung::Laeufe(bild, linie, false, raster.ZellRechteck({2, 0}).Links),
              std::vector<int>(6, breite));
    QRect fuellung;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if (bild.pixel(x, y) == Auswahl()) fuellung |= QRect(x, y, 1, 1);
        }
    }
    const auto zelle =
        raster.ZellRechteck({kalender_->SelektierteSpalte(), kalender_->SelektierteZeile()});
    EXPECT_EQ(fuellung, AlsQRect(zelle));
}

INSTANTIATE_TEST_SUITE_P(TCalendar, TCalendarSkala, ::testing::Values(1.0, 1.25, 1.5, 1.75, 2.0));

}  // namespace
