#include "ui/widgets/TSpeedButton.h"

#include <QContextMenuEvent>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionToolButton>

#include "ui/widgets/Ereignisse.h"
#include "ui/widgets/Farbwahl.h"

TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(false);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setIconSize(QSize(16, 16));
    connect(this, &QToolButton::clicked, this, [this] { HandlerAusfuehren(OnClick); });
}

void TSpeedButton::SetHint(const QString& hint) {
    setToolTip(hint);
    if (text().isEmpty()) setAccessibleName(hint);
}

void TSpeedButton::SetGlyph(const TGlyph& glyph) {
    glyph_ = glyph;
    update();
}

void TSpeedButton::SetLayout(TButtonLayout layout) {
    layout_ = layout;
    update();
}

QPoint TSpeedButton::GlyphEcke() const {
    const int breite = glyph_.Breite();
    const int hoehe = glyph_.Hoehe();
    // Beside a caption at the left edge, alone in the middle; at the bottom
    // it keeps clear of the two-pixel bevel.
    const int x = text().isEmpty() ? (width() - breite) / 2 : 3;
    const int y =
        layout_ == TButtonLayout::blGlyphBottom ? height() - hoehe - 2 : (height() - hoehe) / 2;
    return QPoint(x, y);
}

void TSpeedButton::paintEvent(QPaintEvent* event) {
    // The face, the bevel and the caption as the style draws them; the glyph
    // is ours, so that it is made for the device pixels and the palette of now.
    QToolButton::paintEvent(event);
    if (glyph_.Leer()) return;
    QPainter maler(this);
    QPoint ecke = GlyphEcke();
    if (isDown() || isChecked()) {
        ecke += QPoint(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, nullptr, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, nullptr, this));
    }
    QPalette farben = palette();
    farben.setCurrentColorGroup(isEnabled() ? QPalette::Active : QPalette::Disabled);
    const TFlaeche& flaeche = FlaecheMessen(QRect(ecke, QSize(glyph_.Breite(), glyph_.Hoehe())));
    glyph_.Zeichnen(maler, ecke, farben, farben.color(QPalette::Button), flaeche.Hell,
                    flaeche.Dunkel);
}

const TSpeedButton::TFlaeche& TSpeedButton::FlaecheMessen(const QRect& bild) const {
    QStyleOptionToolButton option;
    initStyleOption(&option);
    const int zustand = static_cast<int>(option.state);
    if (flaeche_.Groesse == size() && flaeche_.Palette == palette().cacheKey() &&
        flaeche_.Zustand == zustand && flaeche_.Bild == bild) {
        return flaeche_;
    }
    // The face alone, on the window's colour as the parent shows it.
    option.text.clear();
    option.icon = QIcon();
    QImage flaeche(size(), QImage::Format_RGB32);
    flaeche.fill(palette().color(QPalette::Window));
    {
        QPainter maler(&flaeche);
        style()->drawComplexControl(QStyle::CC_ToolButton, &option, &maler, this);
    }
    QColor hell;
    QColor dunkel;
    double hellste = 0;
    double dunkelste = 22;
    const QRect innen = bild & flaeche.rect();
    for (int y = innen.top(); y <= innen.bottom(); ++y) {
        for (int x = innen.left(); x <= innen.right(); ++x) {
            const QColor farbe = flaeche.pixelColor(x, y);
            // The contrast to black grows with the luminance.
            const double leuchte = Kontrast(farbe, Qt::black);
            if (leuchte > hellste) {
                hellste = leuchte;
                hell = farbe;
            }
            if (leuchte < dunkelste) {
                dunkelste = leuchte;
                dunkel = farbe;
            }
        }
    }
    flaeche_ = {size(), palette().cacheKey(), zustand, bild, hell, dunkel};
    return flaeche_;
}

void TSpeedButton::contextMenuEvent(QContextMenuEvent* event) {
    if (PopupMenu == nullptr) {
        QToolButton::contextMenuEvent(event);
        return;
    }
    PopupMenu->popup(event->globalPos());
    event->accept();
}
