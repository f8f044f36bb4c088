// The desktop icons in assets/icons, which the packages install into the icon theme:
// at 16 and 32 pixels the icon's own images, from 48 to 256 pixels the scalable
// drawing of the same design, rendered smoothly rather than blown up pixel by pixel.

#include "FileBytes.h"
#include "IconFile.h"
#include "PixelColours.h"

#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

namespace {

const QColor White(255, 255, 255);
const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);

QImage desktopIcon(int size)
{
    return QImage(QStringLiteral(BRINELL_ICONS_DIR "/brinell-%1.png").arg(size))
        .convertToFormat(QImage::Format_ARGB32);
}

TEST(DesktopIconsTest, SmallSizesAreTheIconsOwnImages)
{
    const QList<IconImage> images =
        ReadIconFile(FileBytes(QStringLiteral(":/pictures/brinell.ico")));
    ASSERT_EQ(images.size(), 2);
    for (const IconImage& image : images) {
        const QImage icon = desktopIcon(image.width);
        ASSERT_EQ(icon.size(), QSize(image.width, image.width));
        EXPECT_EQ(icon, image.colours.convertToFormat(QImage::Format_ARGB32))
            << image.width << " × " << image.width;
    }
}

// A point of the design on the 32-unit grid of the 32 × 32 image, at the middle of a
// feature, so that smoothing at the edges does not reach it at any size.
struct DesignPoint {
    QPointF point;
    QColor colour;
    const char* what;
};

class ScaledIconTest : public testing::TestWithParam<int> {};

TEST_P(ScaledIconTest, ShowsTheDesignOfTheIcon)
{
    const int size = GetParam();
    const QImage icon = desktopIcon(size);
    ASSERT_EQ(icon.size(), QSize(size, size));
    const DesignPoint points[] = {
        {{16, 2}, Blue, "top bar"},
        {{6, 2}, Blue, "top bar's left end"},
        {{16, 10}, Blue, "stem"},
        {{16, 5}, Red, "ring crossing the stem at its top"},
        {{16, 25}, Red, "ring crossing the stem at its bottom"},
        {{6, 15}, Red, "ring's left side"},
        {{26, 15}, Red, "ring's right side"},
        {{10, 15}, White, "inside the ring"},
        {{16, 28}, Blue, "bar under the stem"},
        {{2, 25}, Blue, "holder's left side"},
        {{30, 25}, Blue, "holder's right side"},
        {{16, 31}, Blue, "holder's bottom"},
        {{4, 25}, White, "between holder and bar"},
        {{2, 10}, White, "background"},
    };
    const double scale = size / 32.0;
    for (const DesignPoint& design : points) {
        const QPoint pixel = (design.point * scale).toPoint();
        const QRgb colour = icon.pixel(pixel);
        EXPECT_TRUE(qAlpha(colour) == 255 && IsNear(colour, design.colour, 8))
            << design.what << " at " << pixel.x() << ", " << pixel.y() << " of " << size << " × "
            << size << " is #" << std::hex << colour;
    }
}

// A 16-colour image blown up keeps its 16 colours; a smooth drawing blends them at
// every edge of the ring and the bars.
TEST_P(ScaledIconTest, IsSmoothNotBlownUp)
{
    const QImage icon = desktopIcon(GetParam());
    QSet<QRgb> colours;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            colours.insert(icon.pixel(x, y));
    EXPECT_GT(colours.size(), 16);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScaledIconTest, testing::Values(48, 64, 128, 256));

} // namespace
