// A main window on a fixed day (Monday 5 February 2024) with German names,
// its messages recorded instead of shown.
#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <QTest>
#include <memory>

#include "dates/Datumskern.h"
#include "tests/dates/TestHilfen.h"
#include "tests/support/Einstellungsordner.h"
#include "ui/main/Unit1.h"

using testhilfen::DeutscheEinstellungen;

struct Form1Fixture : ::testing::Test {
    QStringList meldungen;
    // Holds a data1.ini at the window's layout position, so creation shows no
    // message.
    TEinstellungsordner einstellungen;
    std::unique_ptr<TForm1> form;

    void SetUp() override {
        DatumseinstellungenSetzen(DeutscheEinstellungen());
        UhrSetzen([] { return TLokaleZeit{2024, 2, 5, 9, 30, 0, 0}; });
        einstellungen.Schreiben(QStringLiteral("data1.ini"), Data1AmLayoutplatz);
        form = std::make_unique<TForm1>([this](const QString& text) { meldungen << text; });
        form->EinstellungsDatei = [this] {
            return einstellungen.Pfad(QStringLiteral("data1.ini"));
        };
        Form1 = form.get();
        form->FormCreate();
    }

    void TearDown() override {
        Form1 = nullptr;
        form.reset();
        UhrSetzen({});
    }

    void Zeigen() {
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    // The selected day's fields: month, date, long date, day field, stepper, week.
    QStringList Anzeige() const {
        return {form->Label1->text(),
                form->Label2->text(),
                form->GroupBox1->title(),
                form->Edit4->text(),
                QString::number(form->UpDown1->Position()),
                form->Label3->text()};
    }
};
