// The about box's picture: the program's name in two lines over the team's credit line.
#include "Canvas.h"
#include "Palette.h"
#include "Pictures.h"
#include "Wordmark.h"

#include <QLinearGradient>

namespace {

// Every coordinate below is in these 1x units, and Canvas::prepare scales them to the image's
// pixels, so a scale of 2 gives a 506 x 210 image.
constexpr QSize AboutSize(253, 105);

Wordmark::Style wordmarkStyle() {
    Wordmark::Style style;
    style.font = QFont("Liberation Sans", 10, QFont::Bold);
    // setPixelSize replaces the point size given to the constructor, so the letters are 44 units
    // tall at any scale.
    style.font.setPixelSize(44);
    style.font.setHintingPreference(QFont::PreferNoHinting);
    style.tracking = 1;
    style.shadow = 1.5;
    style.gridLine = 1.1;
    return style;
}

// "Roda" on the first line, "diva" below it, moved right so that the two lines read as one word.
void paintName(QPainter& painter) {
    const Wordmark::Style style = wordmarkStyle();
    const QColor cream = Palette::cream;
    const QColor sky = Palette::skyBlue;
    const Wordmark::Letters first{"Roda", {cream, cream, cream, cream}, 1};
    const Wordmark::Letters second{"diva", {sky, sky, sky, sky}, -1};
    const qreal firstWidth = Wordmark::width(first, style);
    // The second line starts halfway across the first. For example, if "Roda" measures 100 and
    // "diva" 90, then indent is 50, blockWidth is max(100, 140) = 140, and left = qRound(56.5) =
    // 57.
    const qreal indent = firstWidth * 0.5;
    const qreal blockWidth = qMax(firstWidth, indent + Wordmark::width(second, style));
    const qreal left = qRound((AboutSize.width() - blockWidth) / 2);
    Wordmark::paint(painter, QPointF(left, 39), first, style);
    Wordmark::paint(painter, QPointF(left + indent, 74), second, style);
}

void paintRule(QPainter& painter) {
    // The gradient spans the same x range as the rule, 24 to 229, so the line is clear at both
    // ends and fully sky blue at its middle.
    QLinearGradient rule(24, 0, 229, 0);
    QColor clear = Palette::skyBlue;
    clear.setAlpha(0);
    rule.setColorAt(0.0, clear);
    rule.setColorAt(0.5, Palette::skyBlue);
    rule.setColorAt(1.0, clear);
    painter.fillRect(QRectF(24, 81, 205, 1), rule);
}

void paintCredit(QPainter& painter) {
    QFont credit("Liberation Sans", 10);
    credit.setPixelSize(12);
    painter.setFont(credit);
    painter.setPen(Palette::cream);
    // The box covers y 84 to 100, inside the 105-unit height and just below the rule at y 81.
    painter.drawText(QRectF(0, 84, AboutSize.width(), 16), Qt::AlignCenter, "© Команда Rodadiva");
}

QImage drawAbout(int scale) {
    QImage image = Canvas::blank(AboutSize, scale, Palette::slate);
    QPainter painter(&image);
    Canvas::prepare(painter, scale);
    paintName(painter);
    paintRule(painter);
    paintCredit(painter);
    return image;
}

} // namespace

std::vector<Picture> aboutPictures() {
    return {{"about", AboutSize, Destination::Assets, drawAbout}};
}
