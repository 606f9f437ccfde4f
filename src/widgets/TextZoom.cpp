/*
 * Keeps one zoom level for every registered TextPane and shows each pane's text again when that
 * level changes. addPane stores the pane's current font as its 100 % font, watches its viewport
 * for Ctrl+wheel, and applies the current level at once. addKeys binds shortcuts that act only
 * while a pane has the focus or the pointer. Every change, whether from a key, the wheel or
 * setPercent, passes through setStep, which clamps to Steps, does nothing when the step is
 * unchanged, applies the level to each pane and then emits changed. apply scales the stored base
 * font, shows the text again with the same line near the top, and restores the selection in short
 * texts.
 */
#include "widgets/TextZoom.h"

#include "widgets/HangingIndent.h"
#include "widgets/TextPane.h"

#include <QKeySequence>
#include <QScrollBar>
#include <QShortcut>
#include <QTextCursor>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Index of the Steps entry closest to percent. Only a strictly smaller distance replaces the
// current best, so a tie keeps the lower step: 105 is 5 from both 100 and 110 and gives index 4
// (100). Values beyond the table end at its ends: 1000 gives index 12 (400) and 10 gives index 0
// (50).
int stepOf(int percent) {
    int nearest = 0;
    for (int k = 1; k < static_cast<int>(TextZoom::Steps.size()); ++k)
        if (std::abs(TextZoom::Steps[k] - percent) < std::abs(TextZoom::Steps[nearest] - percent))
            nearest = k;
    return nearest;
}

// The font is taken by value, so the base font kept in Pane is never changed. A pixel-sized font
// is scaled in whole pixels, rounded and never below 1; for example, 13 px at 67 % is lround(8.71)
// = 9 px. A point-sized font is scaled in fractional points.
QFont scaled(QFont font, double factor) {
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * factor))));
    else
        font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

} // namespace

// Starts at the step of Normal, index 4 (100 %).
TextZoom::TextZoom(QObject* parent) : QObject(parent), step_(stepOf(Normal)) {}

void TextZoom::addPane(TextPane* pane) {
    // Whatever font the pane has now becomes its 100 % font, so a pane must be added while it
    // still has its unzoomed font. The QPointer lets apply and paneActive skip a pane that has
    // since been destroyed.
    panes_.push_back({pane, pane->font()});
    // Ctrl+wheel is caught on the viewport. eventFilter returns true for it, so the text does not
    // also scroll.
    pane->viewport()->installEventFilter(this);
    // Applied at once, so a pane added after the level changed matches the others.
    apply(panes_.back());
}

void TextZoom::addKeys(QWidget* window) {
    // Each shortcut is a child of window, so the window owns it. The slot checks paneActive when
    // the key is pressed, so the keys do nothing while the focus and the pointer are elsewhere.
    // action is a member pointer called on this.
    const auto bind = [this, window](QKeyCombination keys, void (TextZoom::*action)()) {
        auto* shortcut = new QShortcut(QKeySequence(keys), window);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, action] {
            if (paneActive())
                (this->*action)();
        });
    };
    // Keypad plus and minus match these too: the shortcuts are tried without the keypad when nothing
    // matches with it.
    bind(Qt::CTRL | Qt::Key_Plus, &TextZoom::zoomIn);
    bind(Qt::CTRL | Qt::Key_Equal, &TextZoom::zoomIn);
    bind(Qt::CTRL | Qt::Key_Minus, &TextZoom::zoomOut);
    bind(Qt::CTRL | Qt::Key_0, &TextZoom::reset);
}

void TextZoom::setPercent(int percent) {
    // A value of 0 or less falls back to Normal. Any other value snaps to the nearest step: 95
    // gives 90, because a tie keeps the lower step.
    setStep(stepOf(percent > 0 ? percent : Normal));
}

void TextZoom::setStep(int step) {
    // The clamp keeps zoomIn at 400 % and a large wheel turn inside the table. An unchanged step
    // then returns early, so it causes no new rendering and no signal.
    step = std::clamp(step, 0, static_cast<int>(Steps.size()) - 1);
    if (step == step_)
        return;
    step_ = step;
    for (const Pane& pane : panes_)
        apply(pane);
    // The signal is emitted only after every pane has been shown at the new size.
    emit changed(percent());
}

bool TextZoom::paneActive() const {
    return std::any_of(panes_.begin(), panes_.end(), [](const Pane& pane) {
        // A null pane (one that was destroyed) or a hidden pane never counts as active.
        return pane.pane && pane.pane->isVisible() && (pane.pane->hasFocus() || pane.pane->underMouse());
    });
}

// Wheel events without Ctrl are passed on and clear the stored partial turn, so an old remainder
// cannot add to a later Ctrl turn.
bool TextZoom::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel)
        return QObject::eventFilter(watched, event);
    const auto* wheel = static_cast<QWheelEvent*>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier)) {
        wheelTurn_ = 0;
        return false;
    }
    // Only the vertical turn counts. Integer division truncates toward zero, so a remainder of
    // either sign is carried. For example, three touchpad deltas of 50 make 150: 150 / 120 gives 1
    // step and 30 remains; a turn of -120 gives -1 step and zooms out.
    wheelTurn_ += wheel->angleDelta().y();
    const int steps = wheelTurn_ / WheelStep;
    wheelTurn_ -= steps * WheelStep;
    if (steps != 0)
        setStep(step_ + steps);
    // A Ctrl+wheel is consumed even when it makes no whole step, so it never scrolls the pane.
    return true;
}

// The pane shows its text again at the new size. The character two lines below its top stays two lines
// below its top (TextPane::showText puts a character it is given there).
void TextZoom::apply(const Pane& entry) const {
    TextPane* pane = entry.pane;
    if (pane == nullptr)
        return;
    const double factor = percent() / 100.0;
    const QFont font = scaled(entry.font, factor);
    // A pane is shown again unless both its font and the factor stored on it already match the
    // level, so a repeated apply at the same level costs nothing.
    if (pane->font() == font && pane->property(TextZoomProperty).toDouble() == factor)
        return;
    // The value stays -1 when the view is at the very top, and then showText starts at the top.
    // Otherwise the text index two line heights down is measured with the old font's metrics,
    // before the font changes.
    qsizetype inView = -1;
    if (pane->verticalScrollBar()->value() > 0)
        inView =
            pane->textIndex(pane->cursorForPosition(QPoint(0, 2 * pane->fontMetrics().height())).position());
    const QTextCursor cursor = pane->textCursor();
    // The selection is turned into text indices before clearText, because document positions do
    // not survive clearing and laying out again. Above KeepsSelectionUpTo characters the selection
    // is dropped, and anchor and position stay unused.
    const bool keepSelection = cursor.hasSelection() && pane->styledText().size() <= KeepsSelectionUpTo;
    const qsizetype anchor = keepSelection ? pane->textIndex(cursor.anchor()) : 0;
    const qsizetype position = keepSelection ? pane->textIndex(cursor.position()) : 0;
    // The text is taken out before clearText empties the pane.
    StyledText text = pane->styledText();
    pane->clearText();
    // The factor and the font are both set before showText, so the text is laid out at the new
    // size.
    pane->setProperty(TextZoomProperty, factor);
    pane->setFont(font);
    pane->showText(std::move(text), inView);
    if (keepSelection) {
        // Selected again where the view now is: selecting would otherwise scroll to the selection's end.
        pane->fillWhole();
        const int top = pane->verticalScrollBar()->value();
        QTextCursor selection(pane->document());
        // The text indices are mapped back into the new document. Setting the anchor first and the
        // position with KeepAnchor keeps the selection's direction.
        selection.setPosition(pane->documentPosition(anchor));
        selection.setPosition(pane->documentPosition(position), QTextCursor::KeepAnchor);
        pane->setTextCursor(selection);
        pane->verticalScrollBar()->setValue(top);
    }
}
