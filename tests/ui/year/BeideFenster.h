// Both windows on Friday 19 April 2024 with German names, on a settings folder
// without files; messages and errors recorded instead of shown. The year
// window's test fixtures build on it.
#pragma once

#include <QStringList>
#include <memory>

#include "dates/Datumskern.h"
#include "tests/dates/TestHilfen.h"
#include "tests/support/Einstellungsordner.h"
#include "tests/support/Fehlermerker.h"
#include "ui/main/Unit1.h"
#include "ui/widgets/Ereignisse.h"
#include "ui/year/Unit2.h"

struct TBeideFenster {
    QStringList meldungen;
    QStringList fehler;
    TEinstellungsordner einstellungen;
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm2> form;

    TBeideFenster() {
        DatumseinstellungenSetzen(testhilfen::DeutscheEinstellungen());
        UhrSetzen([] { return TLokaleZeit{2024, 4, 19, 10, 0, 0, 0}; });
        FehlerAnzeigeSetzen(FehlerMerken(fehler));
        const auto melden = [this](const QString& text) { meldungen << text; };
        form1 = std::make_unique<TForm1>(melden);
        form1->EinstellungsDatei = [this] {
            return einstellungen.Pfad(QStringLiteral("data1.ini"));
        };
        Form1 = form1.get();
        form1->FormCreate();
        form = std::make_unique<TForm2>(melden);
        form->EinstellungsDatei = [this] {
            return einstellungen.Pfad(QStringLiteral("data2.ini"));
        };
        Form2 = form.get();
        form->FormCreate();
    }

    ~TBeideFenster() {
        Form2 = nullptr;
        Form1 = nullptr;
        form.reset();
        form1.reset();
        FehlerAnzeigeSetzen({});
        UhrSetzen({});
    }

    TBeideFenster(const TBeideFenster&) = delete;
    TBeideFenster& operator=(const TBeideFenster&) = delete;
};
