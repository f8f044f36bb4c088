#include "view/DevicePixels.h"
#include "view/DialPicture.h"
#include "view/IndentationView.h"

#include <QImage>
#include <QPalette>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

const QRgb Black = qRgb(0, 0, 0);

// A display scale and the width in device pixels it gives a 1-pixel line.
struct Scale {
    double ratio;
    int lineWidth;
};

std::string ScaleName(const testing::TestParamInfo<Scale>& info)
{
    return "ratio" + std::to_string(int(std::lround(info.param.ratio * 100)));
}

class AtScale : public testing::TestWithParam<Scale> {};

INSTANTIATE_TEST_SUITE_P(Scales, AtScale,
                         testing::Values(Scale{1, 1}, Scale{1.25, 1}, Scale{1.5, 2}, Scale{1.75, 2},
                                         Scale{2, 2}),
                         ScaleName);

// The lengths of the runs of black pixels along a row (or a column) of an image.
std::vector<int> BlackRuns(const QImage& image, int line, bool alongRow)
{
    std::vector<int> runs;
    const int length = alongRow ? image.width() : image.height();
    int run = 0;
    for (int i = 0; i <= length; ++i) {
        const bool black =
            i < length && (alongRow ? image.pixel(i, line) : image.pixel(line, i)) == Black;
        if (black) {
            run += 1;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    return runs;
}

TEST_P(AtScale, ThinLinesTakeOneWidthAndEveryPixelEndsNearItsExactPlace)
{
    const Scale scale = GetParam();
    std::vector<bool> thin(100, false);
    for (int pixel = 0; pixel < 100; pixel += 9)
        thin[std::size_t(pixel)] = true;
    thin[99] = true;
    const std::vector<int> counts = DevicePixelCounts(thin, scale.ratio);
    ASSERT_EQ(counts.size(), thin.size());
    int end = 0;
    for (std::size_t pixel = 0; pixel < counts.size(); ++pixel) {
        end += counts[pixel];
        EXPECT_GE(counts[pixel], int(std::floor(scale.ratio))) << pixel;
        EXPECT_LE(counts[pixel], int(std::ceil(scale.ratio))) << pixel;
        if (thin[pixel]) {
            EXPECT_EQ(counts[pixel], scale.lineWidth) << pixel;
        }
        EXPECT_LT(std::abs(end - double(pixel + 1) * scale.ratio), 1) << pixel;
    }
    EXPECT_EQ(end, std::lround(100 * scale.ratio));
}

// A table drawn as in a spreadsheet print: black 1-pixel grid lines on white, with
// a grey block where text would stand.
QImage TablePicture()
{
    QImage table(61, 41, QImage::Format_RGB32);
    table.fill(Qt::white);
    for (int y = 0; y < 41; ++y)
        for (const int x : {0, 13, 27, 28 + 11, 60})
            table.setPixel(x, y, Black);
    for (int x = 0; x < 61; ++x)
        for (const int y : {0, 9, 22, 40})
            table.setPixel(x, y, Black);
    for (int y = 12; y < 19; ++y)
        for (int x = 3; x < 10; ++x)
            table.setPixel(x, y, qRgb(128, 128, 128));
    return table;
}

TEST_P(AtScale, AnEnlargedTableKeepsEveryGridLineOneWidthAndBlendsNothing)
{
    const Scale scale = GetParam();
    const QImage table = TablePicture();
    const QImage scaled = ScaleSharply(table, scale.ratio).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(scaled.size(),
              QSize(int(std::lround(61 * scale.ratio)), int(std::lround(41 * scale.ratio))));
    EXPECT_EQ(scaled.devicePixelRatio(), scale.ratio);
    const std::vector<int> columns = BlackRuns(scaled, scaled.height() / 3, true);
    EXPECT_EQ(columns, std::vector<int>(5, scale.lineWidth));
    const std::vector<int> rows = BlackRuns(scaled, scaled.width() / 2, false);
    EXPECT_EQ(rows, std::vector<int>(4, scale.lineWidth));
    for (int y = 0; y < scaled.height(); ++y)
        for (int x = 0; x < scaled.width(); ++x) {
            const QRgb pixel = scaled.pixel(x, y);
            ASSERT_TRUE(pixel == Black || pixel == qRgb(255, 255, 255) ||
                        pixel == qRgb(128, 128, 128))
                << x << ", " << y;
        }
}

// The grid view as a scaled display shows it: every line one width, and the squares
// still 2.5 mm of the indentation for every 10 of them, 10 · ratio device pixels
// each on average.
TEST_P(AtScale, TheGridViewShowsEveryLineOneWidthAndTheSquaresToScale)
{
    const Scale scale = GetParam();
    IndentationView view;
    view.drawGridView(4.3711);
    const QSize pixels(int(std::lround(450 * scale.ratio)), int(std::lround(300 * scale.ratio)));
    QImage screen(pixels, QImage::Format_RGB32);
    screen.setDevicePixelRatio(scale.ratio);
    screen.fill(Qt::gray);
    view.render(&screen);
    // Row 5 and column 5 run clear of the circle: the frame and 44 or 29 grid lines.
    const std::vector<int> columns = BlackRuns(screen, int(5 * scale.ratio), true);
    EXPECT_EQ(columns, std::vector<int>(46, scale.lineWidth));
    const std::vector<int> rows = BlackRuns(screen, int(5 * scale.ratio), false);
    EXPECT_EQ(rows, std::vector<int>(31, scale.lineWidth));
    // The last grid line, at x = 440, lies where 440 surface pixels end on the screen.
    int lastGridColumn = -1;
    for (int x = 0; x < pixels.width() - scale.lineWidth - 1; ++x)
        if (screen.pixel(x, int(5 * scale.ratio)) == Black)
            lastGridColumn = x;
    EXPECT_LT(std::abs(lastGridColumn - 440 * scale.ratio), scale.lineWidth + 1);
}

// The dial's raised edge and frame are whole device pixels, one width all round.
TEST_P(AtScale, TheDialsEdgeAndFrameKeepOneWidth)
{
    const Scale scale = GetParam();
    QImage picture(int(std::lround(417 * scale.ratio)), int(std::lround(361 * scale.ratio)),
                   QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale.ratio);
    const QPalette palette;
    DrawDialPicture(picture, palette, {});
    const int middleRow = picture.height() / 2;
    const int middleColumn = picture.width() / 2;
    EXPECT_EQ(BlackRuns(picture, middleRow, true), std::vector<int>(2, scale.lineWidth));
    EXPECT_EQ(BlackRuns(picture, middleColumn, false), std::vector<int>(2, scale.lineWidth));
    const QRgb highlight = palette.color(QPalette::Light).rgb();
    const QRgb shadow = palette.color(QPalette::Dark).rgb();
    for (int x = 0; x < picture.width(); ++x) {
        const QRgb pixel = picture.pixel(x, middleRow);
        EXPECT_EQ(pixel == highlight, x < scale.lineWidth) << x;
        EXPECT_EQ(pixel == shadow, x >= picture.width() - scale.lineWidth) << x;
    }
}

} // namespace
