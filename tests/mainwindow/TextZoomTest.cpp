// The text zoom of both panes through the window: the keys and the wheel, the limits, the settings file,
// and the character formats and hanging indent of every style at 200 %.
#include "widgets/TextZoom.h"

#include "WindowFixture.h"
#include "codesframe/CodesFrame.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QTest>
#include <QTextBlock>
#include <QWheelEvent>
#include <QWindow>
#include <functional>

namespace {

// Keys, pointer and wheel as the window system delivers them to the window.
struct Hands {
    // The window that receives every event. Hands holds only a reference, so a Hands value must
    // not outlive the fixture's form.
    TForm1& form;

    QWindow* window() const { return form.windowHandle(); }
    // Returns the centre of the control in the form's coordinates. These are the points QTest
    // expects for events sent to the form's top-level QWindow.
    QPoint at(const QWidget* control) const { return control->mapTo(&form, control->rect().center()); }
    // The pointer onto a control, from another one first (the enter event needs a pointer that was
    // somewhere before).
    void pointTo(const QWidget* control) const {
        // Starting from the search box makes the second move cross into the control from outside,
        // so the control gets its enter event even if the pointer had not been placed before.
        QTest::mouseMove(window(), at(form.ComboBox2));
        QTest::mouseMove(window(), at(control));
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) const {
        QTest::keyClick(window(), key, modifiers);
    }
    void wheel(const QWidget* over, int angle, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) const {
        const QPoint point = at(over);
        // The angle delta (0, angle) uses the usual 120 units per notch, so 120 is one notch up
        // and -240 two notches down. Sending the event to the QWindow, not the widget, makes it go
        // through the same dispatch as a real wheel.
        QWheelEvent event(point, form.mapToGlobal(point), QPoint(), QPoint(0, angle), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(window(), &event);
    }
};

class TextZoomThroughWindow : public WindowFixture {
protected:
    // Each call builds a new Hands from the current form, so it may only be called after start().
    Hands hands() const { return {*form}; }
    int percent() const { return form->textZoom()->percent(); }
    // QFont::pixelSize() returns -1 for a font sized in points, so this check also fails if the
    // pane's font was set in points instead of pixels.
    int articleFontPixels() const { return form->RichEdit1->font().pixelSize(); }
    int codesFontPixels() const { return form->Frame_VOZez1->RichEdit1->font().pixelSize(); }
    // The focus into the article pane by a click, the pointer then over the tree.
    void focusArticlePane() {
        // The click gives the article pane the focus. Moving the pointer onto the tree afterwards
        // means a case that expects a change must get it from the focus, or from a pointer it
        // moves itself.
        QTest::mouseClick(hands().window(), Qt::LeftButton, {}, hands().at(form->RichEdit1));
        ASSERT_TRUE(form->RichEdit1->hasFocus());
        hands().pointTo(form->TreeView1);
    }
};

// The 13 px of both panes at a level.
int pixelsAt(int percent) {
    // 13 px scaled and rounded half away from zero. For example, 150 % gives 19.5, which becomes
    // 20; 67 % gives 8.71, which becomes 9; 400 % gives 52; 50 % gives 6.5, which becomes 7.
    return static_cast<int>(std::lround(13 * percent / 100.0));
}

// act runs after the level is set to from and the focus is in the article pane. expected is the
// level read back afterwards.
struct ZoomCase {
    const char* name;
    int from; // the level before
    std::function<void(const Hands&)> act;
    int expected;
};
// Lets gtest print the case by its name in failure messages instead of dumping its bytes.
void PrintTo(const ZoomCase& c, std::ostream* os) {
    *os << c.name;
}

// The steps read from these cases run 80, 90, 100, 110, 125. For example, keypad minus from 125
// lands on 110, and two wheel notches down from 100 land on 80.
const ZoomCase zoomCases[] = {
    {"ctrlPlus", 100, [](const Hands& h) { h.key(Qt::Key_Plus); }, 110},
    {"ctrlEquals", 100, [](const Hands& h) { h.key(Qt::Key_Equal); }, 110},
    {"keypadPlus", 100, [](const Hands& h) { h.key(Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier); },
     110},
    {"ctrlMinus", 100, [](const Hands& h) { h.key(Qt::Key_Minus); }, 90},
    {"keypadMinus", 125,
     [](const Hands& h) { h.key(Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier); }, 110},
    {"ctrlZeroResets", 250, [](const Hands& h) { h.key(Qt::Key_0); }, 100},
    {"plusWithoutCtrl", 100, [](const Hands& h) { h.key(Qt::Key_Plus, Qt::NoModifier); }, 100},
    {"keysWithThePointerOnThePaneAndTheFocusInTheSearchBox", 100,
     [](const Hands& h) {
         // The focus is in the search box but the pointer is over the pane. The two Ctrl+Plus
         // presses still step 100 to 110 to 125, so a pointer over a pane is enough for the keys
         // to work.
         h.form.ComboBox2->setFocus();
         h.pointTo(h.form.RichEdit1);
         h.key(Qt::Key_Plus);
         h.key(Qt::Key_Plus);
     },
     125},
    {"keysWithNeitherFocusNorPointerOnAPane", 150,
     [](const Hands& h) {
         // The pointer stays over the tree left there by focusArticlePane, so neither Ctrl+Plus
         // nor Ctrl+0 may move the level away from 150.
         h.form.ComboBox2->setFocus();
         h.key(Qt::Key_Plus);
         h.key(Qt::Key_0);
     },
     150},
    {"wheelUpOverThePane", 100, [](const Hands& h) { h.wheel(h.form.RichEdit1, 120); }, 110},
    {"wheelDownTwoNotches", 100, [](const Hands& h) { h.wheel(h.form.RichEdit1, -240); }, 80},
    {"touchpadTurnsAddUpToAStep", 100,
     [](const Hands& h) {
         // Five turns of 30 add up to 150 units. This crosses one 120 step, giving 110, and the
         // remaining 30 does not make a second step.
         for (int k = 0; k < 5; ++k)
             h.wheel(h.form.RichEdit1, 30);
     },
     110},
    {"wheelWithoutCtrl", 100, [](const Hands& h) { h.wheel(h.form.RichEdit1, 120, Qt::NoModifier); }, 100},
    {"wheelOverTheTree", 100, [](const Hands& h) { h.wheel(h.form.TreeView1, 120); }, 100},
};

class TextZoomTable : public TextZoomThroughWindow, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(TextZoomTable, stepsBothPanes) {
    start();
    showActive();
    // The level is set straight through the zoom object, so from does not depend on any keys being
    // pressed.
    form->textZoom()->setPercent(GetParam().from);
    focusArticlePane();
    GetParam().act(hands());
    EXPECT_EQ(percent(), GetParam().expected);
    EXPECT_EQ(articleFontPixels(), pixelsAt(GetParam().expected));
    EXPECT_EQ(codesFontPixels(), pixelsAt(GetParam().expected)) << "both panes take the level";
}

// The case names become test-name suffixes, so each one must be unique and made only of letters,
// digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(KeysAndWheel, TextZoomTable, ::testing::ValuesIn(zoomCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextZoomThroughWindow, stopsAt50And400Percent) {
    start();
    showActive();
    focusArticlePane();
    std::vector<int> levels;
    // Ten presses from 100: eight steps reach 400, and the last two show that the level stays at
    // the limit.
    for (int k = 0; k < 10; ++k) {
        hands().key(Qt::Key_Plus);
        levels.push_back(percent());
    }
    EXPECT_EQ(levels, (std::vector<int>{110, 125, 150, 175, 200, 250, 300, 400, 400, 400}));
    EXPECT_EQ(articleFontPixels(), 52);
    levels.clear();
    // Fourteen presses down from 400: eleven steps reach 50, and the last three must stay there.
    for (int k = 0; k < 14; ++k) {
        hands().key(Qt::Key_Minus);
        levels.push_back(percent());
    }
    EXPECT_EQ(levels, (std::vector<int>{300, 250, 200, 175, 150, 125, 110, 100, 90, 80, 67, 50, 50, 50}));
    EXPECT_EQ(articleFontPixels(), 7);
    // Five notches down at the lower limit must not go below 50, whatever the wheel's size.
    hands().wheel(form->RichEdit1, -120 * 5);
    EXPECT_EQ(percent(), 50);
}

// A selection made with the keys is the same text after each zoom step, and Ctrl+C copies it.
TEST_F(TextZoomThroughWindow, aSelectionStaysSelectedThroughTheZoom) {
    start();
    showActive();
    search("стратег");
    select({"CD 2) Второй", "Демо-версии", "Стратегии", "Звёздный путь"});
    focusArticlePane();
    ASSERT_FALSE(form->RichEdit1->plainText().isEmpty());
    // Home, then three Ctrl+Shift+Right presses, select from the start of the article over the
    // first three words.
    hands().key(Qt::Key_Home);
    for (int k = 0; k < 3; ++k)
        hands().key(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    const QString selected = form->RichEdit1->textCursor().selectedText();
    ASSERT_FALSE(selected.isEmpty());
    // From 110, the sequence goes 125, 110, then back to 100 with Ctrl+0. Each step restyles the
    // text, and the selected text must be the same after each one.
    for (Qt::Key key : {Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Minus, Qt::Key_0}) {
        hands().key(key);
        EXPECT_EQ(form->RichEdit1->textCursor().selectedText(), selected) << "after the key " << key;
    }
    hands().key(Qt::Key_C);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), selected);
}

TEST_F(TextZoomThroughWindow, levelIsSavedOnCloseAndTakenAtStart) {
    start();
    showActive();
    focusArticlePane();
    for (int k = 0; k < 3; ++k)
        hands().key(Qt::Key_Plus);
    // Three steps from 100 reach 150. Closing the form is what writes the level to the settings
    // file.
    form->close();
    EXPECT_TRUE(settingsText().contains("TextZoom=150")) << settingsText().toStdString();
    // The fixture ini holds a keep=me entry; writing TextZoom must leave it in place.
    EXPECT_TRUE(settingsText().contains("keep=me")) << "the other keys stay";

    // start() replaces the closed form, so the new form reads the file just written.
    start();
    EXPECT_EQ(percent(), 150);
    EXPECT_EQ(articleFontPixels(), 20);
    EXPECT_EQ(codesFontPixels(), 20);
    select({"Игры", "Гонки", "Быстрая трасса"});
    const QTextBlock block = form->RichEdit1->document()->begin();
    // Checks the character format of the first fragment, not only the widget font, so article text
    // built after the start also carries the saved level.
    EXPECT_EQ(block.begin().fragment().charFormat().font().pixelSize(), 20);
}

// file is written as the complete settings file before start(), in the CRLF form the cases use.
struct SettingCase {
    const char* name;
    const char* file;
    int expected;
};
void PrintTo(const SettingCase& c, std::ostream* os) {
    *os << c.name;
}

class TextZoomSetting : public TextZoomThroughWindow, public ::testing::WithParamInterface<SettingCase> {};

TEST_P(TextZoomSetting, readAtStart) {
    writeSettings(GetParam().file);
    start();
    EXPECT_EQ(percent(), GetParam().expected);
    EXPECT_EQ(articleFontPixels(), pixelsAt(GetParam().expected));
}

// The cases cover: section and key matched in any letter case, a value between steps rounded to
// the nearer step (130 becomes 125), out-of-range values clamped to 50 or 400, and a non-number
// ignored in favour of 100.
const SettingCase settingCases[] = {
    {"absent", "[Options]\r\n", 100},
    {"aStep", "[Options]\r\nTextZoom=200\r\n", 200},
    {"anyLetterCase", "[options]\r\ntextzoom=67\r\n", 67},
    {"betweenStepsTakesTheNearest", "[Options]\r\nTextZoom=130\r\n", 125},
    {"aboveTheLimit", "[Options]\r\nTextZoom=1000\r\n", 400},
    {"belowTheLimit", "[Options]\r\nTextZoom=10\r\n", 50},
    {"notANumber", "[Options]\r\nTextZoom=big\r\n", 100},
};

INSTANTIATE_TEST_SUITE_P(SettingsFile, TextZoomSetting, ::testing::ValuesIn(settingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every fragment of the pane at 200 %: its text, its size and its style, "text:26:b i u r".
QStringList fragmentsOf(const QTextDocument& document) {
    QStringList out;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            QString style;
            style += format.fontWeight() == QFont::Bold ? "b" : "-";
            style += format.fontItalic() ? "i" : "-";
            style += format.fontUnderline() ? "u" : "-";
            // Only exact (255, 0, 0) counts as red. In the expected lists, this marks the search
            // hit "стратег".
            style += format.foreground().color() == QColor(255, 0, 0) ? "r" : "-";
            out << QStringLiteral("%1:%2:%3")
                       .arg(it.fragment().text())
                       .arg(format.font().pixelSize())
                       .arg(style);
        }
    return out;
}

void expectIndentAt200(const TextPane& pane) {
    const QTextBlockFormat paragraph = pane.document()->begin().blockFormat();
    // Logical DPI divided by 72 gives pixels per point. The margin of 2 points and the indent of
    // 12 points are both doubled at 200 %; at 96 dpi that means 5.33 px and 32 px.
    const double point = pane.logicalDpiX() / 72.0;
    EXPECT_NEAR(paragraph.leftMargin(), 2 * point * 2, 0.01);
    EXPECT_NEAR(paragraph.textIndent(), 12 * point * 2, 0.01);
}

TEST_F(TextZoomThroughWindow, everyArticleStyleAndTheIndentScaleTo200Percent) {
    start();
    showActive();
    search("стратег");
    select({"CD 2) Второй", "Демо-версии", "Стратегии", "Звёздный путь"});
    focusArticlePane();
    // Five steps from 100 go through 110, 125, 150, 175 and reach 200.
    for (int k = 0; k < 5; ++k)
        hands().key(Qt::Key_Plus);
    ASSERT_EQ(percent(), 200);
    EXPECT_EQ(
        fragmentsOf(*form->RichEdit1->document()),
        (QStringList{"Пошаговая :26:----", "стратег:26:b--r", "ия:26:b---", " о покорении галактики.:26:----",
                     "Вторая строка с :26:----", "курсивом:26:-i--", ".:26:----"}));
    expectIndentAt200(*form->RichEdit1);
}

TEST_F(TextZoomThroughWindow, everyCodesStyleAndTheIndentScaleTo200Percent) {
    start();
    showActive();
    form->Image_mag2kodClick();
    form->Frame_VOZez1->ListBox1->setCurrentRow(0);
    form->Frame_VOZez1->raiseListBox1MouseUp();
    // The pointer goes onto the codes pane first; then five notches, 600 units in all, step 100 up
    // to 200.
    hands().pointTo(form->Frame_VOZez1->RichEdit1);
    hands().wheel(form->Frame_VOZez1->RichEdit1, 120 * 5);
    ASSERT_EQ(percent(), 200);
    EXPECT_EQ(fragmentsOf(*form->Frame_VOZez1->RichEdit1->document()),
              (QStringList{"Нажмите :26:----", "F5:26:b---", " и введите :26:----", "GODMODE:26:-i--",
                           ".:26:----"}));
    expectIndentAt200(*form->Frame_VOZez1->RichEdit1);
    // The second row's text is built after the zoom, so newly shown text must come out at the
    // current level too.
    form->Frame_VOZez1->ListBox1->setCurrentRow(1);
    form->Frame_VOZez1->raiseListBox1MouseUp();
    EXPECT_EQ(fragmentsOf(*form->Frame_VOZez1->RichEdit1->document()),
              (QStringList{"Бессмертие:26:--u-", ": IDDQD:26:----"}));
}

} // namespace
