// The four uses: what is read and applied in which order, what is written.
#include "settings/Fenstereinstellungen.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <vector>

#include "Ordner.h"

using namespace settingstest;

namespace {

// Records every call of the window's getters and setters, in order.
struct TAufzeichnung {
    std::vector<std::string> Aufrufe;
    int Top = 0, Left = 0, Height = 0, Width = 0, Spin1 = 0, Spin2 = 0;

    std::function<int()> Lesen(const char* name, const int& wert) {
        return [this, name, &wert] {
            Aufrufe.push_back(std::string(name) + "?");
            return wert;
        };
    }
    std::function<void(int)> Setzen(const char* name) {
        return
            [this, name](int w) { Aufrufe.push_back(std::string(name) + "=" + std::to_string(w)); };
    }
    TFensterBindung Fenster() {
        return {Lesen("Top", Top),     Lesen("Left", Left), Lesen("Height", Height),
                Lesen("Width", Width), Setzen("Top"),       Setzen("Left"),
                Setzen("Height"),      Setzen("Width")};
    }
    TJahresfensterBindung Jahresfenster() {
        return {Fenster(), Lesen("SpinEdit1", Spin1), Lesen("SpinEdit2", Spin2),
                Setzen("SpinEdit1"), Setzen("SpinEdit2")};
    }
    TMeldungZeigen Meldung() {
        return [this](const std::string& text) { Aufrufe.push_back("Meldung: " + text); };
    }
};

using Aufrufe = std::vector<std::string>;

TEST(Laden, HauptfensterInDieserReihenfolge) {
    TScratchOrdner ordner;
    Anlegen(ordner / "data1.ini",
            "[Position]\r\nFormWidth=500\r\nFormHeight=398\r\nFormLeft=-20\r\nFormTop=0x20\r\n");
    TAufzeichnung a;
    HauptfensterLaden(ordner / "data1.ini", a.Fenster(), a.Meldung());
    EXPECT_EQ(a.Aufrufe, (Aufrufe{"Top=32", "Left=-20", "Height=398", "Width=500"}));
}

TEST(Laden, JahresfensterErstGroessenfelderDannGrenzen) {
    TScratchOrdner ordner;
    Anlegen(ordner / "data2.ini",
            "[SpinEdit1]\r\nSpinwert=726\r\n[SpinEdit2]\r\nSpinwert=726\r\n[Position]\r\n"
            "FormTop=137\r\nFormLeft=189\r\nFormHeight=480\r\nFormWidth=640\r\n");
    TAufzeichnung a;
    JahresfensterLaden(ordner / "data2.ini", a.Jahresfenster(), a.Meldung());
    EXPECT_EQ(a.Aufrufe, (Aufrufe{"SpinEdit1=726", "SpinEdit2=726", "Top=137", "Left=189",
                                  "Height=480", "Width=640"}));
}

TEST(Laden, FehlendeWerteGebenDieVorgaben) {
    TScratchOrdner ordner;
    Anlegen(ordner / "data2.ini",
            "[SpinEdit1]\r\nSpinwert=\r\n[SpinEdit2]\r\n"
            "Spinwert=99999999999\r\n[Andere]\r\nFormTop=5\r\n");
    TAufzeichnung a;
    JahresfensterLaden(ordner / "data2.ini", a.Jahresfenster(), a.Meldung());
    EXPECT_EQ(a.Aufrufe,
              (Aufrufe{"SpinEdit1=50", "SpinEdit2=50", "Top=0", "Left=0", "Height=0", "Width=0"}));
}

TEST(Laden, FehlendeDateiZeigtNurDieMeldung) {
    TScratchOrdner ordner;
    TAufzeichnung a;
    HauptfensterLaden(ordner / "data1.ini", a.Fenster(), a.Meldung());
    JahresfensterLaden(ordner / "data2.ini", a.Jahresfenster(), a.Meldung());
    EXPECT_EQ(a.Aufrufe, (Aufrufe{"Meldung: Ini-Datei1 fehlt. Datei wird erzeugt und eingefügt",
                                  "Meldung: Ini-Datei2 fehlt. Neu erzeugen und Neue Eingabe"}));
    // Nothing is created at that point.
    EXPECT_TRUE(Namen(ordner.Pfad()).empty());
}

TEST(Laden, EinOrdnerDesNamensIstKeineDatei) {
    TScratchOrdner ordner;
    ASSERT_EQ(::mkdir((ordner / "data1.ini").c_str(), 0755), 0);
    TAufzeichnung a;
    HauptfensterLaden(ordner / "data1.ini", a.Fenster(), a.Meldung());
    EXPECT_EQ(a.Aufrufe, (Aufrufe{"Meldung: Ini-Datei1 fehlt. Datei wird erzeugt und eingefügt"}));
}

TEST(Laden, UnlesbareDateiHatKeinenSchluessel) {
    // A FIFO exists but is no file to read: every key reads as missing, no message.
    TScratchOrdner ordner;
    ASSERT_EQ(::mkfifo((ordner / "data1.ini").c_str(), 0644), 0);
    TAufzeichnung a;
    HauptfensterLaden(ordner / "data1.ini", a.Fenster(), a.Meldung());
    EXPECT_EQ(a.Aufrufe, (Aufrufe{"Top=0", "Left=0", "Height=0", "Width=0"}));
}

TEST(Speichern, NeueDateienHabenGenauDieseBytes) {
    TScratchOrdner ordner;
    TAufzeichnung a;
    a.Top = 135;
    a.Left = 183;
    a.Height = 306;
    a.Width = 212;
    HauptfensterSpeichern(ordner / "data1.ini", a.Fenster());
    EXPECT_EQ(a.Aufrufe, (Aufrufe{"Top?", "Left?", "Height?", "Width?"}));
    EXPECT_EQ(Inhalt(ordner / "data1.ini"), BeispielData1);

    TAufzeichnung j;
    j.Spin1 = 300;
    j.Spin2 = 350;
    j.Top = 137;
    j.Left = 189;
    j.Height = 350;
    j.Width = 300;
    JahresfensterSpeichern(ordner / "data2.ini", j.Jahresfenster());
    EXPECT_EQ(j.Aufrufe,
              (Aufrufe{"SpinEdit1?", "SpinEdit2?", "Top?", "Left?", "Height?", "Width?"}));
    EXPECT_EQ(Inhalt(ordner / "data2.ini"), BeispielData2);
    EXPECT_EQ(Namen(ordner.Pfad()), (std::vector<std::string>{"data1.ini", "data2.ini"}));
}

TEST(Speichern, AndereZeilenBleiben) {
    TScratchOrdner ordner;
    Anlegen(ordner / "data2.ini",
            "; von Hand\r\n[SpinEdit1]\r\nSpinwert=1\r\nNotiz=abc\r\n\r\n[Eigenes]\r\nA=1\r\n"
            "[Position]\r\nFormTop=1\r\n; Rand\r\n\r\n[SpinEdit2]\r\nSpinwert=2\r\n");
    TAufzeichnung j;
    j.Spin1 = 726;
    j.Spin2 = 727;
    j.Top = 10;
    j.Left = -5;
    j.Height = 480;
    j.Width = 640;
    JahresfensterSpeichern(ordner / "data2.ini", j.Jahresfenster());
    EXPECT_EQ(Inhalt(ordner / "data2.ini"),
              "; von Hand\r\n[SpinEdit1]\r\nSpinwert=726\r\nNotiz=abc\r\n\r\n[Eigenes]\r\nA=1\r\n"
              "[Position]\r\nFormTop=10\r\nFormLeft=-5\r\nFormHeight=480\r\nFormWidth=640\r\n"
              "; Rand\r\n\r\n[SpinEdit2]\r\nSpinwert=727\r\n");
}

// Fails the n-th rename: the n-th value cannot be written.
class TUmbenennenScheitert : public TDateioperationen {
public:
    explicit TUmbenennenScheitert(int n) : n_(n) {}
    int Umbenennen(const char* alt, const char* neu) override {
        if (++zaehler_ == n_) {
            errno = EIO;
            return -1;
        }
        return TDateioperationen::Umbenennen(alt, neu);
    }

private:
    int n_;
    int zaehler_ = 0;
};

TEST(Speichern, HaeltBeimErstenFehlerAn) {
    TScratchOrdner ordner;
    const std::string pfad = ordner / "data1.ini";
    TAufzeichnung a;
    a.Top = 135;
    a.Left = 183;
    a.Height = 306;
    a.Width = 212;
    TUmbenennenScheitert ops(3);
    try {
        HauptfensterSpeichern(pfad, a.Fenster(), ops);
        ADD_FAILURE() << "kein Fehler";
    } catch (const EIniSchreibfehler& e) {
        EXPECT_EQ(std::string(e.what()), "In " + pfad + " kann nicht geschrieben werden");
    }
    // The two values before stay written, the ones after are not even asked for.
    EXPECT_EQ(Inhalt(pfad), "[Position]\r\nFormTop=135\r\nFormLeft=183\r\n");
    EXPECT_EQ(a.Aufrufe, (Aufrufe{"Top?", "Left?", "Height?"}));
    EXPECT_EQ(Namen(ordner.Pfad()), (std::vector<std::string>{"data1.ini"}));
}

TEST(Speichern, UnbekanntePositionBleibtWieGespeichert) {
    // Where the window system tells no position (Wayland), only the size is written.
    TScratchOrdner ordner;
    Anlegen(ordner / "data1.ini", BeispielData1);
    TAufzeichnung a;
    a.Top = -30;
    a.Left = -3;
    a.Height = 398;
    a.Width = 212;
    TFensterBindung fenster = a.Fenster();
    fenster.PositionBekannt = [] { return false; };
    HauptfensterSpeichern(ordner / "data1.ini", fenster);
    EXPECT_EQ(a.Aufrufe, (Aufrufe{"Height?", "Width?"}));
    EXPECT_EQ(Inhalt(ordner / "data1.ini"),
              "[Position]\r\nFormTop=135\r\nFormLeft=183\r\nFormHeight=398\r\nFormWidth=212\r\n");

    // A new file gets what is known.
    TAufzeichnung j;
    j.Spin1 = 300;
    j.Spin2 = 350;
    j.Height = 350;
    j.Width = 300;
    TJahresfensterBindung jahr = j.Jahresfenster();
    jahr.Fenster.PositionBekannt = [] { return false; };
    JahresfensterSpeichern(ordner / "data2.ini", jahr);
    EXPECT_EQ(Inhalt(ordner / "data2.ini"),
              "[SpinEdit1]\r\nSpinwert=300\r\n[SpinEdit2]\r\nSpinwert=350\r\n[Position]\r\n"
              "FormHeight=350\r\nFormWidth=300\r\n");
}

}  // namespace
