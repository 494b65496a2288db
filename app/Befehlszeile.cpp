#include "app/Befehlszeile.h"

#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

#include "dates/Datum.h"
#include "dates/Feiertage.h"

#include "app/Terminaltext.h"

namespace {

using TArgumente = std::span<const std::string_view>;

TBefehlszeilenAntwort Feiertage(TArgumente argumente);
TBefehlszeilenAntwort ArbeitstageZaehlen(TArgumente argumente);
TBefehlszeilenAntwort PdfAuftrag(TArgumente argumente);

// The options that take values: the first argument names one, the rest are
// its values.
struct TOption {
    std::string_view Name;
    std::string_view Werte;  // as the usage line shows them
    std::size_t Mindestens;
    std::size_t Hoechstens;
    TBefehlszeilenAntwort (*Ausfuehren)(TArgumente);
};

constexpr TOption Optionen[] = {
    {"--feiertage", "JAHR [LAND]", 1, 2, Feiertage},
    {"--arbeitstage", "VON BIS [LAND]", 2, 3, ArbeitstageZaehlen},
    {"--pdf", "JAHR DATEI [LAND]", 2, 3, PdfAuftrag},
};

// The licence, as GNU programs state it.
constexpr std::string_view Version =
    "tagora " TAGORA_VERSION
    "\n"
    "Copyright 2026 Die Entwickler von Tagora4.0\n"
    "Lizenz GPL-3.0-or-later: GNU GPL Version 3 oder später <https://gnu.org/licenses/gpl.html>\n"
    "Dies ist freie Software: Sie dürfen sie ändern und weitergeben.\n"
    "Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.\n";

constexpr std::string_view Hilfe =
    "\n"
    "Tagora4.0 ist ein Kalender: ein Monatsblatt mit der Kalenderwoche des gewählten\n"
    "Tages, ein Jahreskalender und die Differenz zweier Daten. Ohne Argument öffnet\n"
    "tagora sein Hauptfenster.\n"
    "\n"
    "  --help     zeigt diese Hilfe und endet\n"
    "  --version  zeigt die Version und die Lizenz und endet\n"
    "  --feiertage JAHR [LAND]\n"
    "             zeigt die gesetzlichen Feiertage eines Jahres, eine Zeile je Tag\n"
    "  --arbeitstage VON BIS [LAND]\n"
    "             zählt die Arbeitstage (Montag bis Freitag ohne Feiertag) von VON\n"
    "             (mitgezählt) bis BIS (nicht mitgezählt), negativ, wenn BIS vor VON liegt\n"
    "  --pdf JAHR DATEI [LAND]\n"
    "             schreibt den Jahreskalender als PDF-Datei DATEI: eine Seite A4 quer\n"
    "             mit Kalenderwochen, mit LAND auch dessen Feiertage (ohne LAND keine)\n"
    "\n"
    "LAND ist DE (bundesweit, die Vorgabe), ein Land (BW, BY, BE, BB, HB, HH, HE, MV,\n"
    "NI, NW, RP, SL, SN, ST, SH, TH) oder die Tage einiger Gemeinden: BY-KATH,\n"
    "BY-AUGSBURG, SN-FRONLEICHNAM, TH-FRONLEICHNAM. Feiertage gibt es ab 1991.\n"
    "Daten werden geschrieben wie im Datumsfeld des Hauptfensters.\n"
    "\n"
    "Die Fenster merken sich ihre Plätze in data1.ini und data2.ini. Ein für alle\n"
    "Benutzer installiertes Programm (das Debian-Paket, cmake --install nach /usr\n"
    "oder /usr/local) legt sie in $XDG_CONFIG_HOME/tagora/ (ohne absolutes\n"
    "XDG_CONFIG_HOME in ~/.config/tagora/), auch für root; jede andere Programmdatei\n"
    "(ein Build, eine Kopie, scripts/install.sh) legt sie neben sich.\n"
    "Die Tasten beider Fenster beschreibt die Handbuchseite: man tagora\n"
    "Ohne grafische Anzeige (X11: DISPLAY, Wayland: WAYLAND_DISPLAY) endet tagora\n"
    "mit einer Meldung und dem Rückgabewert 3.\n";

std::string Aufruf() {
    std::string text = "Aufruf: tagora [--help | --version]\n";
    for (const TOption& o : Optionen) {
        text.append("       tagora ").append(o.Name).append(" ").append(o.Werte).append("\n");
    }
    return text;
}

TBefehlszeilenAntwort Fehler(std::string meldung) {
    return TBefehlszeilenAntwort{2, {}, "tagora: " + std::move(meldung) + "\n"};
}

// Reads a year 1..9999 written in decimal digits only.
bool JahrLesen(std::string_view text, int& jahr) {
    if (text.empty() || text.size() > 9) return false;
    int wert = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        wert = wert * 10 + (c - '0');
    }
    if (wert < 1 || wert > 9999) return false;
    jahr = wert;
    return true;
}

// The code of the Land argument (default "DE"), letters in either case; empty
// with a message when it names no choice.
std::string_view LandLesen(TArgumente argumente, std::size_t stelle, std::string& meldung) {
    if (argumente.size() <= stelle) return "DE";
    std::string gross(argumente[stelle]);
    for (char& c : gross) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    if (const TFeiertagsWahl* wahl = FeiertagsWahlZuCode(gross)) return wahl->Code;
    meldung = "unbekanntes Land „" + Zeigbar(argumente[stelle]) + "“\nGültig sind: ";
    for (const TFeiertagsWahl& w : FeiertagsWahlen()) {
        if (&w != FeiertagsWahlen().data()) meldung.append(", ");
        meldung.append(w.Code);
    }
    return {};
}

TBefehlszeilenAntwort Feiertage(TArgumente argumente) {
    int jahr = 0;
    if (!JahrLesen(argumente[0], jahr)) {
        return Fehler("„" + Zeigbar(argumente[0]) + "“ ist kein Jahr von 1 bis 9999");
    }
    std::string meldung;
    const std::string_view code = LandLesen(argumente, 1, meldung);
    if (code.empty()) return Fehler(std::move(meldung));
    TBefehlszeilenAntwort antwort;
    for (const TFeiertag& f : FeiertageImJahr(jahr, code)) {
        std::uint16_t j = 0, m = 0, t = 0;
        DatumDecodieren(f.Datum, j, m, t);
        char datum[32];
        std::snprintf(datum, sizeof datum, "%02u.%02u.%04u ", unsigned{t}, unsigned{m},
                      unsigned{j});
        antwort.Ausgabe.append(datum).append(f.Name).append("\n");
    }
    return antwort;
}

TBefehlszeilenAntwort ArbeitstageZaehlen(TArgumente argumente) {
    // Without a locale dates would be read month first: they are then read as
    // the German windows read them, as scripts/run.sh starts those, and as
    // --pdf writes its sheet in German there.
    if (UmgebungOhneLocale())
        DatumseinstellungenSetzen(DatumseinstellungenAusLocale("de_DE.UTF-8"));
    TDate von = 0, bis = 0;
    try {
        von = TextZuDatum(argumente[0]);
        bis = TextZuDatum(argumente[1]);
    } catch (const EConvertError& e) {
        return Fehler(Zeigbar(e.what()));
    }
    std::string meldung;
    const std::string_view code = LandLesen(argumente, 2, meldung);
    if (code.empty()) return Fehler(std::move(meldung));
    return TBefehlszeilenAntwort{0, std::to_string(Arbeitstage(von, bis, code)) + "\n", {}};
}

TBefehlszeilenAntwort PdfAuftrag(TArgumente argumente) {
    TPdfAuftrag auftrag;
    if (!JahrLesen(argumente[0], auftrag.Jahr)) {
        return Fehler("„" + Zeigbar(argumente[0]) + "“ ist kein Jahr von 1 bis 9999");
    }
    if (argumente[1].empty()) return Fehler("--pdf braucht einen Dateinamen");
    auftrag.Datei = argumente[1];
    // Without a Land the sheet shows no holidays.
    if (argumente.size() > 2) {
        std::string meldung;
        const std::string_view code = LandLesen(argumente, 2, meldung);
        if (code.empty()) return Fehler(std::move(meldung));
        auftrag.Land = code;
    }
    TBefehlszeilenAntwort antwort;
    antwort.Pdf = std::move(auftrag);
    return antwort;
}

}  // namespace

std::optional<TBefehlszeilenAntwort> BefehlszeileAuswerten(int argc, const char* const* argv) {
    if (argc <= 1) return std::nullopt;
    std::vector<std::string_view> argumente;
    for (int i = 1; i < argc; ++i) argumente.emplace_back(argv[i] != nullptr ? argv[i] : "");

    for (const TOption& o : Optionen) {
        if (argumente[0] != o.Name) continue;
        const std::size_t werte = argumente.size() - 1;
        if (werte < o.Mindestens || werte > o.Hoechstens) {
            return TBefehlszeilenAntwort{2,
                                         {},
                                         "tagora: " + std::string(o.Name) + " erwartet " +
                                             std::string(o.Werte) + "\n" + Aufruf() +
                                             "Mehr zeigt: tagora --help\n"};
        }
        return o.Ausfuehren(TArgumente(argumente).subspan(1));
    }

    for (const std::string_view argument : argumente) {
        if (argument != "--help" && argument != "--version") {
            return TBefehlszeilenAntwort{2,
                                         {},
                                         "tagora: unbekanntes Argument „" + Zeigbar(argument) +
                                             "“\n" + Aufruf() + "Mehr zeigt: tagora --help\n"};
        }
    }
    if (argumente[0] == "--version") {
        return TBefehlszeilenAntwort{0, std::string(Version), {}};
    }
    return TBefehlszeilenAntwort{0, Aufruf() + std::string(Hilfe), {}};
}

bool UmgebungOhneLocale() {
    for (const char* name : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* wert = std::getenv(name);
        if (wert == nullptr || *wert == '\0') continue;
        const std::string_view w = wert;
        return w == "C" || w == "POSIX" || w.starts_with("C.");
    }
    return true;
}
