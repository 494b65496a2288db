#include "app/Anwendung.h"

#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "app/Meldungen.h"
#include "dates/dates.h"
#include "ui/main/Unit1.h"
#include "ui/widgets/Ereignisse.h"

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
    FehlerAnzeigeSetzen([](const std::exception_ptr& fehler) {
        try {
            std::rethrow_exception(fehler);
        } catch (const std::exception& e) {
            FehlerZeigen(e);
        } catch (...) {
            FehlerZeigen(QStringLiteral("Unbekannter Fehler"));
        }
    });
}

bool TAnwendung::notify(QObject* empfaenger, QEvent* event) {
    try {
        return QApplication::notify(empfaenger, event);
    } catch (const std::exception& fehler) {
        FehlerZeigen(fehler);
    } catch (...) {
        FehlerZeigen(QStringLiteral("Unbekannter Fehler"));
    }
    return true;
}

bool TAnwendung::event(QEvent* event) {
    // The desktop's regional settings changed: names and date order follow.
    if (event->type() == QEvent::LocaleChange) DatumseinstellungenLesen();
    return QApplication::event(event);
}

void ErstellungsSchritte(const std::function<void()>& schritte) { HandlerAusfuehren(schritte); }

int Starten(TAnwendung& anwendung) {
    DatumseinstellungenLesen();

    auto form1 = std::make_unique<TForm1>(&MeldungZeigen);
    Form1 = form1.get();
    ErstellungsSchritte([&] { form1->FormCreate(); });
    QObject::connect(form1.get(), &TForm::Geschlossen, &anwendung, &QCoreApplication::quit);

    form1->show();
    const int ergebnis = TAnwendung::exec();
    Form1 = nullptr;
    return ergebnis;
}
