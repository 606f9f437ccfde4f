// Shows every panel style of TmxStatusBar side by side. With a file name as its argument it saves a
// picture of its window there and exits.
#include "statusbar/mxStatusBar.h"

#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <limits>

namespace {

// The bar and panel background of mainWindowBar only.
const QColor Navy(0x03, 0x0C, 0x2D);
// Text and progress colour on Navy, and the right end of the owner-drawn panel's gradient.
const QColor Cream(0xEF, 0xEB, 0xBE);

// Sets style, width and text in that order and returns the panel, so a caller can add one more
// setter, as in addPanel(...)->setAlignment(taCenter). The date, time, key, LED and progress
// panels keep the empty default text.
TmxStatusPanel* addPanel(TmxStatusBar* bar, TStatusPanelStyle style, int width, const QString& text = {}) {
    TmxStatusPanel* panel = bar->Panels()->Add();
    panel->setStyle(style);
    panel->setWidth(width);
    panel->setText(text);
    return panel;
}

// Paints a filled circle with a darker outline on a transparent 12x12 pixmap. That matches the
// image list made in main, so Add stores it unscaled. The half-pixel offset keeps the antialiased
// outline inside the pixmap.
QPixmap swatch(const QColor& color) {
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(color);
    painter.setPen(color.darker());
    painter.drawEllipse(QRectF(0.5, 0.5, 11, 11));
    return pixmap;
}

// Only the bottom bar keeps its size grip.
void addRow(QVBoxLayout* layout, const QString& caption, TmxStatusBar* bar, bool bottom = false) {
    // The grip is set before the bar has a parent, so it stays hidden here. The bar checks again
    // on its parent change, show and resize events, once it sits in the window.
    bar->setSizeGrip(bottom);
    layout->addWidget(new QLabel(caption));
    layout->addWidget(bar);
}

// The image panel draws index 0, so the list must already hold an image; main adds the swatch
// before calling this.
TmxStatusBar* textBar(TmxImageList* images) {
    auto* bar = new TmxStatusBar;
    bar->setImages(images);
    addPanel(bar, psText, 120, QStringLiteral("Left & plain"));
    addPanel(bar, psText, 120, QStringLiteral("Centred"))->setAlignment(taCenter);
    addPanel(bar, psText, 120, QStringLiteral("Right"))->setAlignment(taRightJustify);
    TmxStatusPanel* image = addPanel(bar, psText, 120, QStringLiteral("With image"));
    image->setImageIndex(0);
    image->setBevel(pbRaised);
    // Text wider than its panel is cut at the end; a path is shortened by PathEllipsis, which
    // keeps its part after the last backslash.
    addPanel(bar, psEndEllipsis, 130, QStringLiteral("A long status line that does not fit"));
    addPanel(bar, psPathEllipsis, 170, QStringLiteral("Disc 41 \\ Reviews \\ Strategy \\ The long article"));
    addPanel(bar, psText, 120, QStringLiteral("Disabled"))->setEnabled(false);
    addPanel(bar, psText, 80, QStringLiteral("No bevel"))->setBevel(pbNone);
    return bar;
}

TmxStatusBar* clockBar() {
    auto* bar = new TmxStatusBar;
    // Panels with a date or time style are given no text; only the combined panel gets explicit
    // date and time formats.
    addPanel(bar, psDate, 190);
    addPanel(bar, psTime, 110)->setAlignment(taCenter);
    TmxStatusPanel* both = addPanel(bar, psDateTime, 190);
    both->setDateFormat(QStringLiteral("dd.MM.yyyy"));
    both->setTimeFormat(QStringLiteral("hh:mm:ss"));
    // Key panels show the state of the shared TmxKeyboardHook, which every bar's key panels
    // follow.
    addPanel(bar, psInsert, 50)->setAlignment(taCenter);
    addPanel(bar, psCapsLock, 50)->setAlignment(taCenter);
    addPanel(bar, psNumLock, 50)->setAlignment(taCenter);
    addPanel(bar, psScrollLock, 60)->setAlignment(taCenter);
    addPanel(bar, psText, 100, QStringLiteral("Press a lock key"));
    return bar;
}

TmxStatusBar* indicatorBar() {
    auto* bar = new TmxStatusBar;
    addPanel(bar, psLed, 44)->setLedStatus(lsFree);
    addPanel(bar, psLed, 44)->setLedStatus(lsBusy);
    // Position 35 in the default range 0 to 100, drawn as boxes without the percentage.
    TmxStatusPanel* boxes = addPanel(bar, psProgress, 150);
    boxes->ProgressBar()->setPosition(35);
    boxes->ProgressBar()->setShowStatus(false);
    TmxStatusPanel* smooth = addPanel(bar, psProgress, 150);
    smooth->setAlignment(taCenter);
    smooth->ProgressBar()->setSmooth(true);
    smooth->ProgressBar()->setPosition(45);
    smooth->ProgressBar()->setColor(Qt::white);
    smooth->ProgressBar()->setTextColor(Qt::white);
    TmxStatusPanel* status = addPanel(bar, psProgress, 150);
    // Max 10 with Position 10 puts the bar at its maximum, drawn over 15 boxes instead of the
    // default 10.
    status->ProgressBar()->setBoxCount(15);
    status->ProgressBar()->setMax(10);
    status->ProgressBar()->setPosition(10);
    TmxStatusPanel* empty = addPanel(bar, psProgress, 80);
    // With Min and Max both 0, the range is empty and Position stays at 0.
    empty->ProgressBar()->setMax(0);
    addPanel(bar, psOwnerDraw, 150, QStringLiteral("Owner drawn"));
    // The handler paints through the bar's Canvas painter into the panel's rectangle. It draws a
    // left-to-right gradient and then the panel's text centred in white.
    bar->OnDrawPanel = [](TmxStatusBar* statusBar, TmxStatusPanel* panel, const QRect& rect) {
        QPainter* canvas = statusBar->Canvas();
        QLinearGradient gradient(rect.topLeft(), rect.topRight());
        gradient.setColorAt(0, QColor(0x4D, 0x69, 0x8E));
        gradient.setColorAt(1, Cream);
        canvas->fillRect(rect, gradient);
        canvas->setPen(Qt::white);
        canvas->drawText(rect, Qt::AlignCenter, panel->Text());
    };
    return bar;
}

// Ranges up to the int's limit, drawn in proportion, and one path shortened to four widths, each
// keeping its last part.
TmxStatusBar* largeRangeAndPathBar() {
    auto* bar = new TmxStatusBar;
    TmxStatusPanel* smooth = addPanel(bar, psProgress, 150);
    smooth->setAlignment(taCenter);
    smooth->ProgressBar()->setSmooth(true);
    // Max is raised before Position is set, because setPosition ignores values above Max. With the
    // default Max of 100, the position 1,000,000,000 would be dropped.
    smooth->ProgressBar()->setMax(2'000'000'000);
    smooth->ProgressBar()->setPosition(1'000'000'000);
    smooth->ProgressBar()->setColor(Qt::white);
    smooth->ProgressBar()->setTextColor(Qt::white);
    TmxStatusPanel* boxes = addPanel(bar, psProgress, 150);
    boxes->ProgressBar()->setMax(std::numeric_limits<int>::max());
    // Dividing first keeps the value within int: 2147483647 / 4 = 536870911, and times 3 gives
    // 1610612733. Multiplying first would overflow.
    boxes->ProgressBar()->setPosition(std::numeric_limits<int>::max() / 4 * 3);
    const QString path = QStringLiteral("Disc 41 \\ Reviews \\ Strategy \\ The long article");
    // One path at four shrinking widths shows how much of the head survives as the panel narrows.
    for (const int width : {260, 180, 130, 90})
        addPanel(bar, psPathEllipsis, width, path);
    return bar;
}

// The main window's bar: a status line and 20 progress boxes on navy, cream text.
TmxStatusBar* mainWindowBar() {
    auto* bar = new TmxStatusBar;
    bar->setColor(Navy);
    // A font and its colour together. When MS Sans Serif is missing, the substitution made in main
    // supplies another family.
    const TmxFont font{QFont(QStringLiteral("MS Sans Serif")), Cream};
    TmxStatusPanel* line = addPanel(bar, psText, 600, QStringLiteral("Disc 41 \\ Reviews \\ Strategy \\ "));
    line->setBevel(pbNone);
    line->setColor(Navy);
    line->setFont(font);
    TmxStatusPanel* progress = addPanel(bar, psProgress, 190);
    progress->setAlignment(taRightJustify);
    progress->setBevel(pbNone);
    progress->setColor(Navy);
    progress->setFont(font);
    progress->ProgressBar()->setProgressColor(Cream);
    progress->ProgressBar()->setTextColor(Cream);
    progress->ProgressBar()->setBoxCount(20);
    progress->ProgressBar()->setColor(Navy);
    progress->ProgressBar()->setShowStatus(false);
    // Max 12 is set before Position 7, which would otherwise be tested against the default range;
    // seven of twelve units are then shown over 20 boxes.
    progress->ProgressBar()->setMax(12);
    progress->ProgressBar()->setPosition(7);
    // The bar's own font colour, used where a panel does not set its own.
    bar->setFontColor(Cream);
    return bar;
}

TmxStatusBar* simpleBar() {
    auto* bar = new TmxStatusBar;
    // The panel's text is not shown while simple mode is on; the simple text fills the whole bar
    // instead.
    addPanel(bar, psText, 200, QStringLiteral("hidden in simple mode"));
    bar->setSimpleText(QStringLiteral("Simple mode: one full-width text"));
    // Switching simple mode on repaints, so setting the text first costs no extra paint.
    bar->setSimplePanel(true);
    return bar;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Where MS Sans Serif is not installed, Qt tries Liberation Sans and then Arimo.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});

    QWidget window;
    window.setObjectName(QStringLiteral("statusbarDemo"));
    window.setWindowTitle(QStringLiteral("TmxStatusBar panels"));
    auto* layout = new QVBoxLayout(&window);

    // The window is the list's parent, so the list is deleted with the window and the bars.
    auto* images = new TmxImageList(12, 12, &window);
    images->Add(swatch(QColor(0x20, 0xA0, 0x40)));

    addRow(layout, QStringLiteral("Text, alignment, image, ellipsis, disabled, bevels"), textBar(images));
    addRow(layout, QStringLiteral("Date, time, date and time, lock keys"), clockBar());
    addRow(layout,
           QStringLiteral("LED free and busy, boxes, smooth bar, boxes at Max, empty range, owner drawn"),
           indicatorBar());
    addRow(
        layout,
        QStringLiteral("Smooth bar at 1,000,000,000 of 2,000,000,000, boxes at three quarters of the int's "
                       "limit, one path at four widths"),
        largeRangeAndPathBar());
    addRow(layout, QStringLiteral("The main window's bar"), mainWindowBar());
    // Only this last, bottom bar asks for a size grip.
    addRow(layout, QStringLiteral("Simple mode"), simpleBar(), true);
    layout->addStretch();
    window.resize(1010, 340);
    window.show();

    // With a file name as the argument, a picture of the window is saved there. The exit code is 0
    // when saving succeeded and 1 when it failed.
    if (argc > 1) {
        const QString target = QString::fromLocal8Bit(argv[1]);
        // The delay lets the window show and paint before it is grabbed. The timer is tied to the
        // window, so it does not fire once the window is gone.
        QTimer::singleShot(500, &window, [&window, target] {
            const bool saved = window.grab().save(target);
            QApplication::exit(saved ? 0 : 1);
        });
    }
    // The event loop runs until the timer's exit call or until the window is closed.
    return app.exec();
}
