// Helpers of the status bar tests: rendering a bar into an image and reading its pixels.
#pragma once

#include "statusbar/mxStatusBar.h"

#include <QImage>
#include <memory>
#include <vector>

namespace sbtest {

inline const QColor Navy(0x03, 0x0C, 0x2D);
inline const QColor Cream(0xEF, 0xEB, 0xBE);

// A bar that notes every panel it draws, with the progress position the panel had at that moment.
class RecordingBar : public TmxStatusBar {
public:
    using TmxStatusBar::TmxStatusBar;

    struct Painted {
        int index;
        int position;
    };
    std::vector<Painted> painted;

    int timesPainted(int index) const;

protected:
    void PaintPanel(TmxStatusPanel* panel, const QRect& rect) override;
};

// A bar set up as the main window sets up its own (the main window's tests check that one itself):
// 792 x 19, navy, cream font colour; panel 0 the status line (600 then the rest),
// panel 1 twenty progress boxes, 190 wide, right-aligned, no bevel.
std::unique_ptr<RecordingBar> twentyBoxBar(int width = 792);

// A font drawn without antialiasing, so text pixels have exactly the colour they are drawn in.
QFont crispFont(int pixelSize = 12);

// The bar as it paints itself now.
QImage render(QWidget& widget);

// Runs of pixels of exactly colour along row y between x0 and x1 (exclusive), as (start, length).
std::vector<std::pair<int, int>> runsOf(const QImage& image, int y, int x0, int x1, const QColor& color);

// Bounding box of the pixels of exactly colour inside area (an empty rectangle when there are none).
QRect inkOf(const QImage& image, const QRect& area, const QColor& color);
// Bounding box of the pixels inside area that differ from background.
QRect inkNot(const QImage& image, const QRect& area, const QColor& background);

// A navy bar with one panel of the given style as wide as the bar, drawing with a crisp cream font.
struct TextBar {
    TmxStatusBar bar;
    TmxStatusPanel* panel;

    explicit TextBar(TStatusPanelStyle style = psText, const QString& text = {}, int width = 300);
    QRect area() const { return bar.PanelDrawRect(0); }
    // The width the text is given: the panel less a pixel on either side.
    int textWidth() const { return area().width() - 2; }
    QImage image() { return render(bar); }
};

// Shows the widget as a window and waits until it is exposed and its first paints are done.
bool showAndSettle(QWidget& widget);

} // namespace sbtest
