#include "ui/widgets/Farbwahl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace {

// The calendars and the button pictures ask at every paint for the same few
// colours; each answer costs several powers, a search up to 64 mixes. The
// last answers are kept, by the colours (as QColor's == compares them: kind
// and values) and the bound asked with.
template <int Farben, typename TWert>
class TGedaechtnis {
public:
    using TSchluessel = std::array<QColor, Farben>;

    template <typename F>
    TWert Wert(const TSchluessel& schluessel, double mindest, F berechnen) {
        for (const TEintrag& e : eintraege_) {
            if (e.Belegt && e.Schluessel == schluessel && e.Mindest == mindest) return e.Wert;
        }
        TEintrag& neu = eintraege_[naechster_];
        naechster_ = (naechster_ + 1) % eintraege_.size();
        neu = {true, schluessel, mindest, berechnen()};
        return neu.Wert;
    }

private:
    struct TEintrag {
        bool Belegt = false;
        TSchluessel Schluessel{};
        double Mindest = 0;
        TWert Wert{};
    };
    std::array<TEintrag, 16> eintraege_{};
    std::size_t naechster_ = 0;
};

template <typename... F>
std::array<QColor, sizeof...(F)> Schluessel(const F&... farben) {
    return {QColor(farben)...};
}

double Kanal(double wert) {
    return wert <= 0.04045 ? wert / 12.92 : std::pow((wert + 0.055) / 1.055, 2.4);
}

double Leuchtdichte(const QColor& farbe) {
    const QColor rgb = farbe.toRgb();
    return 0.2126 * Kanal(rgb.redF()) + 0.7152 * Kanal(rgb.greenF()) + 0.0722 * Kanal(rgb.blueF());
}

QColor Mischen(const QColor& a, const QColor& b, double anteil) {
    const auto kanal = [anteil](int x, int y) {
        return static_cast<int>(std::lround(x + (y - x) * anteil));
    };
    const QColor p = a.toRgb();
    const QColor q = b.toRgb();
    return QColor(kanal(p.red(), q.red()), kanal(p.green(), q.green()), kanal(p.blue(), q.blue()));
}

// The first mix of `von` toward `nach` in 1/64 steps for which `reicht`
// holds, with its step (0: `von` itself); step -1 and invalid when none does.
struct TMischung {
    QColor Farbe;
    int Schritt = -1;
};

template <typename P>
TMischung ErsteMischung(const QColor& von, const QColor& nach, P reicht) {
    constexpr int Schritte = 64;
    for (int i = 0; i <= Schritte; ++i) {
        const QColor farbe = Mischen(von, nach, static_cast<double>(i) / Schritte);
        if (reicht(farbe)) return {farbe, i};
    }
    return {};
}

QColor ErsteMischung(const QColor& von, const QColor& nach, const QColor& gegen, double mindest) {
    return ErsteMischung(von, nach, [&](const QColor& f) { return Kontrast(f, gegen) >= mindest; })
        .Farbe;
}

// Of several searches the one that moved least.
TMischung Naechste(std::initializer_list<TMischung> mischungen) {
    TMischung beste;
    for (const TMischung& m : mischungen) {
        if (m.Schritt >= 0 && (beste.Schritt < 0 || m.Schritt < beste.Schritt)) beste = m;
    }
    return beste;
}

QColor SchwarzOderWeiss(const QColor& grund) {
    return Kontrast(Qt::black, grund) >= Kontrast(Qt::white, grund) ? QColor(Qt::black)
                                                                    : QColor(Qt::white);
}

}  // namespace

double Kontrast(const QColor& a, const QColor& b) {
    thread_local TGedaechtnis<2, double> gedaechtnis;
    return gedaechtnis.Wert(Schluessel(a, b), 0, [&] {
        const double la = Leuchtdichte(a);
        const double lb = Leuchtdichte(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    });
}

QColor Abgesetzt(const QColor& wunsch, const QColor& grund, double mindest, const QColor& ersatz) {
    thread_local TGedaechtnis<3, QColor> gedaechtnis;
    return gedaechtnis.Wert(Schluessel(wunsch, grund, ersatz), mindest, [&] {
        if (Kontrast(wunsch, grund) >= mindest) return wunsch;
        const QColor gemischt = ErsteMischung(wunsch, ersatz, grund, mindest);
        return gemischt.isValid() ? gemischt : SchwarzOderWeiss(grund);
    });
}

QColor GrundFuer(const QColor& grund, const QColor& text, double mindest) {
    thread_local TGedaechtnis<2, QColor> gedaechtnis;
    return gedaechtnis.Wert(Schluessel(grund, text), mindest, [&] {
        if (Kontrast(text, grund) >= mindest) return grund;
        // Away from the text: under a light text toward black, under a dark one toward white.
        const QColor weg = Leuchtdichte(text) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
        const QColor gemischt = ErsteMischung(grund, weg, text, mindest);
        return gemischt.isValid() ? gemischt : weg;
    });
}

QColor TextGrund(const QColor& grund, const QColor& text) {
    if (Kontrast(text, grund) >= TextKontrast) return grund;
    return GrundFuer(grund, text, AbgeleiteterTextKontrast);
}

TFlaeche Hervorgehoben(const QColor& grund, const QColor& text, const QColor& umgebung) {
    thread_local TGedaechtnis<3, TFlaeche> gedaechtnis;
    return gedaechtnis.Wert(Schluessel(grund, text, umgebung), 0, [&]() -> TFlaeche {
        const QColor fuerText = TextGrund(grund, text);
        if (Kontrast(fuerText, umgebung) >= MarkenKontrast) return {fuerText, text};
        // A fill for both, keeping the text colour: lighter or darker.
        const auto beides = [&](const QColor& schrift) {
            return [&umgebung, schrift](const QColor& f) {
                return Kontrast(f, umgebung) >= MarkenKontrast &&
                       Kontrast(schrift, f) >= AbgeleiteterTextKontrast;
            };
        };
        const QColor schwarz(Qt::black);
        const QColor weiss(Qt::white);
        const TMischung mitText = Naechste({ErsteMischung(grund, schwarz, beides(text)),
                                            ErsteMischung(grund, weiss, beides(text))});
        if (mitText.Schritt >= 0) return {mitText.Farbe, text};
        // No fill carries this text: black text on a fill moved toward white,
        // or white text on one moved toward black.
        const TMischung hell = ErsteMischung(grund, weiss, beides(schwarz));
        const TMischung dunkel = ErsteMischung(grund, schwarz, beides(weiss));
        const TMischung beste = Naechste({hell, dunkel});
        if (beste.Schritt >= 0)
            return {beste.Farbe, beste.Schritt == hell.Schritt ? schwarz : weiss};
        const QColor flaeche = SchwarzOderWeiss(umgebung);
        return {flaeche, SchwarzOderWeiss(flaeche)};
    });
}

TFlaeche Auswahl(const QPalette& palette) {
    return Hervorgehoben(palette.color(QPalette::Highlight),
                         palette.color(QPalette::HighlightedText), palette.color(QPalette::Base));
}

QColor AuswahlGrund(const QPalette& palette) { return Auswahl(palette).Grund; }

QColor AbgesetztVonBeiden(const QColor& wunsch, const QColor& grund1, const QColor& grund2,
                          double mindest, const QColor& ersatz) {
    thread_local TGedaechtnis<4, QColor> gedaechtnis;
    return gedaechtnis.Wert(Schluessel(wunsch, grund1, grund2, ersatz), mindest, [&] {
        const auto reicht = [&](const QColor& f) {
            return Kontrast(f, grund1) >= mindest && Kontrast(f, grund2) >= mindest;
        };
        return Naechste({ErsteMischung(wunsch, ersatz, reicht),
                         ErsteMischung(wunsch, QColor(Qt::black), reicht),
                         ErsteMischung(wunsch, QColor(Qt::white), reicht)})
            .Farbe;
    });
}

namespace {

// The red of printed calendars' Sundays and holidays.
const QColor FeiertagsRot(192, 0, 0);

}  // namespace

QColor FeiertagsText(const QColor& grund, const QColor& text) {
    if (Kontrast(FeiertagsRot, grund) >= TextKontrast) return FeiertagsRot;
    return Abgesetzt(FeiertagsRot, grund, AbgeleiteterTextKontrast, text);
}

QColor FeiertagsMarke(const QColor& grund, const QColor& text) {
    return Abgesetzt(FeiertagsRot, grund, MarkenKontrast, text);
}

QColor GrauText(const QPalette& palette) {
    const QColor grau = palette.color(QPalette::Disabled, QPalette::Text);
    const QColor grund = palette.color(QPalette::Base);
    if (Kontrast(grau, grund) >= TextKontrast) return grau;
    return Abgesetzt(grau, grund, AbgeleiteterTextKontrast, palette.color(QPalette::Text));
}
