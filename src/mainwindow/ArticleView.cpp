/*
 * Makes the article pane's formats, one for each style byte built from Bold, Italic and Red. It
 * hands a rendered article's text and per-character style bytes to the pane, optionally scrolled
 * to the first red character.
 */
#include "mainwindow/ArticleView.h"

#include "widgets/TextPane.h"

#include <QColor>
#include <QTextCharFormat>
#include <algorithm>

namespace {

QTextCharFormat formatFor(std::uint8_t style) {
    QTextCharFormat format;
    // Weight and italic are always set, so each format fully states those two attributes.
    format.setFontWeight(style & Bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic((style & Italic) != 0);
    if (style & Red)
        format.setForeground(QColor(255, 0, 0));
    return format;
}

} // namespace

void setUpArticlePane(TextPane& pane) {
    std::vector<QTextCharFormat> formats;
    // The index in formats equals the style byte's value, so rendered styles must stay within the
    // three flags combined.
    for (int style = 0; style <= (Bold | Italic | Red); ++style)
        formats.push_back(formatFor(static_cast<std::uint8_t>(style)));
    pane.setStyleFormats(std::move(formats));
}

void showArticle(TextPane& pane, RenderedArticle article, bool showFirstRed) {
    qsizetype inView = -1;
    if (showFirstRed) {
        const auto red = std::find_if(article.styles.begin(), article.styles.end(),
                                      [](std::uint8_t style) { return (style & Red) != 0; });
        if (red != article.styles.end())
            inView = red - article.styles.begin();
    }
    pane.showText(StyledText::fromCp1251(article.text, std::move(article.styles)), inView);
}
