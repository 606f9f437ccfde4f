#include "mainwindow/ArticleView.h"

#include "widgets/HangingIndent.h"

#include "widgets/TextCodec.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

QTextCharFormat formatFor(std::uint8_t style) {
    QTextCharFormat format;
    format.setFontWeight(style & Bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic((style & Italic) != 0);
    if (style & Red)
        format.setForeground(QColor(255, 0, 0));
    return format;
}

} // namespace

void showArticle(QTextEdit& pane, const RenderedArticle& article) {
    QTextDocument* document = pane.document();
    document->clear();
    const QTextBlockFormat paragraph = hangingIndentParagraph(pane);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    cursor.setBlockFormat(paragraph);

    const QString text = fromCp1251(article.text);
    const auto size = static_cast<qsizetype>(article.styles.size());
    qsizetype runStart = 0;
    while (runStart < size) {
        const std::uint8_t style = article.styles[static_cast<std::size_t>(runStart)];
        qsizetype runEnd = runStart;
        while (runEnd < size && article.styles[static_cast<std::size_t>(runEnd)] == style &&
               text[runEnd] != QLatin1Char('\n'))
            ++runEnd;
        const QTextCharFormat format = formatFor(style);
        if (runEnd > runStart)
            cursor.insertText(text.mid(runStart, runEnd - runStart), format);
        if (runEnd < size && text[runEnd] == QLatin1Char('\n')) {
            cursor.insertBlock(paragraph, formatFor(article.styles[static_cast<std::size_t>(runEnd)]));
            ++runEnd;
        }
        runStart = runEnd;
    }
    cursor.endEditBlock();
    pane.moveCursor(QTextCursor::Start);
    pane.verticalScrollBar()->setValue(0);
}
