#include "settings/Fenstereinstellungen.h"

#include <vector>

#include "settings/Programmordner.h"

namespace {

constexpr int SpinwertVorgabe = 50;
constexpr std::string_view FeiertageAbschnitt = "Feiertage";
constexpr std::string_view LandSchluessel = "Land";

void GrenzenAnwenden(const TIniFile& ini, const TFensterBindung& fenster) {
    fenster.TopSetzen(ini.ReadInteger("Position", "FormTop", 0));
    fenster.LeftSetzen(ini.ReadInteger("Position", "FormLeft", 0));
    fenster.HeightSetzen(ini.ReadInteger("Position", "FormHeight", 0));
    fenster.WidthSetzen(ini.ReadInteger("Position", "FormWidth", 0));
}

void GrenzenEintragen(std::vector<TIniEintrag>& eintraege, const TFensterBindung& fenster) {
    if (fenster.PositionBekannt()) {
        eintraege.push_back({"Position", "FormTop", fenster.Top});
        eintraege.push_back({"Position", "FormLeft", fenster.Left});
    }
    eintraege.push_back({"Position", "FormHeight", fenster.Height});
    eintraege.push_back({"Position", "FormWidth", fenster.Width});
}

}  // namespace

void HauptfensterLaden(const std::string& pfad, const TFensterBindung& fenster,
                       const TMeldungZeigen& meldung, const TFeiertagsBindung& feiertage) {
    if (!IniDateiVorhanden(pfad)) {
        if (FehlendeDateiMelden(pfad)) meldung(MeldungData1Fehlt);
        return;
    }
    const TIniFile ini(pfad);
    GrenzenAnwenden(ini, fenster);
    if (feiertage.LandSetzen) {
        feiertage.LandSetzen(ini.ReadString(FeiertageAbschnitt, LandSchluessel).value_or(""));
    }
}

void HauptfensterSpeichern(const std::string& pfad, const TFensterBindung& fenster,
                           TDateioperationen& ops) {
    HauptfensterUndFeiertageSpeichern(pfad, fenster, {}, ops);
}

void HauptfensterUndFeiertageSpeichern(const std::string& pfad, const TFensterBindung& fenster,
                                       const TFeiertagsBindung& feiertage, TDateioperationen& ops) {
    EinstellungsOrdnerAnlegen(pfad);
    std::vector<TIniEintrag> eintraege;
    GrenzenEintragen(eintraege, fenster);
    TIniFile ini(pfad, ops);
    ini.WerteSchreiben(eintraege);
    if (!feiertage.Land) return;
    // After the bounds, so that a new file keeps their order and the section
    // comes last. A file that never had a choice gets no section.
    const std::string land = feiertage.Land();
    if (!land.empty() || ini.ReadString(FeiertageAbschnitt, LandSchluessel)) {
        ini.WriteString(FeiertageAbschnitt, LandSchluessel, land);
    }
}

void JahresfensterLaden(const std::string& pfad, const TJahresfensterBindung& fenster,
                        const TMeldungZeigen& meldung) {
    if (!IniDateiVorhanden(pfad)) {
        if (FehlendeDateiMelden(pfad)) meldung(MeldungData2Fehlt);
        return;
    }
    const TIniFile ini(pfad);
    fenster.SpinEdit1Setzen(ini.ReadInteger("SpinEdit1", "Spinwert", SpinwertVorgabe));
    fenster.SpinEdit2Setzen(ini.ReadInteger("SpinEdit2", "Spinwert", SpinwertVorgabe));
    GrenzenAnwenden(ini, fenster.Fenster);
}

void JahresfensterSpeichern(const std::string& pfad, const TJahresfensterBindung& fenster,
                            TDateioperationen& ops) {
    EinstellungsOrdnerAnlegen(pfad);
    std::vector<TIniEintrag> eintraege{{"SpinEdit1", "Spinwert", fenster.SpinEdit1},
                                       {"SpinEdit2", "Spinwert", fenster.SpinEdit2}};
    GrenzenEintragen(eintraege, fenster.Fenster);
    TIniFile ini(pfad, ops);
    ini.WerteSchreiben(eintraege);
}
