#include "app/Anwendung.h"

#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "app/Meldungen.h"
#include "dates/Datumskern.h"
#include "ui/main/Unit1.h"
#include "ui/widgets/Ereignisse.h"
#include "ui/year/Unit2.h"
#include "ui/zugang/Zugaenglichkeit.h"

namespace {

// The error box for whatever was thrown: an exception's own message, or a
// general text for anything else.
void AusnahmeZeigen(const std::exception_ptr& fehler) {
    try {
        std::rethrow_exception(fehler);
    } catch (const std::exception& e) {
        FehlerZeigen(e);
    } catch (...) {
        FehlerZeigen(QStringLiteral("Unbekannter Fehler"));
    }
}

}  // namespace

TAnwendung::TAnwendung(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(AnwendungsTitel);
    // The program ends when the main window closes, not when the last one does.
    setQuitOnLastWindowClosed(false);
    // Qt's own texts (the edit fields' context menu, standard buttons) in German,
    // like the rest of the program; without the file they stay English.
    auto* qt_texte = new QTranslator(this);
    if (qt_texte->load(QStringLiteral("qtbase_de"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installTranslator(qt_texte);
    }
    FehlerAnzeigeSetzen(&AusnahmeZeigen);
    // Screen readers see the calendars as tables.
    ZugaenglichkeitEinrichten();
}

bool TAnwendung::notify(QObject* empfaenger, QEvent* event) {
    try {
        return QApplication::notify(empfaenger, event);
    } catch (...) {
        AusnahmeZeigen(std::current_exception());
    }
    return true;
}

bool TAnwendung::event(QEvent* event) {
    // The desktop's regional settings changed: names and date order follow.
    if (event->type() == QEvent::LocaleChange) LocaleLesen();
    if (event->type() == QEvent::Quit) {
        // The session ends (log off, shut down): the program ends without
        // closing its windows, so no close handler runs and nothing is saved.
        Beenden();
        return true;
    }
    return QApplication::event(event);
}

void TAnwendung::Beenden() {
    // exit() rather than quit(): quit() would first close every visible window
    // and run its close handler.
    exit(0);
}

void ErstellungsSchritte(const std::function<void()>& schritte) { HandlerAusfuehren(schritte); }

int Starten(TAnwendung& anwendung, const std::function<TEinstellungsPfade()>& pfade) {
    LocaleLesen();

    auto form1 = std::make_unique<TForm1>(&MeldungZeigen);
    Form1 = form1.get();
    form1->EinstellungsDatei = [pfade] { return pfade().Data1; };
    ErstellungsSchritte([&] { form1->FormCreate(); });
    QObject::connect(form1.get(), &TForm::Geschlossen, &anwendung, &TAnwendung::Beenden);

    auto form2 = std::make_unique<TForm2>(&MeldungZeigen);
    Form2 = form2.get();
    form2->EinstellungsDatei = [pfade] { return pfade().Data2; };
    ErstellungsSchritte([&] { form2->FormCreate(); });

    form1->show();
    const int ergebnis = TAnwendung::exec();
    // The windows go without any further handler.
    Form2 = nullptr;
    Form1 = nullptr;
    return ergebnis;
}
