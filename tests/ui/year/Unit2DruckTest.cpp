// The year window's "Datei" menu prints the sheet of the selected date's year
// through Qt's print preview and saves it as a PDF file: from the menu, from
// the keys, and as a screen reader finds the items.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "tests/dates/TestHilfen.h"
#include "tests/support/Dialogfaenger.h"
#include "tests/support/PdfLeser.h"
#include "tests/support/Tastenpruefung.h"
#include "tests/ui/year/BeideFenster.h"

namespace {

using testhilfen::D;

// The dialog handed to `behandeln`; true once it came.
std::shared_ptr<bool> DialogErwarten(QObject& besitzer, std::function<void(QWidget*)> behandeln) {
    auto gesehen = std::make_shared<bool>(false);
    DialogBehandeln(
        [gesehen, behandeln](QWidget* dialog) {
            *gesehen = true;
            behandeln(dialog);
        },
        &besitzer);
    return gesehen;
}

struct Unit2DruckTest : ::testing::Test, TBeideFenster {
    void SetUp() override {
        form->AussenGroesseSetzen(726, 510);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        Aktivieren();
        form->MonthCalendar1->SetDate(D(2026, 7, 1));
    }

    // The window's keys work while it is active; a closed dialog may leave
    // no window active.
    void Aktivieren() {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Opens the menu with F10 as a keyboard user does and walks down to the
    // item, then presses Return.
    void MitTastenWaehlen(QAction* eintrag) {
        QTest::keyClick(form.get(), Qt::Key_F10);
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->Datei1->isVisible(); }));
        for (int i = 0; i < 4 && form->Datei1->activeAction() != eintrag; ++i) {
            QTest::keyClick(form->Datei1, Qt::Key_Down);
        }
        ASSERT_EQ(form->Datei1->activeAction(), eintrag);
        QTest::keyClick(form->Datei1, Qt::Key_Return);
    }
};

TEST_F(Unit2DruckTest, DateiMenueHaeltDruckenUndPdfVorBeenden) {
    QStringList texte;
    for (const QAction* eintrag : form->Datei1->actions()) {
        texte << (eintrag->isSeparator() ? QStringLiteral("-") : eintrag->text());
    }
    EXPECT_EQ(texte, (QStringList{QStringLiteral("Drucken…"), QStringLiteral("Als PDF speichern…"),
                                  QStringLiteral("-"), QStringLiteral("Beenden")}));
    EXPECT_EQ(form->Drucken1, form->Datei1->actions().at(0));
    EXPECT_EQ(form->AlsPDFspeichern1, form->Datei1->actions().at(1));
    // The other menus as they were.
    EXPECT_EQ(form->MainMenu1->actions().size(), 3);
    EXPECT_EQ(form->Bearbeiten1->actions(), QList<QAction*>{form->Kalendergre1});
    EXPECT_EQ(form->Hilfe1->actions(), QList<QAction*>{form->Info1});

    // A screen reader finds both items by their captions, the print item with
    // its key; F1 names the key.
    QAccessibleInterface* menue = QAccessible::queryAccessibleInterface(form->Datei1);
    ASSERT_NE(menue, nullptr);
    QStringList namen;
    for (int i = 0; i < menue->childCount(); ++i) namen << menue->child(i)->text(QAccessible::Name);
    EXPECT_TRUE(namen.contains(QStringLiteral("Drucken…"))) << namen.join(u'|').toStdString();
    EXPECT_TRUE(namen.contains(QStringLiteral("Als PDF speichern…")))
        << namen.join(u'|').toStdString();
    EXPECT_EQ(Tastenbindung(form->Drucken1), QStringLiteral("<Control>P"));
    meldungen.clear();
    QTest::keyClick(form.get(), Qt::Key_F1);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(UngenannteTasten(*form, meldungen.front()), QStringList{});
    EXPECT_TRUE(meldungen.front().contains(QStringLiteral("Strg+P: Drucken")));
}

// The preview shows one landscape page of the selected date's year with the
// choice in its title, whichever way it was opened.
TEST_F(Unit2DruckTest, DruckenOeffnetDieVorschauAusMenueUndTasten) {
    // Chosen in the main window, as the user does.
    form1->FeiertageWaehlen("BY");
    const std::function<void()> wege[] = {
        [this] { form->Drucken1->trigger(); },
        [this] { QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier); },
        [this] { MitTastenWaehlen(form->Drucken1); },
    };
    for (const auto& weg : wege) {
        Aktivieren();
        QObject wache;
        QString titel;
        int seiten = -1;
        QPageLayout::Orientation lage = QPageLayout::Portrait;
        const auto gesehen = DialogErwarten(wache, [&](QWidget* dialog) {
            titel = dialog->windowTitle();
            if (auto* vorschau = dialog->findChild<QPrintPreviewWidget*>()) {
                seiten = vorschau->pageCount();
                lage = vorschau->orientation();
            }
            if (qobject_cast<QPrintPreviewDialog*>(dialog) == nullptr)
                titel += QStringLiteral(" (keine Vorschau)");
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        weg();
        ASSERT_TRUE(QTest::qWaitFor([&] { return *gesehen; }, 20000));
        EXPECT_EQ(titel, QStringLiteral("Drucken – Kalender 2026 — Bayern"));
        EXPECT_EQ(seiten, 1);
        EXPECT_EQ(lage, QPageLayout::Landscape);
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
    }
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
}

// The save dialog proposes Jahreskalender-JJJJ.pdf in the documents folder,
// and the file chosen there is written.
TEST_F(Unit2DruckTest, AlsPdfSpeichernFragtNachDerDateiUndSchreibtSie) {
    POPPLER_ODER_UEBERSPRINGEN();
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    // The user's folders as the desktop names them (user-dirs.dirs): a
    // documents folder that is there, then one that is not.
    const QByteArray vorher = qgetenv("XDG_CONFIG_HOME");
    QDir(ordner.path()).mkpath(QStringLiteral("config"));
    QDir(ordner.path()).mkpath(QStringLiteral("Dokumente"));
    qputenv("XDG_CONFIG_HOME", ordner.filePath(QStringLiteral("config")).toUtf8());
    auto dokumente = [&](const QString& name) {
        QFile verzeichnisse(ordner.filePath(QStringLiteral("config/user-dirs.dirs")));
        ASSERT_TRUE(verzeichnisse.open(QIODevice::WriteOnly));
        verzeichnisse.write("XDG_DOCUMENTS_DIR=\"" + ordner.filePath(name).toUtf8() + "\"\n");
    };
    const struct {
        std::function<void()> weg;
        std::string land;
        QString dokumente, name, titel, vorschlag;
    } faelle[] = {
        {[this] { form->AlsPDFspeichern1->trigger(); }, "", QStringLiteral("Dokumente"),
         QStringLiteral("a.pdf"), QStringLiteral("Kalender 2026"),
         ordner.filePath(QStringLiteral("Dokumente/Jahreskalender-2026.pdf"))},
        {[this] { MitTastenWaehlen(form->AlsPDFspeichern1); }, "BE", QStringLiteral("fehlt"),
         QStringLiteral("b.pdf"), QStringLiteral("Kalender 2026 — Berlin"),
         QDir::home().filePath(QStringLiteral("Jahreskalender-2026.pdf"))},
    };
    for (const auto& fall : faelle) {
        dokumente(fall.dokumente);
        Aktivieren();
        QObject wache;
        form1->FeiertageWaehlen(fall.land);
        QStringList vorgeschlagen;
        bool speichern = false;
        const QString ziel = ordner.filePath(fall.name);
        const auto gesehen = DialogErwarten(wache, [&](QWidget* dialog) {
            auto* datei = qobject_cast<QFileDialog*>(dialog);
            if (datei == nullptr) {
                dialog->close();
                return;
            }
            vorgeschlagen = datei->selectedFiles();
            speichern = datei->acceptMode() == QFileDialog::AcceptSave;
            datei->selectFile(ziel);
            static_cast<QDialog*>(datei)->accept();  // as its "Speichern" button
        });
        fall.weg();
        ASSERT_TRUE(QTest::qWaitFor([&] { return *gesehen; }, 20000));
        EXPECT_EQ(vorgeschlagen, QStringList{fall.vorschlag});
        EXPECT_TRUE(speichern);
        const TPdfInfo info = PdfInfo(ziel);
        EXPECT_EQ(info.Seiten, 1) << ziel.toStdString();
        EXPECT_EQ(info.Titel, fall.titel);
    }
    // Cancelled, nothing is written.
    QObject wache;
    const auto abgebrochen =
        DialogErwarten(wache, [](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    form->AlsPDFspeichern1->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return *abgebrochen; }, 20000));
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files).size(), 2);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
    if (vorher.isNull()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", vorher);
    }
}

}  // namespace
