// A push button that never takes the focus, with a caption and/or a 16 x 16
// glyph, a hint, and a context menu of its own.
#pragma once

#include <QPointer>
#include <QToolButton>
#include <functional>

class QMenu;

class TSpeedButton : public QToolButton {
    Q_OBJECT
public:
    enum class TButtonLayout { blGlyphLeft, blGlyphBottom };

    explicit TSpeedButton(QWidget* parent);

    void SetGlyph(const QPixmap& glyph);
    void SetLayout(TButtonLayout layout);
    // An empty hint shows none. A button without caption is named by its hint
    // for screen readers.
    void SetHint(const QString& hint);
    QString Hint() const { return toolTip(); }

    // Opened by a right click at the mouse, or by code.
    QPointer<QMenu> PopupMenu;

    std::function<void()> OnClick;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};
