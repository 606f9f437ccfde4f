// Enumerations, the coloured font and the event types shared by the status bar, its panels and their
// progress indicators.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <Qt>
#include <functional>

class QPainter;
class TmxStatusBar;
class TmxStatusPanel;

// What a panel shows. The numbers are the stored values: keep the order.
enum TStatusPanelStyle : int {
    psInsert = 0,
    psCapsLock = 1,
    psDate = 2,
    psDateTime = 3,
    psEndEllipsis = 4,
    psPathEllipsis = 5,
    psText = 6,
    psTime = 7,
    psNumLock = 8,
    psScrollLock = 9,
    psLed = 10,
    psProgress = 11,
    psOwnerDraw = 12
};

// Where a panel's hint comes from when the panel has a hint of its own.
enum TmxHintType : int { htParentHint = 0, htSelfHint = 1, htTextHint = 2 };

// Which lamp of the LED pair is lit.
enum TmxLedStatus : int { lsBusy = 0, lsFree = 1 };

enum TStatusPanelBevel : int { pbNone = 0, pbLowered = 1, pbRaised = 2 };

enum TAlignment : int { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };

// Reading order of the bar and of each panel.
enum TBiDiMode : int {
    bdLeftToRight = 0,
    bdRightToLeft = 1,
    bdRightToLeftNoAlign = 2,
    bdRightToLeftReadingOnly = 3
};

// A font together with the colour its text is drawn in (QFont carries no colour).
struct TmxFont {
    QFont Font;
    QColor Color;

    // Same colour, family, size and style: the test the bar uses to tell which panels still carry its
    // previous font when the system font changes.
    bool operator==(const TmxFont& other) const;
    bool operator!=(const TmxFont& other) const { return !(*this == other); }
};

// The font a new panel starts with: the application's default font in the window-text colour.
TmxFont defaultPanelFont();

// Panel events. X is relative to the panel's left edge, Y to the bar's top.
using TNotifyPanelEvent = std::function<void(TmxStatusPanel* Sender)>;
using TPanelMouseEvent = std::function<void(TmxStatusPanel* Sender, Qt::MouseButton Button,
                                            Qt::KeyboardModifiers Shift, int X, int Y)>;
using TPanelMouseMoveEvent = std::function<void(TmxStatusPanel* Sender, Qt::MouseButtons Buttons,
                                                Qt::KeyboardModifiers Shift, int X, int Y)>;

// Bar events. OnDrawPanel draws a psOwnerDraw panel through the bar's Canvas() into Rect; OnHint
// replaces the automatic display of an application hint.
using TmxDrawPanelEvent =
    std::function<void(TmxStatusBar* StatusBar, TmxStatusPanel* Panel, const QRect& Rect)>;
using TmxHintEvent = std::function<void(TmxStatusBar* Sender, const QString& Hint)>;

// True when the system locale reads right to left (the default QLocale, which follows the system unless
// the program sets another).
bool systemLocaleRightToLeft();
