/*
 * Tests TextPane, which shows a StyledText: a string plus one style byte per character, each byte
 * an index into the formats given by setStyleFormats. The expected behaviour runs as follows. The
 * pane puts the first screen in at once and adds the rest from the event loop. It cuts lines
 * longer than PieceLength into blocks after a blank, but reports the original text through
 * plainText, copies and the accessibility interface. The tests drive filling, scrolling to a
 * character, selection and copy during and after the fill, wrapping of pieces at several widths,
 * keyboard, wheel and click moves, screen-reader offsets and format runs, and emptying. Helpers
 * build texts of many short lines or long letter runs with a fixed style pattern, so expected
 * formats can be recomputed from a position.
 */
#include "widgets/TextPane.h"

#include "ClipboardTexts.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Style 1 is bold, style 2 italic.
std::vector<QTextCharFormat> testFormats() {
    // Index 0 of the returned vector is the plain format, the one used for style byte 0.
    QTextCharFormat plain;
    plain.setFontWeight(QFont::Normal);
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat italic = plain;
    italic.setFontItalic(true);
    return {plain, bold, italic};
}

StyledText styled(const QString& text) {
    // One style byte per character. Positions 0, 5 and 10 are bold, 7 and 14 italic, and 35 is
    // bold because the test for 5 comes first.
    StyledText result{text, std::vector<std::uint8_t>(static_cast<std::size_t>(text.size()), 0)};
    // Every character at a position divisible by 5 is bold, every one at 7 italic.
    for (qsizetype i = 0; i < text.size(); ++i)
        result.styles[static_cast<std::size_t>(i)] = i % 5 == 0 ? 1 : i % 7 == 0 ? 2 : 0;
    return result;
}

QString letters(qsizetype size, bool blanks) {
    QString text;
    text.reserve(size);
    for (qsizetype i = 0; i < size; ++i)
        text += blanks && i % 9 == 8 ? QChar(u' ') : QChar(u'а' + static_cast<char16_t>(i % 32));
    return text;
}

QString shortLines(int lines) {
    QString text;
    for (int line = 1; line <= lines; ++line)
        text += (line > 1 ? QStringLiteral("\n") : QString()) + QStringLiteral("Строка %1 текста").arg(line);
    return text;
}

class TextPaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The formats are set before any text is shown, since style bytes index into them.
        pane.setStyleFormats(testFormats());
        pane.resize(400, 300);
        pane.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    }

    void showWhole(const QString& text, qsizetype inView = -1) {
        pane.showText(styled(text), inView);
        // The rest of the text arrives from the event loop, so this waits up to a minute for the
        // pane to become whole.
        ASSERT_TRUE(QTest::qWaitFor([this] { return pane.isWhole(); }, 60000));
    }

    // What the pane's own copy of everything puts on the clipboard: the plain text, and the text of the
    // formatted copy read back.
    std::pair<QString, QString> copyAll() {
        pane.selectAll();
        pane.copy();
        return clipboardTexts();
    }

    TextPane pane;
};

struct Case {
    const char* name;
    QString text;
};

TEST_F(TextPaneTest, showsAndCopiesEveryTextWhole) {
    // The lengths are picked around PieceLength so that some lines need several pieces, with or
    // without blanks to cut after. Every case must come back unchanged through plainText and both
    // copies.
    const Case cases[] = {
        {"short lines", shortLines(50)},
        {"empty lines", QStringLiteral("\n\nа\n\n")},
        {"a long line with blanks", letters(3 * TextPane::PieceLength + 123, true)},
        {"a long line without blanks", letters(3 * TextPane::PieceLength + 123, false)},
        {"long and short lines", letters(2 * TextPane::PieceLength + 1, false) + "\nкороткая\n" +
                                     letters(TextPane::PieceLength * 5 / 2, true)},
        {"many lines beyond the first screen", shortLines(3000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showWhole(c.text);
        // plainText gives the original text; the document itself may hold extra block breaks where
        // long lines were cut.
        EXPECT_EQ(pane.plainText(), c.text);
        const auto [plain, formatted] = copyAll();
        EXPECT_EQ(plain, c.text);
        EXPECT_EQ(formatted, c.text);
    }
}

TEST_F(TextPaneTest, eachCharacterTakesTheFormatOfItsStyle) {
    const QString text = letters(2 * TextPane::PieceLength + 17, false) + "\n" + shortLines(3);
    showWhole(text);
    qsizetype index = 0;
    // index walks the original text alongside the document's fragments, so each fragment
    // character's format can be checked against the style pattern.
    for (QTextBlock block = pane.document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            for (qsizetype k = 0; k < fragment.length(); ++k, ++index) {
                // Real line breaks are in the text but not in fragments, so they are skipped here.
                // Cuts add no characters to the text, so nothing needs skipping for them.
                while (index < text.size() && text[index] == u'\n')
                    ++index;
                const int style = index % 5 == 0 ? 1 : index % 7 == 0 ? 2 : 0;
                ASSERT_EQ(fragment.charFormat().fontWeight() == QFont::Bold, style == 1) << index;
                ASSERT_EQ(fragment.charFormat().fontItalic(), style == 2) << index;
            }
        }
    // Ending exactly at the text's size shows that no character was lost or added.
    EXPECT_EQ(index, text.size());
}

TEST_F(TextPaneTest, longLinesAreLaidOutInPiecesCutAfterABlank) {
    const QString text = letters(10 * TextPane::PieceLength, true);
    showWhole(text);
    // A single line of 10 * PieceLength characters must become at least ten blocks.
    EXPECT_GE(pane.document()->blockCount(), 10);
    for (QTextBlock block = pane.document()->begin(); block.isValid(); block = block.next()) {
        // length() counts the block separator, hence the - 1.
        EXPECT_LE(block.length() - 1, TextPane::PieceLength);
        if (block.next().isValid()) {
            EXPECT_TRUE(block.text().endsWith(u' ')) << "cut after a blank";
        }
        if (block != pane.document()->begin()) {
            EXPECT_EQ(block.blockFormat().textIndent(), 0) << "a continuation has no first-line indent";
        }
    }
    // Only the first piece keeps the paragraph's first-line indent.
    EXPECT_GT(pane.document()->begin().blockFormat().textIndent(), 0);
}

TEST_F(TextPaneTest, copiesASelectionAcrossPiecesWithoutBreaks) {
    const QString text = letters(3 * TextPane::PieceLength, false);
    showWhole(text);
    QTextCursor cursor(pane.document());
    // Each cut adds a block separator to the document, so a text offset past a cut is not the same
    // document position; documentPosition maps between them.
    cursor.setPosition(pane.documentPosition(100));
    cursor.setPosition(pane.documentPosition(2 * TextPane::PieceLength + 100), QTextCursor::KeepAnchor);
    pane.setTextCursor(cursor);
    pane.copy();
    // The copy spans two cuts but must contain no line breaks, only the original characters.
    EXPECT_EQ(QApplication::clipboard()->text(), text.mid(100, 2 * TextPane::PieceLength));
}

TEST_F(TextPaneTest, theFirstScreenGoesInAtOnceAndTheRestFromTheEventLoop) {
    const QString text = shortLines(10000);
    pane.showText(styled(text));
    EXPECT_FALSE(pane.isWhole());
    // Right after showText only the first screen is in, well under a tenth of the characters.
    EXPECT_LT(pane.document()->characterCount(), text.size() / 10);
    EXPECT_TRUE(pane.document()->begin().text().startsWith(QStringLiteral("Строка 1 ")));
    ASSERT_TRUE(QTest::qWaitFor([this] { return pane.isWhole(); }, 60000));
    EXPECT_EQ(pane.plainText(), text);
    // Filling the rest must not move the view off the top.
    EXPECT_EQ(pane.verticalScrollBar()->value(), 0) << "shown from the beginning";
}

TEST_F(TextPaneTest, clearingThePaneStopsTheFilling) {
    pane.showText(styled(shortLines(10000)));
    ASSERT_FALSE(pane.isWhole());
    pane.clear();
    // Waiting lets any pending filling step run; it must add nothing after the clear.
    QTest::qWait(100);
    EXPECT_TRUE(pane.toPlainText().isEmpty());
    pane.clearText();
    EXPECT_TRUE(pane.isWhole());
    EXPECT_TRUE(pane.toPlainText().isEmpty());
}

// The line of the character asked for is the third line from the top.
TEST_F(TextPaneTest, scrollsACharacterIntoViewWithTwoLinesAbove) {
    const QString text = shortLines(10000);
    for (const int line : {400, 9000}) {
        SCOPED_TRACE(line);
        // The + 3 puts the target inside the line rather than at its first character.
        const qsizetype at = text.indexOf(QStringLiteral("Строка %1 ").arg(line)) + 3;
        showWhole(text, at);
        QTest::qWait(50);
        // The block at the viewport's top edge must be two lines above the target's line.
        EXPECT_EQ(pane.cursorForPosition(QPoint(20, 2)).block().text(),
                  QStringLiteral("Строка %1 текста").arg(line - 2));
        QTextCursor hit(pane.document());
        hit.setPosition(pane.documentPosition(at));
        // cursorRect is in viewport coordinates, so it is compared with the viewport's own
        // rectangle.
        EXPECT_TRUE(pane.viewport()->rect().contains(pane.cursorRect(hit)));
    }
}

// A selection that reaches the end while the pane fills grows with the text, and is copied whole even
// before the rest is in (small selections are copied at once, large ones with the formatted text made
// later).
TEST_F(TextPaneTest, selectingAllWhileFillingTakesTheWholeText) {
    for (const int lines : {1000, 20000}) {
        SCOPED_TRACE(lines);
        const QString text = shortLines(lines);
        pane.showText(styled(text));
        ASSERT_FALSE(pane.isWhole());
        // The copy is taken before the fill ends, yet must hold the whole text, plain and
        // formatted.
        const auto [plain, formatted] = copyAll();
        EXPECT_EQ(plain, text);
        EXPECT_EQ(formatted, text);

        pane.showText(styled(text));
        // This selection is made while filling and must grow to cover text that arrives
        // afterwards.
        pane.selectAll();
        ASSERT_TRUE(QTest::qWaitFor([this] { return pane.isWhole(); }, 60000));
        pane.copy();
        EXPECT_EQ(QApplication::clipboard()->text(), text);
    }
}

// A screen reader reads the text as it is, long lines whole, with offsets, lines, paragraphs and the
// selection in the text's characters.
TEST_F(TextPaneTest, aScreenReaderReadsTheTextWithItsLongLinesWhole) {
    // Accessibility offsets are int, so the piece length is taken as int for the arithmetic below.
    constexpr int Piece = static_cast<int>(TextPane::PieceLength);
    const QString longLine = letters(5 * Piece + 77, true);
    const QString text = QStringLiteral("Первая строка\n") + longLine + QStringLiteral("\nПоследняя");
    pane.setReadOnly(true);
    showWhole(text);
    // The long line alone needs at least six pieces, so more than four blocks shows it was cut.
    ASSERT_GT(pane.document()->blockCount(), 4) << "the long line is shown in pieces";

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&pane);
    ASSERT_NE(accessible, nullptr);
    QAccessibleTextInterface* reader = accessible->textInterface();
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    EXPECT_TRUE(accessible->state().readOnly);
    EXPECT_TRUE(accessible->state().multiLine);
    // The reader must see the original text, with no separators at the cuts.
    EXPECT_EQ(accessible->text(QAccessible::Value), text);
    ASSERT_EQ(reader->characterCount(), text.size());
    EXPECT_EQ(reader->text(0, reader->characterCount()), text);

    // Offsets well inside the later pieces of the long line.
    const int lineStart = static_cast<int>(text.indexOf(longLine));
    // The first offset lies in the long line's first piece, the second in its fourth.
    for (const int offset : {lineStart + 10, lineStart + 3 * Piece + 5}) {
        SCOPED_TRACE(offset);
        int start = -1;
        int end = -1;
        // The paragraph is the whole long line with its newline, not the piece that holds the
        // offset.
        EXPECT_EQ(reader->textAtOffset(offset, QAccessible::ParagraphBoundary, &start, &end),
                  longLine + "\n");
        EXPECT_EQ(start, lineStart);

        const QString line = reader->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
        EXPECT_LE(start, offset);
        EXPECT_GT(end, offset);
        EXPECT_FALSE(line.isEmpty());
        EXPECT_EQ(line, text.mid(start, end - start));
        int nextStart = -1;
        int nextEnd = -1;
        const QString next = reader->textAfterOffset(offset, QAccessible::LineBoundary, &nextStart, &nextEnd);
        // The next line may start at the last character counted in this line's end, so end - 1 is
        // allowed.
        EXPECT_GE(nextStart, end - 1) << "the line after begins where this one ends";
        EXPECT_EQ(next, text.mid(nextStart, nextEnd - nextStart));

        int wordStart = -1;
        int wordEnd = -1;
        const QString word = reader->textAtOffset(offset, QAccessible::WordBoundary, &wordStart, &wordEnd);
        EXPECT_EQ(word, text.mid(wordStart, wordEnd - wordStart));
        // letters puts a blank every ninth character, so a word never spans one.
        EXPECT_FALSE(word.contains(u' '));

        const QRect rect = reader->characterRect(offset);
        ASSERT_FALSE(rect.isEmpty());
        reader->scrollToSubstring(offset, offset + 1);
        // After scrolling the character into view, the centre of its rectangle must map back to
        // the same offset.
        EXPECT_EQ(reader->offsetAtPoint(reader->characterRect(offset).center()), offset);
    }

    // A selection made by the reader is the pane's selection, and back.
    const int from = lineStart + Piece - 100;
    const int to = lineStart + 3 * Piece + 100;
    reader->setSelection(0, from, to);
    pane.copy();
    EXPECT_EQ(QApplication::clipboard()->text(), text.mid(from, to - from));
    int selectionStart = -1;
    int selectionEnd = -1;
    reader->selection(0, &selectionStart, &selectionEnd);
    EXPECT_EQ(selectionStart, from);
    EXPECT_EQ(selectionEnd, to);
    // The caret sits at the selection's end, the position set last.
    EXPECT_EQ(reader->cursorPosition(), to);
    EXPECT_EQ(reader->selectionCount(), 1);
    reader->removeSelection(0);
    EXPECT_EQ(reader->selectionCount(), 0);
}

// A large copy's formatted text is made when asked for: from the pane while it shows the same text,
// from the plain text once it shows another.
TEST_F(TextPaneTest, aLargeCopyKeepsItsTextWhenThePaneMovesOn) {
    // 100 * 1024 characters counts as a large copy, whose formatted text is made only when the
    // HTML is read.
    const QString text = letters(100 * 1024, true);
    for (const bool movedOn : {false, true}) {
        SCOPED_TRACE(movedOn ? "the pane shows another text" : "the pane shows the same text");
        showWhole(text);
        pane.selectAll();
        pane.copy();
        if (movedOn)
            showWhole(shortLines(3));
        const QMimeData* data = QApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->text(), text);
        const QString html = data->html();
        QTextDocument formatted;
        formatted.setHtml(html);
        EXPECT_EQ(formatted.toPlainText(), text);
        // The style pattern includes bold and italic characters, so the HTML must still carry both
        // formats.
        EXPECT_TRUE(html.contains(QStringLiteral("font-weight:700")));
        EXPECT_TRUE(html.contains(QStringLiteral("font-style:italic")));
    }
}

// Makes the pane read-only and selectable by keyboard, as both panes of the program are, and gives it
// the keyboard.
void focusLikeTheProgram(TextPane& pane) {
    pane.setReadOnly(true);
    pane.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    pane.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pane));
    pane.setFocus();
}

// At every cut of a long line, the screen line before the cut ends where the line wrapped whole would
// end it: the next piece's first word would not fit after it. So at the width the pane was filled at,
// and after the width changed.
TEST_F(TextPaneTest, aLongLineInPiecesWrapsAsTheLineWhole) {
    // 7199 letters with blanks make one long line, cut into pieces, between short lines.
    const QString text = shortLines(2) + "\n" + letters(7199, true) + "\n" + shortLines(2);
    pane.showText(styled(text));
    // 400 is the width the pane is filled at; 523 and 377 make it lay the pieces out again after a
    // resize.
    for (const int width : {400, 523, 377}) {
        SCOPED_TRACE(width);
        pane.resize(width, 300);
        ASSERT_TRUE(QTest::qWaitFor([this] { return pane.isSettled(); }, 60000));
        EXPECT_EQ(pane.plainText(), text);
        int cuts = 0;
        for (QTextBlock block = pane.document()->begin(); block.next().isValid(); block = block.next()) {
            const QTextBlock next = block.next();
            // Only a block whose format has this user property counts as following a cut; other
            // block boundaries are skipped.
            if (!next.blockFormat().hasProperty(QTextFormat::UserProperty + 0x5A))
                continue;
            ++cuts;
            const QTextLayout* before = block.layout();
            const QTextLayout* after = next.layout();
            ASSERT_TRUE(before != nullptr && after != nullptr);
            ASSERT_GT(before->lineCount(), 1);
            const QTextLine last = before->lineAt(before->lineCount() - 1);
            const QTextLine first = after->lineAt(0);
            // The x position where the piece's text ends on its last screen line.
            const qreal lineEnd = last.cursorToX(block.length() - 1);
            const qsizetype wordEnd = next.text().indexOf(u' ');
            ASSERT_GT(wordEnd, 0);
            // The width of the next piece's first word, from its start to the first blank.
            const qreal word = first.cursorToX(static_cast<int>(wordEnd)) - first.cursorToX(0);
            // For example, a line ending at 300 of 380 with a 90-wide next word gives 390 > 380:
            // the word would not have fit, so wrapping the whole line would also break there.
            EXPECT_GT(lineEnd + word, last.x() + last.width())
                << "cut " << cuts << ": the screen line ends at " << lineEnd << " of "
                << last.x() + last.width() << ", and the next word is " << word << " wide";
            EXPECT_LE(block.length() - 1, TextPane::PieceLength);
        }
        // Each width must show at least three cuts; otherwise the checks above prove little.
        EXPECT_GE(cuts, 3);
    }
}

// Ctrl+End while the pane fills ends with the caret and the view at the end; Ctrl+Home with both at
// the beginning.
TEST_F(TextPaneTest, ctrlEndAndCtrlHomeDuringAFillLeaveTheViewThere) {
    focusLikeTheProgram(pane);
    const QString text = shortLines(30000);
    for (const Qt::Key key : {Qt::Key_End, Qt::Key_Home}) {
        SCOPED_TRACE(key == Qt::Key_End ? "Ctrl+End" : "Ctrl+Home");
        pane.showText(styled(text));
        QTest::qWait(20);
        // Ctrl+End is pressed in both cases; for Home, Ctrl+Home follows, so the pane must come
        // back from the end.
        QTest::keyClick(pane.windowHandle(), Qt::Key_End, Qt::ControlModifier);
        if (key == Qt::Key_Home)
            QTest::keyClick(pane.windowHandle(), Qt::Key_Home, Qt::ControlModifier);
        ASSERT_FALSE(pane.isWhole()) << "the key came while the pane filled";
        ASSERT_TRUE(QTest::qWaitFor([this] { return pane.isSettled(); }, 60000));
        QTest::qWait(20);
        const QScrollBar* bar = pane.verticalScrollBar();
        ASSERT_GT(bar->maximum(), 0);
        if (key == Qt::Key_End) {
            // characterCount includes the final separator, so - 1 is the last caret position.
            EXPECT_EQ(pane.textCursor().position(), pane.document()->characterCount() - 1);
            EXPECT_EQ(bar->value(), bar->maximum());
        } else {
            EXPECT_EQ(pane.textCursor().position(), 0);
            EXPECT_EQ(bar->value(), 0);
        }
    }
}

// A character to show that is not in yet when the user moves (a key, the wheel, a click) is not
// scrolled to when it comes in: the pane stays where the user put it.
TEST_F(TextPaneTest, noJumpToTheCharacterAfterTheUsersMove) {
    focusLikeTheProgram(pane);
    const QString text = shortLines(40000);
    const qsizetype hit = text.indexOf(QStringLiteral("Строка 39000 "));
    // Events go to the window handle, so the viewport point is mapped into the pane's own
    // coordinates.
    const QPoint inPane = pane.viewport()->mapTo(&pane, QPoint(60, 40));
    const std::pair<const char*, std::function<void()>> moves[] = {
        {"Ctrl+Home", [&] { QTest::keyClick(pane.windowHandle(), Qt::Key_Home, Qt::ControlModifier); }},
        {"Page Down", [&] { QTest::keyClick(pane.windowHandle(), Qt::Key_PageDown); }},
        {"the wheel",
         [&] {
             // A vertical delta of -120 is one wheel notch down.
             QWheelEvent wheel(inPane, pane.mapToGlobal(inPane), QPoint(), QPoint(0, -120), Qt::NoButton,
                               Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(pane.windowHandle(), &wheel);
         }},
        {"a click", [&] { QTest::mouseClick(pane.windowHandle(), Qt::LeftButton, {}, inPane); }},
    };
    for (const auto& [name, move] : moves) {
        SCOPED_TRACE(name);
        pane.showText(styled(text), hit);
        ASSERT_LT(pane.filledLength(), hit) << "the character is not in yet";
        QTest::qWait(20);
        move();
        const int value = pane.verticalScrollBar()->value();
        // A small value shows the view had not yet jumped to the distant target.
        ASSERT_LT(value, 2000);
        ASSERT_FALSE(pane.isWhole()) << "the move came while the pane filled";
        ASSERT_TRUE(QTest::qWaitFor([this] { return pane.isSettled(); }, 60000));
        QTest::qWait(20);
        // Once filling is done, the view must be exactly where the user's move left it.
        EXPECT_EQ(pane.verticalScrollBar()->value(), value);
    }
}

// A screen reader's runs of one format stop at a format's change and at a line break; the break is a
// run of its own with the format the pane gives it: the style of its character, or the paragraph
// format where the pane has one (the codes pane).
TEST_F(TextPaneTest, aScreenReadersFormatRunsStopAtALineBreak) {
    // Indices 0-7 are the first line, with 'ж' at 7; '\n' is at 8; the second line runs from 9 to
    // 23, with 'Ж' at 23.
    const QString text = QStringLiteral("первая ж\nвторая строка Ж");
    QTextCharFormat underlined;
    underlined.setFontUnderline(true);
    for (const bool paragraphFormat : {false, true}) {
        for (const std::uint8_t breakStyle : {0, 1}) {
            SCOPED_TRACE(QStringLiteral("paragraph format %1, break style %2")
                             .arg(paragraphFormat)
                             .arg(breakStyle)
                             .toStdString());
            StyledText shown{text, std::vector<std::uint8_t>(static_cast<std::size_t>(text.size()), 0)};
            shown.styles[7] = 1;
            shown.styles[8] = breakStyle;
            shown.styles[23] = 1;
            // With a paragraph format, the break character must take the underline instead of its
            // own style.
            pane.setParagraphCharFormat(paragraphFormat ? std::optional(underlined) : std::nullopt);
            pane.showText(shown);
            QAccessibleTextInterface* reader = QAccessible::queryAccessibleInterface(&pane)->textInterface();
            ASSERT_NE(reader, nullptr);
            struct Run {
                int offset, start, end;
                bool bold, underline;
            };
            const bool breakBold = !paragraphFormat && breakStyle == 1;
            // Each entry is an offset, the run expected around it, and whether that run is bold
            // and underlined. Offset 22 checks that a run is found from its middle.
            const Run runs[] = {
                {0, 0, 7, false, false},  {7, 7, 8, true, false},    {8, 8, 9, breakBold, paragraphFormat},
                {9, 9, 23, false, false}, {22, 9, 23, false, false}, {23, 23, 24, true, false},
            };
            for (const Run& run : runs) {
                SCOPED_TRACE(run.offset);
                int start = -1;
                int end = -1;
                const QString attributes = reader->attributes(run.offset, &start, &end);
                EXPECT_EQ(start, run.start);
                EXPECT_EQ(end, run.end);
                EXPECT_EQ(attributes.contains(QStringLiteral("font-weight:bold")), run.bold)
                    << attributes.toStdString();
                EXPECT_EQ(attributes.contains(QStringLiteral("text-underline-style")), run.underline)
                    << attributes.toStdString();
            }
        }
    }
    pane.setParagraphCharFormat(std::nullopt);
}

// However the pane is emptied, while it fills or once it is whole, a screen reader reads it empty.
TEST_F(TextPaneTest, everyWayOfEmptyingThePaneReadsEmpty) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"the pane's clear", [this] { pane.clearText(); }},
        {"QTextEdit::clear", [this] { static_cast<QTextEdit&>(pane).clear(); }},
        {"an empty plain text", [this] { pane.setPlainText(QString()); }},
        {"an empty formatted text", [this] { pane.setHtml(QString()); }},
        {"the document's clear", [this] { pane.document()->clear(); }},
        {"an empty text shown", [this] { pane.showText({}); }},
    };
    for (const bool whole : {true, false}) {
        for (const auto& [name, empty] : ways) {
            SCOPED_TRACE(std::string(name) + (whole ? ", once whole" : ", while filling"));
            // Once whole, the text has cut pieces; while filling, 20000 lines keep the fill
            // running when the pane is emptied.
            if (whole)
                showWhole(letters(3 * TextPane::PieceLength, true) + "\n" + shortLines(20));
            else
                pane.showText(styled(shortLines(20000)));
            empty();
            QTest::qWait(20);
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&pane);
            QAccessibleTextInterface* reader = accessible->textInterface();
            ASSERT_NE(reader, nullptr);
            EXPECT_EQ(reader->characterCount(), 0);
            EXPECT_TRUE(reader->text(0, 100).isEmpty());
            EXPECT_TRUE(accessible->text(QAccessible::Value).isEmpty());
            int start = -1;
            int end = -1;
            EXPECT_TRUE(reader->textAtOffset(0, QAccessible::LineBoundary, &start, &end).isEmpty());
            // Each way of emptying must also end the fill, leaving the pane whole.
            EXPECT_TRUE(pane.isWhole());
            EXPECT_TRUE(pane.document()->toPlainText().isEmpty());
        }
    }
}

// A no-break space (Windows-1251 byte A0) is copied as one, in the plain and the formatted copy, in a
// small copy and in a large one.
TEST_F(TextPaneTest, aNoBreakSpaceIsCopiedAsOne) {
    for (const qsizetype size : {qsizetype{10}, qsizetype{100} * 1024}) {
        SCOPED_TRACE(size);
        std::string bytes(static_cast<std::size_t>(size), 'a');
        // Every seventh byte from index 3 is 0xA0, in both the 10-byte and the 100 * 1024-byte
        // text.
        for (std::size_t k = 3; k < bytes.size(); k += 7)
            bytes[k] = '\xA0';
        const StyledText shown = StyledText::fromCp1251(bytes, {});
        ASSERT_EQ(shown.text[3], QChar::Nbsp);
        pane.showText(shown);
        ASSERT_TRUE(QTest::qWaitFor([this] { return pane.isWhole(); }, 60000));
        pane.selectAll();
        pane.copy();
        const QMimeData* data = QApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->text(), shown.text);
        QTextDocument formatted;
        formatted.setHtml(data->html());
        // toRawText is used because QTextDocument::toPlainText turns no-break spaces into ordinary
        // spaces.
        EXPECT_EQ(formatted.toRawText(), shown.text);
    }
}

} // namespace
