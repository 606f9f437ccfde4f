// One panel of the status bar: its text or indicator, colours, font, bevel, hint, menu and mouse events.
#pragma once

#include "statusbar/mxProgressBar.h"
#include "statusbar/mxStatusTypes.h"

#include <QMenu>
#include <QPointer>
#include <QString>
#include <memory>

class TmxStatusPanels;

class TmxStatusPanel {
public:
    // A panel normally lives in a bar's collection (TmxStatusPanels::Add); one without a collection is a
    // free-standing copy that notifies nobody.
    explicit TmxStatusPanel(TmxStatusPanels* collection = nullptr);
    virtual ~TmxStatusPanel();
    TmxStatusPanel(const TmxStatusPanel&) = delete;
    TmxStatusPanel& operator=(const TmxStatusPanel&) = delete;

    // Setters act only on a change of value.
    TAlignment Alignment() const { return m_alignment; }
    void setAlignment(TAlignment value);
    TStatusPanelBevel Bevel() const { return m_bevel; }
    void setBevel(TStatusPanelBevel value);
    // Setting a mode of the panel's own clears ParentBiDiMode.
    TBiDiMode BiDiMode() const { return m_biDiMode; }
    void setBiDiMode(TBiDiMode value);
    // While set, the panel takes the bar's reading order.
    bool ParentBiDiMode() const { return m_parentBiDiMode; }
    void setParentBiDiMode(bool value);
    // Leaves the clock and key lists, takes the new style and joins whichever list it needs.
    TStatusPanelStyle Style() const { return m_style; }
    void setStyle(TStatusPanelStyle value);
    QString Text() const { return m_text; }
    void setText(const QString& value);
    // A psLed panel is never narrower than 40 pixels; a change lays out all parts anew.
    int Width() const { return m_width; }
    void setWidth(int value);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool value);
    QColor Color() const { return m_color; }
    void setColor(const QColor& value);
    const TmxFont& Font() const { return m_font; }
    void setFont(const TmxFont& value);
    QString Hint() const { return m_hint; }
    void setHint(const QString& value);
    int ImageIndex() const { return m_imageIndex; }
    void setImageIndex(int value);
    // The menu is referred to, not owned; a destroyed menu is forgotten.
    QMenu* PopupMenu() const { return m_popupMenu; }
    void setPopupMenu(QMenu* value);
    // Date and time formats in QLocale's notation; empty means the system's long format.
    QString DateFormat() const { return m_dateFormat; }
    void setDateFormat(const QString& value);
    QString TimeFormat() const { return m_timeFormat; }
    void setTimeFormat(const QString& value);
    TmxHintType HintType() const { return m_hintType; }
    void setHintType(TmxHintType value) { m_hintType = value; }
    TmxLedStatus LedStatus() const { return m_ledStatus; }
    void setLedStatus(TmxLedStatus value);
    TmxProgressBar* ProgressBar() const { return m_progressBar.get(); }
    // Copies Position, ProgressColor, BoxCount, Color, Min and Max through their setters.
    void setProgressBar(const TmxProgressBar& value);
    int Tag() const { return m_tag; }
    void setTag(int value) { m_tag = value; }

    TNotifyPanelEvent OnClick;
    TNotifyPanelEvent OnDblClick;
    TPanelMouseEvent OnMouseDown;
    TPanelMouseEvent OnMouseUp;
    TPanelMouseMoveEvent OnMouseMove;

    // Set by every redraw request, cleared when the bar takes the panel's state for its next paint.
    bool NeedsRedraw() const { return m_needsRedraw; }
    void setNeedsRedraw(bool value) { m_needsRedraw = value; }

    // Copies Text, Width, Alignment, Bevel, Style, Color, ImageIndex and Hint through their setters, and
    // the menu reference, the font, HintType, TimeFormat, DateFormat, Enabled and LedStatus directly.
    virtual void Assign(const TmxStatusPanel& source);

    // Calls OnMouseMove when it is assigned.
    virtual void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y);

    TmxStatusPanels* Collection() const { return m_collection; }
    TmxStatusBar* StatusBar() const;
    // Position in the collection, -1 for a free-standing panel.
    int Index() const;

    // Reading order as the system locale allows it: right-to-left reading needs a right-to-left locale
    // and a mode other than bdLeftToRight; right-to-left alignment needs bdRightToLeft.
    bool UseRightToLeftReading() const;
    bool UseRightToLeftAlignment() const;

    // Asks the bar to show the panel's new state at its next paint (the collection's change notification).
    void Changed();
    // Marks the panel for redraw and refreshes it at once (still painted at the bar's next paint).
    void RedrawNow();

private:
    friend class TmxStatusPanels;
    friend class TmxStatusBar;
    void joinLists();
    void leaveLists();
    void takeBarBiDiMode(TBiDiMode mode);

    TmxStatusPanels* m_collection;
    TAlignment m_alignment = taLeftJustify;
    TStatusPanelBevel m_bevel = pbLowered;
    TBiDiMode m_biDiMode = bdLeftToRight;
    bool m_parentBiDiMode = true;
    TStatusPanelStyle m_style = psText;
    QString m_text;
    int m_width = 50;
    bool m_enabled = true;
    QColor m_color;
    TmxFont m_font;
    QString m_hint;
    int m_imageIndex = -1;
    QPointer<QMenu> m_popupMenu;
    QString m_dateFormat;
    QString m_timeFormat;
    TmxHintType m_hintType = htSelfHint;
    TmxLedStatus m_ledStatus = lsFree;
    std::unique_ptr<TmxProgressBar> m_progressBar;
    int m_tag = 0;
    bool m_needsRedraw = false;
};
