/*
 * A status bar widget that owns its panel collection and paints either those panels or, in simple
 * mode, one text across the whole bar. It installs itself as an application event filter so that
 * it follows changes of the system font. The same filter routes status tips that reach its window
 * into the first panel or the simple text, unless an OnHint handler takes them. UseSystemFont and
 * ParentFont switch each other off. The accessible name mirrors the simple text or the first
 * panel's text, and the size grip shows only when asked for and when the parent window can be
 * resized.
 */
#include "statusbar/mxStatusBar.h"

#include "statusbar/mxSystemColors.h"

#include <QApplication>
#include <QEvent>
#include <QResizeEvent>
#include <QSizeGrip>
#include <QStatusTipEvent>
#include <QToolTip>

namespace {
// Version prints the high byte as the first number and the low byte as the second.
constexpr int VersionWord = 0x010C;
} // namespace

TmxStatusBar::TmxStatusBar(QWidget* parent)
    : QWidget(parent), m_panels(std::make_unique<TmxStatusPanels>(this)),
      m_color(mxSystemColors::buttonFace()), m_fontColor(mxSystemColors::windowText()) {
    // The bar paints its whole area itself, so Qt does not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Mouse move events arrive even when no button is held.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The bar has a fixed height from the start; only its width follows the layout.
    resize(width(), DefaultHeight);
    // The grip is created once and stays hidden; updateSizeGrip decides when it shows and where it
    // sits.
    m_grip = new QSizeGrip(this);
    m_grip->hide();
    // Watches the application for changes of the system font and for status tips (AutoHint).
    qApp->installEventFilter(this);
    // This returns at once unless UseSystemFont is on.
    FollowSystemFont();
    LayoutPanels(true, false);
}

TmxStatusBar::~TmxStatusBar() {
    // The panels go first, while the bar that their clock timer belongs to is still whole.
    m_hotPanel = nullptr;
    m_panels.reset();
}

void TmxStatusBar::setPanels(const TmxStatusPanels& source) {
    m_panels->Assign(source);
}

QString TmxStatusBar::Version() const {
    return QString::asprintf("%d.%d", (VersionWord >> 8) & 0xFF, VersionWord & 0xFF);
}

QSize TmxStatusBar::sizeHint() const {
    // Negative widths count as zero, and the hint is at least 100 wide. Panels of 120 and 130 give
    // 250; panels of 30 and -5 give 100.
    int width = 0;
    for (int i = 0; i < m_panels->Count(); ++i)
        width += qMax(0, m_panels->Items(i)->Width());
    return QSize(qMax(width, 100), DefaultHeight);
}

QSize TmxStatusBar::minimumSizeHint() const {
    return QSize(0, DefaultHeight);
}

QDateTime TmxStatusBar::CurrentDateTime() const {
    return m_now ? m_now() : QDateTime::currentDateTime();
}

void TmxStatusBar::setCurrentDateTimeSource(std::function<QDateTime()> source) {
    m_now = std::move(source);
}

void TmxStatusBar::setSimplePanel(bool value) {
    if (value == m_simplePanel)
        return;
    m_simplePanel = value;
    update();
    // Which text is the accessible name depends on the mode, so it is updated on every switch.
    updateAccessibleName();
}

void TmxStatusBar::setSimpleText(const QString& value) {
    if (value == m_simpleText)
        return;
    m_simpleText = value;
    // The simple text shows only in simple mode, so only then is a repaint needed. The accessible
    // name is still updated, because it also uses the simple text when there are no panels.
    if (m_simplePanel)
        update();
    updateAccessibleName();
}

void TmxStatusBar::setSizeGrip(bool value) {
    if (value == m_sizeGrip)
        return;
    m_sizeGrip = value;
    updateSizeGrip();
}

void TmxStatusBar::setColor(const QColor& value) {
    if (value == m_color)
        return;
    m_color = value;
    update();
}

void TmxStatusBar::setFontColor(const QColor& value) {
    if (value == m_fontColor)
        return;
    m_fontColor = value;
    update();
}

void TmxStatusBar::setBarFont(const TmxFont& value) {
    // The given font counts as the bar's own, so ParentFont is switched off before it is set.
    m_parentFont = false;
    setFont(value.Font);
    setFontColor(value.Color);
}

void TmxStatusBar::setImages(TmxImageList* value) {
    if (value == m_images)
        return;
    if (m_images)
        disconnect(m_images, nullptr, this, nullptr);
    m_images = value;
    if (m_images) {
        connect(m_images, &TmxImageList::changed, this, qOverload<>(&QWidget::update));
        connect(m_images, &QObject::destroyed, this, qOverload<>(&QWidget::update));
    }
    update();
}

void TmxStatusBar::setAutoHint(bool value) {
    m_autoHint = value;
}

// Fonts

void TmxStatusBar::setUseSystemFont(bool value) {
    if (value == m_useSystemFont)
        return;
    m_useSystemFont = value;
    // Switching on also drops ParentFont and applies the system font at once. Switching off keeps
    // whatever font the bar has now.
    if (value) {
        m_parentFont = false;
        FollowSystemFont();
    }
    update();
}

void TmxStatusBar::setParentFont(bool value) {
    if (value == m_parentFont)
        return;
    m_parentFont = value;
    if (value) {
        m_useSystemFont = false;
        setFont(QFont()); // nothing set of its own: the parent's font shows through
    } else {
        // Marking every property as resolved turns the font now inherited into the bar's own, so
        // later changes of the parent's font no longer reach it.
        QFont own = font();
        own.setResolveMask(QFont::AllPropertiesResolved);
        setFont(own);
    }
}

void TmxStatusBar::FollowSystemFont() {
    if (!m_useSystemFont)
        return;
    // The old bar font is captured before setFont. Panels whose font still equals it take the new
    // one, while panels with a font of their own keep theirs.
    const TmxFont previous = BarFont();
    // All of it: nothing of the parent's font is to show through.
    QFont system = QApplication::font("QStatusBar");
    system.setResolveMask(QFont::AllPropertiesResolved);
    setFont(system);
    m_fontColor = QApplication::palette("QStatusBar").color(QPalette::WindowText);
    const TmxFont current = BarFont();
    for (int i = 0; i < m_panels->Count(); ++i) {
        TmxStatusPanel* panel = m_panels->Items(i);
        if (panel->Font() == previous)
            panel->setFont(current);
    }
    update();
    emit systemFontFollowed();
}

// Reading order

void TmxStatusBar::setBiDiMode(TBiDiMode value) {
    if (value == m_biDiMode)
        return;
    m_biDiMode = value;
    // In simple mode only a repaint follows; otherwise panels that take their mode from the bar
    // get the new one and are laid out again.
    if (m_simplePanel) {
        update();
        return;
    }
    for (int i = 0; i < m_panels->Count(); ++i) {
        TmxStatusPanel* panel = m_panels->Items(i);
        if (panel->ParentBiDiMode())
            panel->takeBarBiDiMode(value);
    }
    LayoutPanels(true, true);
}

void TmxStatusBar::FlipChildren() {
    const int count = m_panels->Count();
    if (m_simplePanel || count == 0)
        return;
    // The bar's width minus every panel but the last goes to the first panel after the reversal. A
    // bar 500 wide with panels of 100, 150 and 200 gives the first panel 250, and the last panel
    // gets the old first panel's 100.
    const int firstWidth = m_panels->Items(0)->Width();
    int remaining = width();
    for (int i = 0; i < count - 1; ++i)
        remaining -= m_panels->Items(i)->Width();
    // A standalone panel holds one side of each swap while the two ends are exchanged by Assign.
    TmxStatusPanel held;
    for (int i = 0, j = count - 1; i < j; ++i, --j) {
        held.Assign(*m_panels->Items(i));
        m_panels->Items(i)->Assign(*m_panels->Items(j));
        m_panels->Items(j)->Assign(held);
    }
    if (count > 1) {
        m_panels->Items(count - 1)->setWidth(firstWidth);
        m_panels->Items(0)->setWidth(remaining);
    }
    LayoutPanels(true, true);
}

// Hints shown in the bar

bool TmxStatusBar::RaiseHint(const QString& hint) {
    if (!OnHint)
        return false;
    OnHint(this, hint);
    return true;
}

bool TmxStatusBar::ExecuteHintAction(const QString& hint) {
    // Returns false when AutoHint is off or when an OnHint handler took the hint, so the event
    // goes on. Returning true ends the status tip at the bar's window.
    if (!m_autoHint || RaiseHint(hint))
        return false;
    // With no panels, the hint goes to the simple text even outside simple mode.
    if (m_simplePanel || m_panels->Count() == 0)
        setSimpleText(hint);
    else
        m_panels->Items(0)->setText(hint);
    return true;
}

bool TmxStatusBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ApplicationFontChange && watched == qApp) {
        FollowSystemFont();
        return false;
    }
    // Status tips travel from the widget under the pointer up to its window, unless a widget on the way
    // takes them: take them when they reach the bar's window.
    if (event->type() == QEvent::StatusTip && watched == window())
        return ExecuteHintAction(static_cast<QStatusTipEvent*>(event)->tip());
    return QWidget::eventFilter(watched, event);
}

// Bookkeeping

void TmxStatusBar::panelsChanged() {
    updateAccessibleName();
}

void TmxStatusBar::panelRemoved(TmxStatusPanel* panel) {
    // Forgets the hot panel, so nothing points at a panel that is gone.
    if (m_hotPanel == panel)
        m_hotPanel = nullptr;
}

void TmxStatusBar::updateAccessibleName() {
    const QString name = m_simplePanel || m_panels->Count() == 0 ? m_simpleText : m_panels->Items(0)->Text();
    if (name != accessibleName())
        setAccessibleName(name);
}

bool TmxStatusBar::parentIsSizeable() const {
    const QWidget* parent = parentWidget();
    // Only a direct child of a top-level window can show the grip. A frameless or fixed-size
    // window, or one whose minimum size equals its maximum size, cannot be resized.
    if (!parent || !parent->isWindow())
        return false;
    const Qt::WindowFlags flags = parent->windowFlags();
    if (flags.testFlag(Qt::FramelessWindowHint) || flags.testFlag(Qt::MSWindowsFixedSizeDialogHint))
        return false;
    return parent->minimumSize() != parent->maximumSize();
}

void TmxStatusBar::updateSizeGrip() {
    const bool shown = m_sizeGrip && parentIsSizeable();
    if (shown) {
        // The grip is no larger than a square of the bar's height. It sits in the bottom-right
        // corner, or the bottom-left one in right-to-left layouts.
        const QSize size = m_grip->sizeHint().boundedTo(QSize(height(), height()));
        const int x = layoutDirection() == Qt::RightToLeft ? 0 : width() - size.width();
        m_grip->setGeometry(x, height() - size.height(), size.width(), size.height());
    }
    m_grip->setVisible(shown);
}

// Events

bool TmxStatusBar::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::ToolTip:
        // Tooltips are shown by showHint and consumed here, so QWidget's own tooltip handling does
        // not run.
        showHint(static_cast<QHelpEvent*>(event));
        return true;
    case QEvent::ThemeChange:
        FollowSystemFont();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void TmxStatusBar::changeEvent(QEvent* event) {
    // A new parent may change whether the grip shows, and a new direction moves it to the other
    // corner.
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::LayoutDirectionChange)
        updateSizeGrip();
    if (event->type() == QEvent::FontChange)
        update();
    QWidget::changeEvent(event);
}

void TmxStatusBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    updateSizeGrip();
    // Listeners hear of the new size before the repaint.
    emit resized();
    update();
}

void TmxStatusBar::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    updateSizeGrip();
}
