#pragma once
// A window holding the codes frame, and the keyboard and mouse of the frame's tests.

#include "codesframe/CodesFrame.h"

#include <QLineEdit>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

class QTextDocument;

// The sample database of the tests: Alpha, Beta, Alpine, "ёжик в тумане", "Ядро" (no code lines) and
// "  Пробел впереди", Windows-1251 with CR LF, ended by a byte 26 that hides one more game.
std::filesystem::path sampleDatabase();

// Sets the font substitutions the program sets at start, so that the frame's fonts resolve.
void useProgramFonts();

// A top-level window: a line edit above the codes frame, which is 792 x 491 as in the main window.
class FrameWindow : public QWidget {
public:
    FrameWindow();
    QLineEdit* before;
    TFrame_VOZez* frame;
};

class FrameTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { useProgramFonts(); }
    void SetUp() override;

    // Loads the sample database, or a file of these bytes.
    void loadSample();
    void loadBytes(const std::string& bytes);

    // Keys and the mouse go through the window, as real ones do. One key event per character.
    void type(const QString& text);
    void pressKey(Qt::Key key, const QString& text = {});
    void click(QWidget* target, QPoint position, Qt::MouseButton button = Qt::LeftButton);
    void clickListLine(int row, Qt::MouseButton button = Qt::LeftButton);

    QString selectedName() const;
    QString paneText() const;

    FrameWindow window;
    TFrame_VOZez* frame = nullptr;
    QTemporaryDir folder;
};

// Test messages show texts as text.
void PrintTo(const QString& text, std::ostream* out);

// The Windows-1251 bytes of the text.
std::string cp1251Bytes(const QString& text);

// A document's text as runs of one character style each; "B", "I", "U" name the styles of a run.
struct PaneRun {
    QString text;
    QString style;
    bool operator==(const PaneRun&) const = default;
};
std::vector<PaneRun> paneRuns(const QTextDocument& document);
void PrintTo(const PaneRun& run, std::ostream* out);
