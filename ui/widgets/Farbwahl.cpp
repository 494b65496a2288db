#include "ui/widgets/Farbwahl.h"

#include <QRgba64>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The calendars and the button pictures ask at every paint for the same few
// colours; each answer costs several powers, a search up to 64 mixes. The
// last answers are kept, by the exact colours (value and kind) and bound
// asked with.
template <int Farben, typename TWert>
class TGedaechtnis {
public:
    using TSchluessel = std::array<quint64, 2 * Farben>;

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
std::array<quint64, 2 * sizeof...(F)> Schluessel(const F&... farben) {
    return {(static_cast<quint64>(farben.rgba64()))..., (static_cast<quint64>(farben.spec()))...};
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

// The first mix of `von` toward `nach` in 1/64 steps that reaches `mindest`
// against `gegen`; invalid when none does.
QColor ErsteMischung(const QColor& von, const QColor& nach, const QColor& gegen, double mindest) {
    constexpr int Schritte = 64;
    for (int i = 0; i <= Schritte; ++i) {
        const QColor farbe = Mischen(von, nach, static_cast<double>(i) / Schritte);
        if (Kontrast(farbe, gegen) >= mindest) return farbe;
    }
    return QColor();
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

QColor AuswahlGrund(const QPalette& palette) {
    return TextGrund(palette.color(QPalette::Highlight), palette.color(QPalette::HighlightedText));
}

QColor GrauText(const QPalette& palette) {
    const QColor grau = palette.color(QPalette::Disabled, QPalette::Text);
    const QColor grund = palette.color(QPalette::Base);
    if (Kontrast(grau, grund) >= TextKontrast) return grau;
    return Abgesetzt(grau, grund, AbgeleiteterTextKontrast, palette.color(QPalette::Text));
}
