#pragma once
// The window's use of its status bar, in one place: two panels, the status line (text, left) and the
// progress boxes (a fixed width, right). Nothing else of the window reaches into the bar's panels.

#include <QString>
#include <cstddef>

class TmxStatusBar;

class StatusLine {
public:
    // The width of the progress panel; the status line takes the rest.
    static constexpr int ProgressPanelWidth = 190;

    // Gives the bar its two panels, in the window's colours and fonts.
    explicit StatusLine(TmxStatusBar* bar);

    QString text() const;
    void setText(const QString& text);

    // The progress boxes: `position` steps of `max` done.
    void setProgress(std::size_t position, std::size_t max);
    // The progress boxes empty again.
    void clearProgress();

    // The status line takes the bar's width less the progress panel's.
    void fitWidths();
    // The same after the progress panel is given its own width anew (the window was maximised or
    // restored).
    void resetWidths();

private:
    TmxStatusBar* bar_;
};
