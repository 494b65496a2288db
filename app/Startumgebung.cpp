#include "app/Startumgebung.h"

#include <unistd.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <vector>

#include "app/Terminaltext.h"

namespace {

// A number as Qt reads it from these variables; empty where Qt skips it.
std::optional<double> AlsZahl(QStringView text) {
    bool ok = false;
    const double zahl = text.toDouble(&ok);
    return ok ? std::optional(zahl) : std::nullopt;
}

std::string Weg(const char* name, const char* wert, const char* warum) {
    return std::string("tagora: ") + name + "=„" + Zeigbar(wert) +
           "“ wird nicht beachtet: " + warum + "\n";
}

std::string Wert(const char* name, const char* wert) {
    if (wert == nullptr || *wert == '\0') return std::string(name) + " ist nicht gesetzt";
    return std::string(name) + "=„" + Zeigbar(wert) + "“";
}

}  // namespace

TMassstabUrteil MassstaebeBeurteilen(const char* scaleFactor, const char* screenScaleFactors) {
    TMassstabUrteil urteil;
    double global = 1.0;
    if (scaleFactor != nullptr) {
        const QString text = QString::fromLocal8Bit(scaleFactor);
        if (const auto zahl = AlsZahl(text)) {
            if (std::isfinite(*zahl) && *zahl >= MassstabMin && *zahl <= MassstabMax) {
                global = *zahl;
            } else {
                urteil.ScaleFactorWeg = true;
                urteil.Warnung += Weg("QT_SCALE_FACTOR", scaleFactor,
                                      "der Maßstab muss eine Zahl von 0.5 bis 8 sein.");
            }
        }
    }
    if (screenScaleFactors != nullptr) {
        // "1.5;2" or "name=1.5;name=2": Qt takes each number above 0 and
        // raises one below 1 to 1.
        const QString text = QString::fromLocal8Bit(screenScaleFactors);
        for (const QStringView teil : QStringView(text).split(u';')) {
            const auto zahl = AlsZahl(teil.mid(teil.lastIndexOf(u'=') + 1));
            if (!zahl || !(*zahl > 0)) continue;
            if (!std::isfinite(*zahl) || global * std::max(*zahl, 1.0) > MassstabMax) {
                urteil.ScreenScaleFactorsWeg = true;
                urteil.Warnung += Weg("QT_SCREEN_SCALE_FACTORS", screenScaleFactors,
                                      "jeder Maßstab mal QT_SCALE_FACTOR muss eine Zahl bis 8 "
                                      "sein.");
                break;
            }
        }
    }
    return urteil;
}

void MassstaebePruefen() {
    const TMassstabUrteil urteil = MassstaebeBeurteilen(std::getenv("QT_SCALE_FACTOR"),
                                                        std::getenv("QT_SCREEN_SCALE_FACTORS"));
    if (urteil.ScaleFactorWeg) qunsetenv("QT_SCALE_FACTOR");
    if (urteil.ScreenScaleFactorsWeg) qunsetenv("QT_SCREEN_SCALE_FACTORS");
    std::fputs(urteil.Warnung.c_str(), stderr);
}

std::string AnzeigeFehltMeldung(const char* platform, const char* display, const char* wayland) {
    std::string meldung =
        "tagora: Das Programm braucht eine grafische Anzeige: eine X11-Anzeige (DISPLAY) oder "
        "eine Wayland-Anzeige (WAYLAND_DISPLAY, mit dem Wayland-Modul von Qt, Debian-Paket "
        "qt6-wayland).\n";
    if (platform != nullptr && *platform != '\0') {
        meldung += "tagora: Qt kann die Plattform aus " + Wert("QT_QPA_PLATFORM", platform) +
                   " nicht starten; ohne QT_QPA_PLATFORM wählt das Programm selbst.\n";
    } else if ((display == nullptr || *display == '\0') &&
               (wayland == nullptr || *wayland == '\0')) {
        meldung += "tagora: Keine ist gesetzt: weder DISPLAY noch WAYLAND_DISPLAY.\n";
    } else {
        meldung += "tagora: Keine ist zu erreichen (" + Wert("DISPLAY", display) + ", " +
                   Wert("WAYLAND_DISPLAY", wayland) + ").\n";
    }
    return meldung;
}

namespace {

struct TGehalten {
    QtMsgType Art;
    std::string Datei, Funktion, Kategorie;
    int Zeile;
    QString Text;
};

struct TWache {
    QtMessageHandler Vorher = nullptr;
    std::mutex Sperre;  // Qt's threads (the X11 event reader) may speak meanwhile
    std::vector<TGehalten> Gehalten;
    std::string Meldung;  // decided before the program sets QT_QPA_PLATFORM
    bool Aktiv = false;
};

// One for the process, never destroyed: a thread of Qt's may still be in the
// handler when it is taken away again.
TWache& DieWache() {
    static auto* wache = new TWache;
    return *wache;
}

void Behandeln(QtMsgType art, const QMessageLogContext& kontext, const QString& text) {
    TWache& wache = DieWache();
    if (art == QtFatalMsg && text.contains(QStringLiteral("platform plugin"))) {
        // Qt found no platform it can start and would abort.
        std::fputs(wache.Meldung.c_str(), stderr);
        std::fflush(stderr);
        ::_exit(EndeOhneAnzeige);
    }
    const std::string kategorie = kontext.category != nullptr ? kontext.category : "";
    if (art != QtFatalMsg && kategorie.starts_with("qt.qpa")) {
        const std::lock_guard<std::mutex> sperre(wache.Sperre);
        wache.Gehalten.push_back({art, kontext.file != nullptr ? kontext.file : "",
                                  kontext.function != nullptr ? kontext.function : "", kategorie,
                                  kontext.line, text});
        return;
    }
    wache.Vorher(art, kontext, text);
}

}  // namespace

TAnzeigeWaechter::TAnzeigeWaechter() {
    TWache& wache = DieWache();
    wache.Meldung = AnzeigeFehltMeldung(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"),
                                        std::getenv("WAYLAND_DISPLAY"));
    wache.Vorher = qInstallMessageHandler(&Behandeln);
    wache.Aktiv = true;
}

TAnzeigeWaechter::~TAnzeigeWaechter() { Aufheben(); }

void TAnzeigeWaechter::Aufheben() {
    TWache& wache = DieWache();
    if (!wache.Aktiv) return;
    wache.Aktiv = false;
    qInstallMessageHandler(wache.Vorher);
    std::vector<TGehalten> gehalten;
    {
        const std::lock_guard<std::mutex> sperre(wache.Sperre);
        gehalten.swap(wache.Gehalten);
    }
    // What Qt said meanwhile, now that it started: nothing is lost.
    for (const TGehalten& g : gehalten) {
        const QMessageLogContext kontext(g.Datei.c_str(), g.Zeile, g.Funktion.c_str(),
                                         g.Kategorie.c_str());
        qt_message_output(g.Art, kontext, g.Text);
    }
}
