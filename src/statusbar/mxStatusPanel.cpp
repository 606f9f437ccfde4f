/*
 * Keeps one status-bar panel's properties and reports each real change to its owning collection.
 * Most setters call Changed, which redraws just this panel, while width changes lay out every
 * panel. Date, time and progress settings refresh the panel through RedrawNow. The style decides
 * list membership: clock styles join the collection's clock list and lock-key styles join the
 * keyboard hook. setStyle and the destructor keep that membership in step.
 */
#include "statusbar/mxStatusPanel.h"

#include "statusbar/mxKeyboardHook.h"
#include "statusbar/mxStatusBar.h"
#include "statusbar/mxStatusPanels.h"
#include "statusbar/mxSystemColors.h"

#include <QLocale>

namespace {
// Floor for a psLed panel's width, applied by setWidth and when the style switches to psLed.
constexpr int MinLedWidth = 40;

// Clock styles; such panels join the collection's clock list.
bool isClockStyle(TStatusPanelStyle style) {
    return style == psDate || style == psDateTime || style == psTime;
}

// Lock-key styles; such panels join the keyboard hook.
bool isKeyStyle(TStatusPanelStyle style) {
    return style == psInsert || style == psCapsLock || style == psNumLock || style == psScrollLock;
}
} // namespace

TmxStatusPanel::TmxStatusPanel(TmxStatusPanels* collection)
    : m_collection(collection), m_color(mxSystemColors::buttonFace()), m_font(defaultPanelFont()),
      m_dateFormat(QLocale().dateFormat(QLocale::LongFormat)),
      m_timeFormat(QLocale().timeFormat(QLocale::LongFormat)),
      m_progressBar(std::make_unique<TmxProgressBar>(this)) {
    // m_collection is already set here, so a panel created inside a bar's collection starts with
    // the bar's reading order, matching m_parentBiDiMode's initial true.
    if (TmxStatusBar* bar = StatusBar())
        m_biDiMode = bar->BiDiMode();
}

// Leaving both lists here keeps the clock and keyboard lists from holding a pointer to a destroyed
// panel.
TmxStatusPanel::~TmxStatusPanel() {
    leaveLists();
}

TmxStatusBar* TmxStatusPanel::StatusBar() const {
    return m_collection ? m_collection->StatusBar() : nullptr;
}

int TmxStatusPanel::Index() const {
    return m_collection ? m_collection->IndexOfPanel(this) : -1;
}

void TmxStatusPanel::Changed() {
    if (m_collection)
        m_collection->Update(this);
}

// Unlike Changed, this passes true to RefreshPanel and bypasses the collection's Update, so
// panelsChanged is not signalled. A free-standing panel, whose Index is -1, is only marked.
void TmxStatusPanel::RedrawNow() {
    m_needsRedraw = true;
    TmxStatusBar* bar = StatusBar();
    const int index = Index();
    if (bar && index >= 0)
        bar->RefreshPanel(index, true);
}

// Clock panels join only when there is a collection to hold the list; lock-key panels join the
// keyboard hook either way.
void TmxStatusPanel::joinLists() {
    if (isClockStyle(m_style) && m_collection)
        m_collection->JoinClockPanels(this);
    if (isKeyStyle(m_style))
        TmxKeyboardHook::Join(this);
}

// Leaves both lists whatever the style, so setStyle can call it before m_style changes.
void TmxStatusPanel::leaveLists() {
    if (m_collection)
        m_collection->LeaveClockPanels(this);
    TmxKeyboardHook::Leave(this);
}

void TmxStatusPanel::setAlignment(TAlignment value) {
    if (value == m_alignment)
        return;
    m_alignment = value;
    Changed();
}

void TmxStatusPanel::setBevel(TStatusPanelBevel value) {
    if (value == m_bevel)
        return;
    m_bevel = value;
    Changed();
}

// An explicit mode detaches the panel from the bar even when the value is unchanged.
void TmxStatusPanel::setBiDiMode(TBiDiMode value) {
    m_parentBiDiMode = false;
    if (value == m_biDiMode)
        return;
    m_biDiMode = value;
    Changed();
}

// Switching it on copies the bar's current mode at once; switching it off keeps the panel's
// present mode.
void TmxStatusPanel::setParentBiDiMode(bool value) {
    if (value == m_parentBiDiMode)
        return;
    m_parentBiDiMode = value;
    if (value)
        if (TmxStatusBar* bar = StatusBar())
            takeBarBiDiMode(bar->BiDiMode());
}

void TmxStatusPanel::takeBarBiDiMode(TBiDiMode mode) {
    if (mode == m_biDiMode)
        return;
    m_biDiMode = mode;
    Changed();
}

void TmxStatusPanel::setStyle(TStatusPanelStyle value) {
    if (value == m_style)
        return;
    leaveLists();
    m_style = value;
    joinLists();
    // Example: a 30-pixel panel set to psLed widens to 40. setWidth lays out all panels before
    // Changed redraws this one.
    if (m_style == psLed && m_width < MinLedWidth)
        setWidth(MinLedWidth);
    Changed();
}

void TmxStatusPanel::setText(const QString& value) {
    if (value == m_text)
        return;
    m_text = value;
    Changed();
}

// Example: with style psLed, 25 becomes 40; if the width already is 40, nothing happens.
void TmxStatusPanel::setWidth(int value) {
    if (m_style == psLed && value < MinLedWidth)
        value = MinLedWidth;
    if (value == m_width)
        return;
    m_width = value;
    // nullptr asks for a layout of every panel, since a width change moves the panels after this
    // one.
    if (m_collection)
        m_collection->Update(nullptr);
}

void TmxStatusPanel::setEnabled(bool value) {
    if (value == m_enabled)
        return;
    m_enabled = value;
    Changed();
}

void TmxStatusPanel::setColor(const QColor& value) {
    if (value == m_color)
        return;
    m_color = value;
    Changed();
}

void TmxStatusPanel::setFont(const TmxFont& value) {
    if (value.Font == m_font.Font && value.Color == m_font.Color)
        return;
    m_font = value;
    Changed();
}

void TmxStatusPanel::setHint(const QString& value) {
    if (value == m_hint)
        return;
    m_hint = value;
    Changed();
}

void TmxStatusPanel::setImageIndex(int value) {
    if (value == m_imageIndex)
        return;
    m_imageIndex = value;
    Changed();
}

void TmxStatusPanel::setPopupMenu(QMenu* value) {
    if (value == m_popupMenu)
        return;
    m_popupMenu = value;
    Changed();
}

void TmxStatusPanel::setDateFormat(const QString& value) {
    if (value == m_dateFormat)
        return;
    m_dateFormat = value;
    RedrawNow();
}

void TmxStatusPanel::setTimeFormat(const QString& value) {
    if (value == m_timeFormat)
        return;
    m_timeFormat = value;
    RedrawNow();
}

void TmxStatusPanel::setLedStatus(TmxLedStatus value) {
    if (value == m_ledStatus)
        return;
    m_ledStatus = value;
    Changed();
}

// A panel of another style keeps the copied values without redrawing.
void TmxStatusPanel::setProgressBar(const TmxProgressBar& value) {
    m_progressBar->Assign(value);
    if (m_style == psProgress)
        RedrawNow();
}

// Width is set before Style, so a psLed source still gets the floor of 40 through setStyle.
// BiDiMode, ParentBiDiMode, Tag, the events and the progress bar are not copied here.
void TmxStatusPanel::Assign(const TmxStatusPanel& source) {
    if (&source == this)
        return;
    setText(source.Text());
    setWidth(source.Width());
    setAlignment(source.Alignment());
    setBevel(source.Bevel());
    setStyle(source.Style());
    setColor(source.Color());
    setImageIndex(source.ImageIndex());
    setHint(source.Hint());
    m_popupMenu = source.m_popupMenu;
    setFont(source.Font());
    m_hintType = source.m_hintType;
    m_timeFormat = source.m_timeFormat;
    m_dateFormat = source.m_dateFormat;
    m_enabled = source.m_enabled;
    m_ledStatus = source.m_ledStatus;
}

void TmxStatusPanel::MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y) {
    if (OnMouseMove)
        OnMouseMove(this, buttons, shift, x, y);
}

// Example: under a right-to-left locale, bdRightToLeftNoAlign gives right-to-left reading but not
// right-to-left alignment. Under a left-to-right locale, both are false for every mode.
bool TmxStatusPanel::UseRightToLeftReading() const {
    return systemLocaleRightToLeft() && m_biDiMode != bdLeftToRight;
}

bool TmxStatusPanel::UseRightToLeftAlignment() const {
    return systemLocaleRightToLeft() && m_biDiMode == bdRightToLeft;
}
