// The progress indicator of a status panel: boxes or one smooth bar, with an optional percentage.
#pragma once

#include <QColor>

class TmxStatusPanel;

class TmxProgressBar {
public:
    explicit TmxProgressBar(TmxStatusPanel* owner = nullptr);
    virtual ~TmxProgressBar() = default;
    TmxProgressBar(const TmxProgressBar&) = delete;
    TmxProgressBar& operator=(const TmxProgressBar&) = delete;

    // Every setter acts only on a change of value; each accepted change redraws the owning panel.
    QColor ProgressColor() const { return m_progressColor; }
    void setProgressColor(const QColor& value);
    QColor TextColor() const { return m_textColor; }
    void setTextColor(const QColor& value);
    // Counts above 50 (and below 0) are not stored, though the panel is redrawn all the same.
    int BoxCount() const { return m_boxCount; }
    void setBoxCount(int value);
    QColor Color() const { return m_color; }
    void setColor(const QColor& value);
    // Stored as given: Position is left where it is.
    int Min() const { return m_min; }
    void setMin(int value);
    bool ShowStatus() const { return m_showStatus; }
    void setShowStatus(bool value);
    bool Smooth() const { return m_smooth; }
    void setSmooth(bool value);
    // A maximum below Position pulls Position down to it.
    int Max() const { return m_max; }
    void setMax(int value);
    // Accepted only within Min..Max; anything else is ignored.
    int Position() const { return m_position; }
    void setPosition(int value);

    // Copies Position, ProgressColor, BoxCount, Color, Min and Max, in this order, through the setters.
    void Assign(const TmxProgressBar& source);

    TmxStatusPanel* Owner() const { return m_owner; }

protected:
    // Marks the owning panel for redraw and asks the bar to refresh it; the bar shows it at its next paint.
    virtual void NotifyChanged();

private:
    TmxStatusPanel* m_owner;
    QColor m_progressColor;
    QColor m_textColor;
    int m_boxCount = 10;
    QColor m_color;
    int m_min = 0;
    bool m_showStatus = true;
    bool m_smooth = false;
    int m_max = 100;
    int m_position = 0;
};
