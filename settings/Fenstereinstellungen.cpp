#include "settings/Fenstereinstellungen.h"

#include "settings/Programmordner.h"

namespace {

constexpr int SpinwertVorgabe = 50;

void GrenzenAnwenden(const TIniFile& ini, const TFensterBindung& fenster) {
    fenster.TopSetzen(ini.ReadInteger("Position", "FormTop", 0));
    fenster.LeftSetzen(ini.ReadInteger("Position", "FormLeft", 0));
    fenster.HeightSetzen(ini.ReadInteger("Position", "FormHeight", 0));
    fenster.WidthSetzen(ini.ReadInteger("Position", "FormWidth", 0));
}

void GrenzenSchreiben(TIniFile& ini, const TFensterBindung& fenster) {
    if (fenster.PositionBekannt()) {
        ini.WriteInteger("Position", "FormTop", fenster.Top());
        ini.WriteInteger("Position", "FormLeft", fenster.Left());
    }
    ini.WriteInteger("Position", "FormHeight", fenster.Height());
    ini.WriteInteger("Position", "FormWidth", fenster.Width());
}

}  // namespace

void HauptfensterLaden(const std::string& pfad, const TFensterBindung& fenster,
                       const TMeldungZeigen& meldung) {
    if (!IniDateiVorhanden(pfad)) {
        meldung(MeldungData1Fehlt);
        return;
    }
    const TIniFile ini(pfad);
    GrenzenAnwenden(ini, fenster);
}

void HauptfensterSpeichern(const std::string& pfad, const TFensterBindung& fenster,
                           TDateioperationen& ops) {
    EinstellungsOrdnerAnlegen(pfad);
    TIniFile ini(pfad, ops);
    GrenzenSchreiben(ini, fenster);
}

void JahresfensterLaden(const std::string& pfad, const TJahresfensterBindung& fenster,
                        const TMeldungZeigen& meldung) {
    if (!IniDateiVorhanden(pfad)) {
        meldung(MeldungData2Fehlt);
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
    TIniFile ini(pfad, ops);
    ini.WriteInteger("SpinEdit1", "Spinwert", fenster.SpinEdit1());
    ini.WriteInteger("SpinEdit2", "Spinwert", fenster.SpinEdit2());
    GrenzenSchreiben(ini, fenster.Fenster);
}
