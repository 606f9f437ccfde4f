#include "FrameHarness.h"

#include <QAccessible>
#include <QListWidget>

namespace {

class FrameReader : public FrameTest {
protected:
    QAccessibleTextInterface* reader() const {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(frame->RichEdit1);
        return accessible == nullptr ? nullptr : accessible->textInterface();
    }
};

// A code line ending in bold does not make the next line bold to a screen reader: the runs stop at the
// line break, which reads in the pane's plain paragraph format.
TEST_F(FrameReader, formatRunsStopAtALineBreak) {
    loadBytes(cp1251Bytes(QStringLiteral("<1>A\r\n<c>\r\nпервая <b>ж</b>\r\nвторая строка\r\n</c>\r\n")));
    QAccessibleTextInterface* text = reader();
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->text(0, text->characterCount()), QStringLiteral("первая ж\nвторая строка"));
    struct Run {
        int offset, start, end;
        bool bold;
    };
    for (const Run& run : {Run{7, 7, 8, true}, Run{8, 8, 9, false}, Run{9, 9, 22, false}}) {
        SCOPED_TRACE(run.offset);
        int start = -1;
        int end = -1;
        const QString attributes = text->attributes(run.offset, &start, &end);
        EXPECT_EQ(start, run.start);
        EXPECT_EQ(end, run.end);
        EXPECT_EQ(attributes.contains(QStringLiteral("font-weight:bold")), run.bold)
            << attributes.toStdString();
    }
}

// A game without code lines, and a database without games, leave the pane empty to a screen reader.
TEST_F(FrameReader, anEmptiedPaneReadsEmpty) {
    loadSample();
    ASSERT_GT(reader()->characterCount(), 0);
    frame->ListBox1->setCurrentRow(4);
    ASSERT_EQ(selectedName(), QStringLiteral("Ядро"));
    EXPECT_EQ(reader()->characterCount(), 0);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(frame->RichEdit1)->text(QAccessible::Value).isEmpty());

    frame->ListBox1->setCurrentRow(0);
    ASSERT_GT(reader()->characterCount(), 0);
    loadBytes("");
    EXPECT_EQ(reader()->characterCount(), 0);
    EXPECT_TRUE(reader()->text(0, 100).isEmpty());
}

} // namespace
