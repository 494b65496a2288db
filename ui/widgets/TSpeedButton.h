// A push button that never takes the focus, with a caption and/or a 16 x 16
// glyph, a hint, and a context menu of its own.
#pragma once

#include <QPointer>
#include <QToolButton>
#include <functional>

#include "ui/widgets/TGlyph.h"

class QMenu;

class TSpeedButton : public QToolButton {
    Q_OBJECT
public:
    enum class TButtonLayout { blGlyphLeft, blGlyphBottom };

    explicit TSpeedButton(QWidget* parent);

    // Painted over the face at each paint, in the palette's colours of the
    // moment; an empty glyph clears it.
    void SetGlyph(const TGlyph& glyph);
    const TGlyph& Glyph() const { return glyph_; }
    void SetLayout(TButtonLayout layout);
    // An empty hint shows none. A button without caption is named by its hint
    // for screen readers.
    void SetHint(const QString& hint);
    QString Hint() const { return toolTip(); }

    // Where the glyph stands, in the button's logical pixels.
    QPoint GlyphEcke() const;

    // Opened by a right click at the mouse, or by code.
    QPointer<QMenu> PopupMenu;

    std::function<void()> OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The lightest and darkest face pixel under the glyph as the style paints
    // the face for this state: kept until size, palette or state change.
    struct TFlaeche {
        QSize Groesse;
        qint64 Palette = -1;
        int Zustand = -1;
        QRect Bild;
        QColor Hell;
        QColor Dunkel;
    };
    const TFlaeche& FlaecheMessen(const QRect& bild) const;

    TGlyph glyph_;
    mutable TFlaeche flaeche_;
    TButtonLayout layout_ = TButtonLayout::blGlyphLeft;
};
