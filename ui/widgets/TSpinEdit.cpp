#include "ui/widgets/TSpinEdit.h"

#include <QKeyEvent>
#include <QToolButton>
#include <charconv>
#include <limits>

#include "ui/widgets/Ereignisse.h"
#include "ui/widgets/TUpDown.h"

namespace {

constexpr int PfeilBreite = 15;

}  // namespace

TSpinEdit::TSpinEdit(QWidget* parent)
    : TEdit(parent),
      hoch_(PfeilKnopf(this, Qt::UpArrow)),
      runter_(PfeilKnopf(this, Qt::DownArrow)) {
    setTextMargins(0, 0, PfeilBreite, 0);
    // The field's text cursor stays off its arrows.
    hoch_->setCursor(Qt::ArrowCursor);
    runter_->setCursor(Qt::ArrowCursor);
    // Only what can belong to a number is typed; editing keys pass.
    OnKeyPress = [](QChar& key) {
        const char16_t c = key.unicode();
        const bool zahl = (c >= u'0' && c <= u'9') || c == u'-' || c == u'+';
        if (!zahl && !(c < 0x20 && c != u'\r')) key = QChar();
    };
    connect(hoch_, &QToolButton::pressed, this, [this] { Schritt(+1); });
    connect(runter_, &QToolButton::pressed, this, [this] { Schritt(-1); });
}

int TSpinEdit::Value() const {
    const QByteArray text = this->text().toLatin1();
    const char* anfang = text.constData();
    const char* ende = anfang + text.size();
    while (anfang != ende && *anfang == ' ') ++anfang;
    if (anfang != ende && *anfang == '+') ++anfang;
    int zahl = 0;
    const auto [rest, fehler] = std::from_chars(anfang, ende, zahl);
    if (fehler != std::errc() || rest != ende) return 0;
    return zahl;
}

void TSpinEdit::SetValue(int value) { SetText(QString::number(value)); }

void TSpinEdit::Schritt(int richtung) {
    const long long neu = static_cast<long long>(Value()) + richtung;
    if (neu > std::numeric_limits<int>::max() || neu < std::numeric_limits<int>::min()) return;
    HandlerAusfuehren([&] { SetValue(static_cast<int>(neu)); });
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
    // Up and Down step by one; Page Up and Page Down by ten, as a stock spin
    // box does, for a keyboard user who would otherwise press an arrow ten
    // times.
    int schritt = 0;
    switch (event->key()) {
        case Qt::Key_Up:
            schritt = +1;
            break;
        case Qt::Key_Down:
            schritt = -1;
            break;
        case Qt::Key_PageUp:
            schritt = +10;
            break;
        case Qt::Key_PageDown:
            schritt = -10;
            break;
        default:
            TEdit::keyPressEvent(event);
            return;
    }
    Schritt(schritt);
    event->accept();
}

void TSpinEdit::resizeEvent(QResizeEvent* event) {
    TEdit::resizeEvent(event);
    const int halb = height() / 2;
    hoch_->setGeometry(width() - PfeilBreite, 0, PfeilBreite, halb);
    runter_->setGeometry(width() - PfeilBreite, halb, PfeilBreite, height() - halb);
}
