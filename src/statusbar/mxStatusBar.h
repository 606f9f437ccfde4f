// TmxStatusBar: a status bar whose panels it lays out and draws itself. Each panel shows text (with
// optional ellipsis), the date or time, a lock key's state, a two-lamp LED, a progress indicator or
// whatever its owner draws, with its own colours, font, bevel, alignment, hint, context menu and events.
#pragma once

#include "statusbar/mxImageList.h"
#include "statusbar/mxKeyboardHook.h"
#include "statusbar/mxLedBitmaps.h"
#include "statusbar/mxProgressBar.h"
#include "statusbar/mxStatusPanel.h"
#include "statusbar/mxStatusPanels.h"
#include "statusbar/mxStatusTypes.h"

#include <QDateTime>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

class QHelpEvent;
class QMenu;
class QSizeGrip;

class TmxStatusBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int DefaultHeight = 19;
    // At most this many panels are laid out as parts; the rest are never shown.
    static constexpr int MaxParts = 128;

    explicit TmxStatusBar(QWidget* parent = nullptr);
    ~TmxStatusBar() override;

    TmxStatusPanels* Panels() const { return m_panels.get(); }
    // Replaces the panels by copies of source's.
    void setPanels(const TmxStatusPanels& source);

    // One full-width text instead of the panels.
    bool SimplePanel() const { return m_simplePanel; }
    void setSimplePanel(bool value);
    QString SimpleText() const { return m_simpleText; }
    void setSimpleText(const QString& value);
    // A size grip shows only while the bar's parent is a window with a sizeable frame.
    bool SizeGrip() const { return m_sizeGrip; }
    void setSizeGrip(bool value);
    // The bar takes the system's status font, and panels draw with the bar's font instead of their own.
    // Switching it on switches ParentFont off.
    bool UseSystemFont() const { return m_useSystemFont; }
    void setUseSystemFont(bool value);
    // The bar follows its parent's font; switching it on switches UseSystemFont off.
    bool ParentFont() const { return m_parentFont; }
    void setParentFont(bool value);
    // Show the application's status tips in the bar.
    bool AutoHint() const { return m_autoHint; }
    void setAutoHint(bool value);
    TmxImageList* Images() const { return m_images; }
    void setImages(TmxImageList* value);
    // "1.12": read-only, writing it has no effect.
    QString Version() const;
    void setVersion(const QString&) {}
    // Background of the bar.
    QColor Color() const { return m_color; }
    void setColor(const QColor& value);
    // The colour of the bar's font (QWidget::font() is the font itself).
    QColor FontColor() const { return m_fontColor; }
    void setFontColor(const QColor& value);
    // The bar's font with its colour.
    TmxFont BarFont() const { return TmxFont{font(), m_fontColor}; }
    void setBarFont(const TmxFont& value);
    TBiDiMode BiDiMode() const { return m_biDiMode; }
    void setBiDiMode(TBiDiMode value);
    // The bar's own hint, shown over panels without a hint of their own.
    QString Hint() const { return m_hint; }
    void setHint(const QString& value) { m_hint = value; }
    bool ShowHint() const { return m_showHint; }
    void setShowHint(bool value) { m_showHint = value; }
    // The bar's own context menu (not owned).
    QMenu* PopupMenu() const { return m_popupMenu; }
    void setPopupMenu(QMenu* value) { m_popupMenu = value; }

    // Draws psOwnerDraw panels; Canvas() is the painter to use while it runs.
    TmxDrawPanelEvent OnDrawPanel;
    // Replaces the automatic display of status tips while AutoHint is on.
    TmxHintEvent OnHint;

    // The painter of the paint in progress (nullptr outside painting).
    QPainter* Canvas() const { return m_canvas; }

    // The panel under the pointer at the last mouse move or left or right button press.
    TmxStatusPanel* HotPanel() const { return m_hotPanel; }
    // The first panel whose part contains point, nullptr if none does.
    TmxStatusPanel* PanelAt(const QPoint& point) const;
    // Sum of the widths of the panels before the hot panel (0 without one).
    int PanelLeftEdge() const;

    // Number of parts laid out: one per panel up to MaxParts, and one empty part when there are no panels.
    int PartCount() const { return static_cast<int>(m_parts.size()); }
    // The part's rectangle: from its left edge to its right edge, over the bar's full height. The last
    // part reaches the bar's right end whatever its panel's width.
    QRect PanelRect(int index) const;
    // The rectangle a panel is drawn into: its part less the bar's top and bottom border and the bevel.
    QRect PanelDrawRect(int index) const;

    // Sets the parts' right edges from the panels' widths (setParts) and refreshes every panel.
    void LayoutPanels(bool setParts, bool repaint);
    // Without repaint: marks the panel and invalidates its part. With repaint, for a marked panel: takes
    // its bevel for the part and invalidates it. Either way the panel shows at the bar's next paint.
    void RefreshPanel(int index, bool repaint);

    // Takes the system's status font while UseSystemFont is on, passing it on to the panels that still
    // carried the bar's previous font.
    void FollowSystemFont();
    // Mirrors the panels for right-to-left layout: reverses their order and swaps the first and last widths.
    void FlipChildren();
    // Shows a status tip as the automatic hint would; returns whether it was handled.
    bool ExecuteHintAction(const QString& hint);

    // The text a text, date, time or key panel shows now (the text panels' own Text).
    QString PanelText(const TmxStatusPanel* panel) const;

    // Where the date and time panels read the current time; a test can set another clock.
    QDateTime CurrentDateTime() const;
    void setCurrentDateTimeSource(std::function<QDateTime()> source);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The bar's own mouse events, in bar coordinates.
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint& pos);
    void mouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint& pos);
    void mouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, const QPoint& pos);
    void clicked();
    void doubleClicked();
    void resized();
    // After the bar has taken the system's status font and its colour anew.
    void systemFontFollowed();

protected:
    // Calls OnHint with the hint when it is assigned; returns whether it did.
    virtual bool RaiseHint(const QString& hint);
    // Draws one panel into rect on Canvas().
    virtual void PaintPanel(TmxStatusPanel* panel, const QRect& rect);

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    friend class TmxStatusPanels;
    struct Part {
        int right; // -1: the bar's right end
        TStatusPanelBevel bevel;
    };

    void panelsChanged();
    void panelRemoved(TmxStatusPanel* panel);
    void updateAccessibleName();
    void updateSizeGrip();
    bool parentIsSizeable() const;
    void setHotPanel(TmxStatusPanel* panel);
    void showHint(QHelpEvent* event);

    void invalidatePart(int index);
    QRect partFrameRect(int index) const;
    void paintSimpleText(QPainter& painter);
    void paintBevel(QPainter& painter, const QRect& rect, TStatusPanelBevel bevel);
    void paintTextPanel(TmxStatusPanel* panel, const QRect& rect);
    void paintProgressPanel(TmxStatusPanel* panel, const QRect& rect);
    void paintLedPanel(TmxStatusPanel* panel, const QRect& rect);

    std::unique_ptr<TmxStatusPanels> m_panels;
    std::vector<Part> m_parts;
    bool m_simplePanel = false;
    QString m_simpleText;
    bool m_sizeGrip = true;
    bool m_useSystemFont = true;
    bool m_parentFont = false;
    bool m_autoHint = false;
    QPointer<TmxImageList> m_images;
    QColor m_color;
    QColor m_fontColor;
    TBiDiMode m_biDiMode = bdLeftToRight;
    QString m_hint;
    bool m_showHint = true;
    QPointer<QMenu> m_popupMenu;
    TmxStatusPanel* m_hotPanel = nullptr;
    QPainter* m_canvas = nullptr;
    bool m_painting = false;
    bool m_layingOutForPaint = false;
    bool m_clickPending = false;
    QSizeGrip* m_grip = nullptr;
    TmxLedBitmaps m_ledBitmaps;
    std::function<QDateTime()> m_now;
};
