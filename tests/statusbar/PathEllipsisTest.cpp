// The path ellipsis: a path shortened in the middle, keeping as much as it can of its last part.
#include "QtPrinters.h"
#include "StatusBarTestSupport.h"

#include <QFontMetrics>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

constexpr QChar Ellipsis = u'\u2026';

// What the panel should show, found the slow way: the whole path if it fits; else the longest beginning
// of the text before the last backslash, the ellipsis and the text from that backslash on; else the
// ellipsis and the last part alone (cut by the panel's edge); without a backslash, a middle elision.
QString expectedShown(const QString& path, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(path) <= width)
        return path;
    const qsizetype lastBackslash = path.lastIndexOf(QLatin1Char('\\'));
    if (lastBackslash < 0)
        return metrics.elidedText(path, Qt::ElideMiddle, width);
    const QString last = Ellipsis + path.mid(lastBackslash);
    // Every character here is at least a pixel wide: no more than `width` of them can show.
    for (qsizetype keep = std::min<qsizetype>(lastBackslash, width); keep >= 0; --keep) {
        const QString candidate = path.left(keep) + last;
        if (metrics.horizontalAdvance(candidate) <= width)
            return candidate;
    }
    return last;
}

struct PathCase {
    const char16_t* path;
    int panelWidth;
};

void PrintTo(const PathCase& c, std::ostream* out) {
    *out << QString::fromUtf16(c.path).toStdString() << " in " << c.panelWidth << " px";
}

class PathEllipsisPanel : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathEllipsisPanel, keepsTheLastPartAndShortensTheMiddle) {
    const PathCase c = GetParam();
    const QString path = QString::fromUtf16(c.path);
    const QFontMetrics metrics(sbtest::crispFont());
    ASSERT_TRUE(metrics.inFont(Ellipsis));

    sbtest::TextBar shortened(psPathEllipsis, path, c.panelWidth);
    const QString expected = expectedShown(path, metrics, shortened.textWidth());
    sbtest::TextBar plain(psText, expected, c.panelWidth);
    EXPECT_TRUE(shortened.image() == plain.image()) << "not drawn as " << expected.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    StatusBar, PathEllipsisPanel,
    ::testing::Values(PathCase{u"Disc 41 \\ Reviews \\ Strategy \\ The long article", 400}, // fits
                      PathCase{u"Disc 41 \\ Reviews \\ Strategy \\ The long article", 200},
                      PathCase{u"Disc 41 \\ Reviews \\ Strategy \\ The long article", 150},
                      PathCase{u"Disc 41 \\ Reviews \\ Strategy \\ The long article", 110},
                      PathCase{u"Disc 41 \\ Reviews \\ Strategy \\ The long article", 60}, // last part cut
                      PathCase{u"C:\\Games\\Magazine\\Disc41\\Readme.txt", 120},
                      PathCase{u"C:\\Games\\Magazine\\Disc41\\Readme.txt", 80},
                      PathCase{u"\\A leading backslash before a long name", 120},
                      PathCase{u"Диск 41 \\ Обзоры \\ Стратегии \\ Длинная статья", 160},
                      PathCase{u"Disc 41 \\ Reviews \\ Strategy \\", 90}, // an empty last part
                      PathCase{u"A long status line without a single backslash", 120}));

TEST(StatusBarPathEllipsis, pathOfAMillionCharactersKeepsItsLastPart) {
    const QString path = QString(1'000'000, QLatin1Char('x')) + QStringLiteral("\\ The long article");
    const QFontMetrics metrics(sbtest::crispFont());
    sbtest::TextBar shortened(psPathEllipsis, path, 200);
    const QString expected = expectedShown(path, metrics, shortened.textWidth());
    ASSERT_TRUE(expected.endsWith(QStringLiteral("x\u2026\\ The long article")));
    sbtest::TextBar plain(psText, expected, 200);
    EXPECT_TRUE(shortened.image() == plain.image());
}

} // namespace
