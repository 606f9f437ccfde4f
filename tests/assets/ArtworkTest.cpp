// The embedded artwork: every picture at its size at 1x and 2x, and the colours the window relies on.
#include "assets/Artwork.h"

#include <QImage>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A picture's name and its size in device-independent pixels.
struct Named {
    const char* name;
    QSize size;
};

// Every picture the loops check; each 2x version must be exactly twice this size.
const std::vector<Named> Pictures = {
    {"min_normal", {40, 40}},
    {"min_hover", {40, 40}},
    {"max_normal", {40, 40}},
    {"max_hover", {40, 40}},
    {"exit_normal", {40, 40}},
    {"exit_hover", {40, 40}},
    {"exit_pressed", {40, 40}},
    {"logo", {468, 50}},
    {"find", {151, 24}},
    {"mag2kod", {118, 45}},
    {"mag2kod_disabled", {118, 45}},
    {"icon", {32, 32}},
    {"about", {253, 105}},
};

// Navy is the title strip, Slate the colour beneath it and the logo's keyed background, LedGrey
// the lamps' background. Each must match exactly.
const QRgb Navy = qRgb(0x03, 0x0C, 0x2D);
const QRgb Slate = qRgb(0x4D, 0x69, 0x8E);
const QRgb LedGrey = qRgb(0xC0, 0xC0, 0xC0);

QImage picture(const char* name, qreal ratio = 1.0) {
    return Artwork::pixmap(QString::fromLatin1(name), ratio).toImage();
}

QImage ledPicture(const char* name) {
    // The lamp pictures are read as files from the source tree, not through Artwork. A missing
    // file gives a null image, whose size check then fails.
    return QImage(QStringLiteral(RODADIVA_SOURCE_DIR "/src/statusbar/resources/%1.png").arg(name));
}

QRgb bottomLeft(const QImage& image) {
    return image.pixel(0, image.height() - 1);
}

// Mean difference per channel (premultiplied colour and alpha) between the 1x picture and the 2x picture
// brought down to 1x, on the 0 to 255 scale.
double meanDifference(const QImage& small, const QImage& large) {
    // Both images are compared in premultiplied form, so fully transparent pixels count as equal
    // whatever colour they hide.
    const QImage reduced = large.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                               .scaled(small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage base = small.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double sum = 0;
    for (int y = 0; y < base.height(); ++y) {
        for (int x = 0; x < base.width(); ++x) {
            const QRgb a = base.pixel(x, y);
            const QRgb b = reduced.pixel(x, y);
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                   std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
        }
    }
    // Four channels per pixel: a 40×40 picture with a total difference of 32000 scores 32000 / (4
    // × 1600) = 5, exactly the limit used below.
    return sum / (4.0 * base.width() * base.height());
}

TEST(Artwork, everyPictureLoadsAtItsSizeAtOneAndTwoTimes) {
    for (const Named& item : Pictures) {
        const QString name = QString::fromLatin1(item.name);
        const QPixmap single = Artwork::pixmap(name, 1.0);
        ASSERT_FALSE(single.isNull()) << item.name;
        EXPECT_EQ(single.size(), item.size) << item.name;
        EXPECT_EQ(single.devicePixelRatio(), 1.0) << item.name;

        const QPixmap dense = Artwork::pixmap(name, 2.0);
        ASSERT_FALSE(dense.isNull()) << item.name;
        EXPECT_EQ(dense.size(), item.size * 2) << item.name;
        EXPECT_EQ(dense.devicePixelRatio(), 2.0) << item.name;
        // The 2x pixmap keeps the 1x logical size because its device pixel ratio is 2.
        EXPECT_EQ(dense.deviceIndependentSize().toSize(), item.size) << item.name;

        // With no ratio given, the size must be that of a 1x screen.
        EXPECT_EQ(Artwork::pixmap(name).size(), item.size) << item.name << " on a 1x screen";
    }
}

TEST(Artwork, twiceSizePicturesShowTheSamePicture) {
    // A mean under 5 on the 0 to 255 scale counts as the same picture. The check after the loop
    // shows that two different buttons score above it, so the limit is not too loose.
    constexpr double SamePicture = 5.0;
    for (const Named& item : Pictures)
        EXPECT_LT(meanDifference(picture(item.name), picture(item.name, 2.0)), SamePicture) << item.name;
    // The measure tells two of the buttons apart.
    EXPECT_GT(meanDifference(picture("min_normal"), picture("exit_normal", 2.0)), SamePicture);
}

TEST(Artwork, unknownNameGivesNoPicture) {
    EXPECT_TRUE(Artwork::pixmap(QStringLiteral("nothing_here")).isNull());
    EXPECT_TRUE(Artwork::pixmap(QStringLiteral("nothing_here"), 2.0).isNull());
}

TEST(Artwork, windowButtonsCarryTheTitleStripAndNeedNoTransparency) {
    for (const char* name : {"min_normal", "min_hover", "max_normal", "max_hover", "exit_normal",
                             "exit_hover", "exit_pressed"}) {
        for (const qreal ratio : {1.0, 2.0}) {
            const QImage image = picture(name, ratio);
            // k scales 1x coordinates to pixels. At 2x, the 1x pixel (39, 11) covers columns 78–79
            // and rows 22–23, and the test reads its bottom-right pixel (79, 23).
            const int k = int(ratio);
            EXPECT_FALSE(image.hasAlphaChannel()) << name;
            // Columns 0, 1 and 39 sample both edges of the 40-wide button. The colour must change
            // from Navy to Slate between rows 11 and 12.
            for (const int x : {0, 1, 39}) {
                EXPECT_EQ(image.pixel(x * k, 0), Navy) << name << " top row";
                EXPECT_EQ(image.pixel(x * k + k - 1, 12 * k - 1), Navy) << name << " row 11";
                EXPECT_EQ(image.pixel(x * k, 12 * k), Slate) << name << " row 12";
                EXPECT_EQ(image.pixel(x * k, 40 * k - 1), Slate) << name << " bottom row";
            }
        }
    }
}

TEST(Artwork, buttonsDifferBetweenTheirLooks) {
    const std::vector<std::pair<const char*, const char*>> pairs = {
        {"min_normal", "min_hover"},    {"max_normal", "max_hover"},  {"exit_normal", "exit_hover"},
        {"exit_hover", "exit_pressed"}, {"min_normal", "max_normal"}, {"mag2kod", "mag2kod_disabled"},
    };
    for (const auto& [one, other] : pairs)
        EXPECT_FALSE(picture(one) == picture(other)) << one << " and " << other;
}

TEST(Artwork, pressedCloseButtonShowsARedCross) {
    const QImage image = picture("exit_pressed");
    // The centre of the 40×40 button must be strongly red, with little green or blue.
    const QRgb centre = image.pixel(20, 20);
    EXPECT_GT(qRed(centre), 150);
    EXPECT_LT(qGreen(centre), 80);
    EXPECT_LT(qBlue(centre), 80);
}

TEST(Artwork, logoKeysOutItsSlateBackgroundAndKeepsItsLetters) {
    for (const qreal ratio : {1.0, 2.0}) {
        const QImage image = picture("logo", ratio);
        EXPECT_EQ(bottomLeft(image), Slate);
        EXPECT_EQ(image.pixel(0, 0), Navy) << "the logo's top rows lie on the title strip";
        // Counts pixels exactly equal to Slate. More than a third and less than nine tenths keeps
        // both background and letters: the 1x 468×50 logo needs over 7800 and under 21060.
        int keyed = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                keyed += image.pixel(x, y) == Slate;
        EXPECT_GT(keyed, image.width() * image.height() / 3);
        EXPECT_LT(keyed, image.width() * image.height() * 9 / 10) << "the letters are missing";
    }
}

TEST(Artwork, aboutPictureIsOpaqueOnSlate) {
    const QImage image = picture("about");
    EXPECT_FALSE(image.hasAlphaChannel());
    // The four corners of the 253×105 picture; 252 and 104 are the last column and row.
    for (const QPoint corner : {QPoint(0, 0), QPoint(252, 0), QPoint(0, 104), QPoint(252, 104)})
        EXPECT_EQ(image.pixel(corner), Slate);
}

TEST(Artwork, iconHasBothSizes) {
    const QIcon icon = Artwork::icon();
    ASSERT_FALSE(icon.isNull());
    // Both 32 and 64 must be listed, a 1x and a 2x image.
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    EXPECT_TRUE(sizes.contains(QSize(64, 64)));
}

TEST(Artwork, ledLampsLightGreenWhenFreeAndRedWhenBusy) {
    struct Lamp {
        const char* name;
        QPoint place;
        int red, green, blue; // +1 the channel leads, 0 any, -1 it trails
    };
    const QImage free = ledPicture("ZIPFREE");
    const QImage busy = ledPicture("ZIPBUSY");
    ASSERT_EQ(free.size(), QSize(32, 15));
    ASSERT_EQ(busy.size(), QSize(32, 15));
    EXPECT_EQ(ledPicture("ZIPFREE@2x").size(), QSize(64, 30));
    EXPECT_EQ(ledPicture("ZIPBUSY@2x").size(), QSize(64, 30));
    EXPECT_EQ(bottomLeft(free), LedGrey);
    EXPECT_EQ(bottomLeft(busy), LedGrey);

    // Row 8 at columns 9 and 24 samples the left and right lamps.
    const QRgb freeLeft = free.pixel(9, 8);
    const QRgb freeRight = free.pixel(24, 8);
    const QRgb busyLeft = busy.pixel(9, 8);
    const QRgb busyRight = busy.pixel(24, 8);
    // A lit lamp's leading channel must exceed the other by more than 80.
    EXPECT_GT(qGreen(freeLeft), qRed(freeLeft) + 80) << "free: left lamp lit green";
    EXPECT_GT(qRed(busyRight), qGreen(busyRight) + 80) << "busy: right lamp lit red";
    // The unlit lamp must be dark, with a grey level under 0x80, and nearly neutral, its channel
    // differences summing below 12.
    for (const QRgb dark : {freeRight, busyLeft}) {
        EXPECT_LT(qGray(dark), 0x80);
        EXPECT_LT(std::abs(qRed(dark) - qGreen(dark)) + std::abs(qGreen(dark) - qBlue(dark)), 12) << "grey";
    }
}

} // namespace
