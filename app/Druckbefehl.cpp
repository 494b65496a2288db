#include "app/Druckbefehl.h"

#include "app/Befehlszeile.h"

#include <QGuiApplication>
#include <cstdio>

#include "dates/Datum.h"
#include "dates/Wochenregel.h"
#include "ui/druck/Jahresblatt.h"

TBefehlszeilenAntwort PdfSchreiben(const TPdfAuftrag& auftrag, char* programm) {
    // Offscreen whatever the environment names: no display is asked for. Qt
    // sees the program's name only, so that no file or year is taken for one
    // of its own options.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The command answers in German only; Qt's notes about the session it runs
    // in (no runtime folder, no session bus) are not its business.
    qInstallMessageHandler([](QtMsgType art, const QMessageLogContext&, const QString& text) {
        if (art == QtCriticalMsg || art == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    int qtArgc = 1;
    char* qtArgv[] = {programm, nullptr};
    QGuiApplication anwendung(qtArgc, qtArgv);
    TJahresblatt blatt;
    blatt.Jahr = auftrag.Jahr;
    blatt.Land = auftrag.Land;
    blatt.Regel = Wochenregel();
    // A shell or a cron job without a locale (C, POSIX, C.UTF-8) would give
    // English names and Sunday weeks under a German title: the sheet is then
    // German, as scripts/run.sh starts the windows.
    if (UmgebungOhneLocale()) {
        DatumseinstellungenSetzen(DatumseinstellungenAusLocale("de_DE.UTF-8"));
        blatt.Regel = TWochenregel::Rueckfall();
    }
    const QString fehler = JahresblattAlsPdf(QString::fromStdString(auftrag.Datei), blatt);
    if (!fehler.isEmpty()) return {1, {}, "tagora: " + fehler.toStdString() + "\n", {}};
    return {0, {}, {}, {}};
}
