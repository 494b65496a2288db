#include "ui/widgets/Textvorrat.h"

#include <QFontMetrics>
#include <algorithm>

#include "dates/Datum.h"
#include "ui/widgets/Texte.h"

void TTextvorrat::SetSchrift(const QFont& schrift) {
    schrift_ = schrift;
    for (TText& t : zahlen_) t.Breite = -1;
    for (TText& t : kopf_) t.Breite = -1;
}

const TTextvorrat::TText& TTextvorrat::Vorbereitet(TText& eintrag, const QString& text) const {
    eintrag.Text = QStaticText(text);
    eintrag.Text.setTextFormat(Qt::PlainText);
    eintrag.Text.prepare(QTransform(), schrift_);
    eintrag.Breite = QFontMetrics(schrift_).horizontalAdvance(text);
    return eintrag;
}

const TTextvorrat::TText& TTextvorrat::Zahl(int n) const {
    n = std::clamp(n, 1, GroessteZahl);
    TText& eintrag = zahlen_[static_cast<std::size_t>(n)];
    return eintrag.Breite >= 0 ? eintrag : Vorbereitet(eintrag, QString::number(n));
}

const TTextvorrat::TText& TTextvorrat::Kopf(int wochentag) const {
    wochentag = std::clamp(wochentag, 1, 7);
    const auto i = static_cast<std::size_t>(wochentag);
    const std::string& name = Datumseinstellungen().KurzeTagesnamen[i];
    if (kopf_[i].Breite >= 0 && kopfQuelle_[i] == name) return kopf_[i];
    kopfQuelle_[i] = name;
    return Vorbereitet(kopf_[i], AusUtf8(name));
}
