// The pointer over the bar: the hot panel, per-panel mouse events and clicks, hints and context menus.
#include "statusbar/mxStatusBar.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>

// Only a change of hot panel hides a visible hint, so moving within one panel leaves it shown.
void TmxStatusBar::setHotPanel(TmxStatusPanel* panel) {
    if (panel == m_hotPanel)
        return;
    m_hotPanel = panel;
    // Let the new panel's hint appear in place of the old one's.
    if (m_showHint && QToolTip::isVisible())
        QToolTip::hideText();
}

void TmxStatusBar::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    setHotPanel(PanelAt(pos));
    QWidget::mouseMoveEvent(event);
    emit mouseMoved(event->buttons(), event->modifiers(), pos);
    if (m_hotPanel)
        m_hotPanel->MouseMove(event->buttons(), event->modifiers(), pos.x() - PanelLeftEdge(), pos.y());
}

void TmxStatusBar::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const Qt::MouseButton button = event->button();
    // Other buttons keep the hot panel chosen by the last move, press or double click.
    if (button == Qt::LeftButton || button == Qt::RightButton)
        setHotPanel(PanelAt(pos));
    // Only a left press arms a click; the matching release completes it.
    if (button == Qt::LeftButton)
        m_clickPending = true;
    emit mousePressed(button, event->modifiers(), pos);
    if (m_hotPanel && m_hotPanel->OnMouseDown)
        m_hotPanel->OnMouseDown(m_hotPanel, button, event->modifiers(), pos.x() - PanelLeftEdge(), pos.y());
}

void TmxStatusBar::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const Qt::MouseButton button = event->button();
    if (button == Qt::LeftButton && m_clickPending) {
        m_clickPending = false;
        // The release must land inside the bar, not necessarily in the same panel. OnClick goes to
        // the hot panel, which a release does not re-pick. A disabled panel gets no OnClick, but
        // clicked is still emitted.
        if (rect().contains(pos)) {
            if (m_hotPanel && m_hotPanel->Enabled() && m_hotPanel->OnClick)
                m_hotPanel->OnClick(m_hotPanel);
            emit clicked();
        }
    }
    emit mouseReleased(button, event->modifiers(), pos);
    if (m_hotPanel && m_hotPanel->OnMouseUp)
        m_hotPanel->OnMouseUp(m_hotPanel, button, event->modifiers(), pos.x() - PanelLeftEdge(), pos.y());
}

void TmxStatusBar::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const Qt::MouseButton button = event->button();
    if (button == Qt::LeftButton || button == Qt::RightButton)
        setHotPanel(PanelAt(pos));
    if (button == Qt::LeftButton) {
        // A disabled panel gets no OnDblClick, but doubleClicked is emitted either way. No click
        // is armed here.
        if (m_hotPanel && m_hotPanel->Enabled() && m_hotPanel->OnDblClick)
            m_hotPanel->OnDblClick(m_hotPanel);
        emit doubleClicked();
    }
    // The second press of a double click is a button press as well (it makes no click on release).
    emit mousePressed(button, event->modifiers(), pos);
    if (m_hotPanel && m_hotPanel->OnMouseDown)
        m_hotPanel->OnMouseDown(m_hotPanel, button, event->modifiers(), pos.x() - PanelLeftEdge(), pos.y());
}

void TmxStatusBar::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = m_popupMenu;
    // A panel's own menu wins over the bar's and takes the panel's reading direction.
    if (m_hotPanel && m_hotPanel->PopupMenu()) {
        menu = m_hotPanel->PopupMenu();
        menu->setLayoutDirection(m_hotPanel->UseRightToLeftReading() ? Qt::RightToLeft : Qt::LeftToRight);
    }
    if (!menu) {
        // An ignored event goes on to the parent widget.
        event->ignore();
        return;
    }
    menu->popup(event->globalPos());
    event->accept();
}

void TmxStatusBar::showHint(QHelpEvent* event) {
    QString text = m_hint;
    QRect area;
    if (m_hotPanel) {
        // The panel's rectangle is the tip's area, so the tip goes when the pointer leaves that
        // panel. With no hot panel, the area stays empty.
        area = PanelRect(m_panels->IndexOfPanel(m_hotPanel));
        // HintType is consulted only when the panel has a hint of its own. htTextHint then shows
        // the panel's text instead, and htParentHint keeps the bar's hint.
        if (!m_hotPanel->Hint().isEmpty()) {
            switch (m_hotPanel->HintType()) {
            case htParentHint:
                break;
            case htSelfHint:
                text = m_hotPanel->Hint();
                break;
            case htTextHint:
                text = m_hotPanel->Text();
                break;
            }
        }
    }
    if (!m_showHint || text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return;
    }
    QToolTip::showText(event->globalPos(), text, this, area);
}
