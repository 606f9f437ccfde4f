/*
 * Builds the two status bar panels and reaches them afterwards only by index, so Line and Progress
 * must match the order of the two Add calls. Text and progress calls touch one panel each, and the
 * width calls let the text panel fill whatever width the progress panel leaves.
 */
#include "mainwindow/StatusLine.h"

#include "statusbar/mxStatusBar.h"
#include "widgets/Palette.h"

namespace {

// Indexes into the bar's panels, in the order the constructor adds them.
constexpr int Line = 0;
constexpr int Progress = 1;

} // namespace

StatusLine::StatusLine(TmxStatusBar* bar) : bar_(bar) {
    // Both panels share the font, navy background, cream text and date and time formats.
    const TmxFont panelFont{pixelFont(QStringLiteral("MS Sans Serif"), 11), Palette::cream};
    TmxStatusPanel* line = bar_->Panels()->Add();
    TmxStatusPanel* progress = bar_->Panels()->Add();
    for (TmxStatusPanel* panel : {line, progress}) {
        panel->setBevel(pbNone);
        panel->setColor(Palette::navy);
        panel->setFont(panelFont);
        panel->setDateFormat(QStringLiteral("d MMMM yyyy 'г.'"));
        panel->setTimeFormat(QStringLiteral("h:mm:ss"));
        panel->ProgressBar()->setTextColor(Palette::cream);
    }
    line->setStyle(psText);
    line->setAlignment(taLeftJustify);
    // A starting width only; fitWidths sets the real one from the bar's width.
    line->setWidth(600);
    progress->setStyle(psProgress);
    progress->setAlignment(taRightJustify);
    progress->setWidth(ProgressPanelWidth);
    progress->ProgressBar()->setProgressColor(Palette::cream);
    // The progress is drawn as 20 boxes, with no status text.
    progress->ProgressBar()->setBoxCount(20);
    progress->ProgressBar()->setColor(Palette::navy);
    progress->ProgressBar()->setShowStatus(false);
}

QString StatusLine::text() const {
    return bar_->Panels()->Items(Line)->Text();
}

void StatusLine::setText(const QString& text) {
    bar_->Panels()->Items(Line)->setText(text);
}

void StatusLine::setProgress(std::size_t position, std::size_t max) {
    TmxProgressBar* boxes = bar_->Panels()->Items(Progress)->ProgressBar();
    boxes->setMax(static_cast<int>(max));
    boxes->setPosition(static_cast<int>(position));
}

void StatusLine::clearProgress() {
    bar_->Panels()->Items(Progress)->ProgressBar()->setPosition(0);
}

void StatusLine::fitWidths() {
    // For a bar 800 wide and a progress panel 190 wide, the line gets 610.
    bar_->Panels()->Items(Line)->setWidth(bar_->width() - bar_->Panels()->Items(Progress)->Width());
}

void StatusLine::resetWidths() {
    // Puts the progress panel back to ProgressPanelWidth before the line takes what is left.
    bar_->Panels()->Items(Progress)->setWidth(ProgressPanelWidth);
    fitWidths();
}
