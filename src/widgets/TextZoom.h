#pragma once
// The text zoom of the text panes (the article pane and the codes pane): one level for all of them, in
// steps from 50 % to 400 %. The level scales each pane's font, and with it every style of its text
// (the character formats give no size of their own), and the hanging indent (widgets/HangingIndent.h).
// Ctrl+wheel over a pane, and Ctrl+plus (Ctrl+=, keypad plus), Ctrl+minus and Ctrl+0 while a pane has
// the focus or the pointer, step the level up, down and back to 100 %.
//
// A pane takes a new level by showing its text again (TextPane::showText) with the line that was at its
// top near the top again, so that zooming a text of any length costs the window no more than showing it.

#include <QFont>
#include <QObject>
#include <QPointer>
#include <array>
#include <vector>

class TextPane;
class QWidget;

class TextZoom : public QObject {
    Q_OBJECT
public:
    static constexpr std::array<int, 13> Steps{50, 67, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400};
    static constexpr int Normal = 100;
    // The wheel's turn that makes one step (one notch of a common mouse).
    static constexpr int WheelStep = 120;
    // A selection survives a zoom in a text of at most this many characters, which is put in whole at
    // once to select it again; in a longer one, which fills in steps, it is dropped.
    static constexpr qsizetype KeepsSelectionUpTo = 256 * 1024;

    explicit TextZoom(QObject* parent = nullptr);

    // A pane whose text follows the level; its font now is its font at 100 %.
    void addPane(TextPane* pane);
    // The zoom keys in `window`; they act while one of the panes has the focus or the pointer.
    void addKeys(QWidget* window);

    int percent() const { return Steps[step_]; }
    // The step nearest to `percent` (a value edited by hand in the settings file takes the nearest one);
    // a value that is no level at all (0 or less: no number) is 100 %.
    void setPercent(int percent);
    void zoomIn() { setStep(step_ + 1); }
    void zoomOut() { setStep(step_ - 1); }
    void reset() { setPercent(Normal); }

    // Whether one of the panes has the keyboard focus or the pointer.
    bool paneActive() const;

signals:
    void changed(int percent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Pane {
        QPointer<TextPane> pane;
        QFont font; // at 100 %
    };
    void setStep(int step);
    void apply(const Pane& pane) const;

    std::vector<Pane> panes_;
    int step_;
    int wheelTurn_ = 0; // the wheel's turn not yet made into a step (touchpads turn in small amounts)
};
