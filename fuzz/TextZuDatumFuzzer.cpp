// Any text gives either a whole date in range or an EConvertError whose
// message names the text exactly. Every input is read under several settings
// and clocks.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "dates/Datum.h"

namespace {

[[noreturn]] void Abbruch(const char* grund, std::string_view text) {
    std::fprintf(stderr, "%s: '%.*s'\n", grund, static_cast<int>(text.size()), text.data());
    std::abort();
}

struct Variante {
    const char* trenner;
    const char* muster;
};

const Variante Varianten[] = {
    {".", "dd.mm.yyyy"},
    {"/", "m/d/yy"},
    {"-", "yyyy-mm-dd"},
    {"年", "yyyy年mm月dd日"},
};

const int Jahre[] = {2024, 1, 49, 9999, 10000};

void Pruefen(std::string_view text, bool deutsch) {
    TDate wert = 0;
    try {
        wert = TextZuDatum(text);
    } catch (const EConvertError& e) {
        std::string erwartet = "'";
        erwartet.append(text);
        erwartet += "' ist kein gültiges Datum";
        // what() ends at the first NUL, like every C string.
        if (std::string_view(e.what()) != std::string_view(erwartet.c_str())) {
            Abbruch("falsche Meldung", text);
        }
        return;
    } catch (...) {
        Abbruch("fremder Fehler", text);
    }
    if (!(wert >= MinDatum && wert <= MaxDatum) ||
        wert != static_cast<double>(static_cast<std::int64_t>(wert))) {
        Abbruch("Wert ausserhalb oder nicht ganz", text);
    }
    if (deutsch) {
        // What was read is written and read back to the same day.
        const std::string zurueck = DatumFormatieren("dd.mm.yyyy", wert);
        if (TextZuDatum(zurueck) != wert) Abbruch("kein Rundweg", text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    for (const Variante& v : Varianten) {
        TDatumseinstellungen e = TDatumseinstellungen::Rueckfall();
        e.Datumstrenner = std::string(v.trenner);
        e.KurzesDatumsmuster = std::string(v.muster);
        DatumseinstellungenSetzen(e);
        for (const int jahr : Jahre) {
            UhrSetzen([jahr] {
                TLokaleZeit z;
                z.Jahr = jahr;
                z.Monat = 6;
                z.Tag = 15;
                return z;
            });
            Pruefen(text, v.trenner[0] == '.' && v.trenner[1] == '\0');
        }
    }
    return 0;
}
