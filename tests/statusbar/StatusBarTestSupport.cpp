/*
 * Builds status bars for the painting tests and reads their pixels back. RecordingBar logs each
 * PaintPanel call with the panel's index and progress position, then draws as usual. twentyBoxBar
 * and TextBar set up bars in fixed navy and cream colours. render paints a widget into an RGB32
 * image that is first filled with magenta. runsOf, inkOf and inkNot scan that image for exact RGB
 * matches, which is why crispFont turns antialiasing off: text pixels then carry exactly the
 * colour they were drawn in.
 */
#include "StatusBarTestSupport.h"

#include <QApplication>
#include <QTest>

namespace sbtest {

// Linear scan of every recorded paint. Returns 0 for an index never painted, and counts repeated
// paints of the same panel separately.
int RecordingBar::timesPainted(int index) const {
    int times = 0;
    for (const Painted& p : painted)
        times += p.index == index ? 1 : 0;
    return times;
}

void RecordingBar::PaintPanel(TmxStatusPanel* panel, const QRect& rect) {
    // The entry is taken before the base class draws, so it holds the progress position at the
    // moment of this paint, not a later one.
    painted.push_back({panel->Index(), panel->ProgressBar()->Position()});
    TmxStatusBar::PaintPanel(panel, rect);
}

std::unique_ptr<RecordingBar> twentyBoxBar(int width) {
    auto bar = std::make_unique<RecordingBar>();
    // The height of 19 matches the bar's own initial height, so resizing changes only the width.
    bar->resize(width, 19);
    bar->setColor(Navy);
    const TmxFont font{QFont(QStringLiteral("MS Sans Serif")), Cream};

    TmxStatusPanel* line = bar->Panels()->Add();
    line->setBevel(pbNone);
    line->setWidth(600);
    line->setColor(Navy);
    line->setFont(font);
    line->setDateFormat(QStringLiteral("d MMMM yyyy 'г.'"));
    line->setTimeFormat(QStringLiteral("h:mm:ss"));
    line->ProgressBar()->setTextColor(Cream);

    TmxStatusPanel* progress = bar->Panels()->Add();
    progress->setStyle(psProgress);
    progress->setAlignment(taRightJustify);
    progress->setBevel(pbNone);
    progress->setWidth(190);
    progress->setColor(Navy);
    progress->setFont(font);
    progress->setDateFormat(QStringLiteral("d MMMM yyyy 'г.'"));
    progress->setTimeFormat(QStringLiteral("h:mm:ss"));
    TmxProgressBar* boxes = progress->ProgressBar();
    boxes->setProgressColor(Cream);
    boxes->setTextColor(Cream);
    boxes->setBoxCount(20);
    boxes->setColor(Navy);
    boxes->setShowStatus(false);

    // The bar's font colour is set after both panels are configured, so it applies to a bar that
    // already has its panels.
    bar->setFontColor(Cream);
    // The status line takes whatever the progress panel leaves: with the default width, 792 - 190
    // = 602 pixels.
    line->setWidth(bar->width() - progress->Width());
    return bar;
}

QFont crispFont(int pixelSize) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QImage render(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_RGB32);
    // Magenta marks any pixel the widget leaves unpainted, so a gap shows up as a colour the bar
    // never uses, not as uninitialised memory.
    image.fill(Qt::magenta);
    widget.render(&image);
    return image;
}

std::vector<std::pair<int, int>> runsOf(const QImage& image, int y, int x0, int x1, const QColor& color) {
    std::vector<std::pair<int, int>> runs;
    const QRgb wanted = color.rgb();
    // The range is half-open: x1 itself is never examined.
    for (int x = x0; x < x1; ++x) {
        if (image.pixel(x, y) != wanted)
            continue;
        // A match directly after the last run extends it, and any other match starts a new run.
        // For example, matches at x = 3, 4, 5 and 8 give (3, 3) and (8, 1).
        if (!runs.empty() && runs.back().first + runs.back().second == x)
            ++runs.back().second;
        else
            runs.emplace_back(x, 1);
    }
    return runs;
}

namespace {
template <typename Match> QRect boundingBox(const QImage& image, const QRect& area, Match match) {
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (match(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}
} // namespace

QRect inkOf(const QImage& image, const QRect& area, const QColor& color) {
    return boundingBox(image, area, [wanted = color.rgb()](QRgb pixel) { return pixel == wanted; });
}

QRect inkNot(const QImage& image, const QRect& area, const QColor& background) {
    return boundingBox(image, area, [bg = background.rgb()](QRgb pixel) { return pixel != bg; });
}

// Returns false when the window is never exposed. The events processed before and after the short
// wait let queued paints finish before the caller reads state.
bool showAndSettle(QWidget& widget) {
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget))
        return false;
    QApplication::processEvents();
    QTest::qWait(20);
    QApplication::processEvents();
    return true;
}

TextBar::TextBar(TStatusPanelStyle style, const QString& text, int width) {
    // The panel is as wide as the bar and has no bevel, so PanelDrawRect(0) covers almost the
    // whole bar and the text has nothing else to share the space with.
    bar.resize(width, 19);
    bar.setColor(Navy);
    bar.setFont(crispFont());
    bar.setFontColor(Cream);
    panel = bar.Panels()->Add();
    panel->setStyle(style);
    panel->setText(text);
    panel->setColor(Navy);
    panel->setBevel(pbNone);
    panel->setWidth(width);
}

} // namespace sbtest
