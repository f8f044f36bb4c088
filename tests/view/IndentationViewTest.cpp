/*
 * Tests IndentationView through its drawing calls and the 450 by 300 surface image that appears on
 * the first drawing. Each drawing clears the surface, redraws the one-pixel black frame and draws
 * a circle around the point between columns 219 and 220 and rows 149 and 150. Pixel checks fix the
 * circle's span, its clipping, the grid's lines and how one drawing replaces the last. Later tests
 * compare what the widget paints with the surface at device pixel ratios 2, 1.25, 1.5 and 1.75.
 * The last single-view test checks that a drawing only schedules a repaint, which the event loop
 * delivers once.
 */
#include "view/IndentationView.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

const QRgb Black = qRgb(0, 0, 0);
const QRgb White = qRgb(255, 255, 255);
// The parent window's background in the first test, distinct from the view's white and black so a
// see-through view is detectable.
const QRgb PaleGreen = qRgb(192, 220, 192);

// True on the one-pixel border of the 450 by 300 surface: columns 0 and 449, rows 0 and 299.
bool IsFramePixel(int x, int y)
{
    return x == 0 || x == 449 || y == 0 || y == 299;
}

// Counts only exactly black pixels within the inclusive bounds of area, so QRect(219, 149, 2, 2)
// covers four pixels and any grey edge pixel is not counted.
int BlackPixelsIn(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == Black;
    return count;
}

TEST(IndentationView, BeforeTheFirstDrawingTheWindowsBackgroundShows)
{
    QWidget window;
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(PaleGreen));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.resize(500, 400);
    IndentationView view(&window);
    view.move(20, 30);

    EXPECT_FALSE(view.hasSurface());
    // Window point (245, 180) is the view's centre (225, 150) after the move to (20, 30).
    EXPECT_EQ(window.grab().toImage().pixel(20 + 225, 30 + 150), PaleGreen);

    view.drawGrowthFrame(1);
    ASSERT_TRUE(view.hasSurface());
    EXPECT_EQ(view.surface().size(), QSize(450, 300));
    EXPECT_FALSE(view.surface().hasAlphaChannel());
    EXPECT_EQ(window.grab().toImage().pixel(20 + 225, 30 + 150), White);
    EXPECT_EQ(window.grab().toImage().pixel(20, 30), Black);
}

TEST(IndentationView, TheFirstTickDrawsATwoPixelCircleInItsFrame)
{
    IndentationView view;
    view.drawGrowthFrame(1);
    const QImage& surface = view.surface();
    // The box (219, 149, 221, 151): the four pixels of columns 219, 220 and rows 149, 150.
    EXPECT_EQ(BlackPixelsIn(surface, QRect(219, 149, 2, 2)), 4);
    // No further black pixel in the wider box shows that radius 1 paints exactly the four centre
    // pixels.
    EXPECT_EQ(BlackPixelsIn(surface, QRect(210, 140, 20, 20)), 4);
    // The step is 1 along rows 0 and 299 and 449 elsewhere, so on other rows only columns 0 and
    // 449 are visited: 0, then 449, then 898 ends the loop.
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 450; x += y == 0 || y == 299 ? 1 : 449)
            ASSERT_EQ(surface.pixel(x, y), Black) << x << ", " << y;
    // The pixels just inside the corners stay white, so the frame is one pixel thick.
    EXPECT_EQ(surface.pixel(1, 1), White);
    EXPECT_EQ(surface.pixel(448, 298), White);
}

class GrowthRadius : public testing::TestWithParam<int> {};

// The circle of radius r spans columns 220 − r to 219 + r and rows 150 − r to 149 + r.
TEST_P(GrowthRadius, TheCircleSpansItsBox)
{
    const int r = GetParam();
    IndentationView view;
    view.drawGrowthFrame(r);
    const QImage& surface = view.surface();
    EXPECT_EQ(surface.pixel(220 - r, 150), Black);
    EXPECT_EQ(surface.pixel(219 + r, 150), Black);
    EXPECT_EQ(surface.pixel(220, 150 - r), Black);
    EXPECT_EQ(surface.pixel(220, 149 + r), Black);
    // One pixel past each end of the span is white, so the outline is neither wider nor shifted.
    EXPECT_EQ(surface.pixel(219 - r, 150), White);
    EXPECT_EQ(surface.pixel(220 + r, 150), White);
    EXPECT_EQ(surface.pixel(220, 149 - r), White);
    EXPECT_EQ(surface.pixel(220, 150 + r), White);
    // For radius 2 and up the centre stays white, so the circle is drawn as an outline rather than
    // filled.
    EXPECT_EQ(surface.pixel(220, 150), White);
}

// Radius 60 still fits the surface: it spans rows 90 to 209 and columns 160 to 279.
INSTANTIATE_TEST_SUITE_P(Radii, GrowthRadius, testing::Values(2, 44, 60));

TEST(IndentationView, EachGrowthFrameReplacesThePreviousOne)
{
    IndentationView view;
    view.drawGrowthFrame(60);
    view.drawGrowthFrame(3);
    // Column 160 is the left edge of radius 60 (220 − 60), so white there shows the earlier circle
    // was erased; column 217 is the left edge of radius 3.
    EXPECT_EQ(view.surface().pixel(160, 150), White);
    EXPECT_EQ(view.surface().pixel(217, 150), Black);
}

TEST(IndentationView, AMagnifiedCircleLargerThanTheSurfaceIsClippedAndCoversTheFrame)
{
    IndentationView view;
    view.drawMagnifiedView(10.0492); // R2 = 201: columns 19 to 420, rows −51 to 350
    const QImage& surface = view.surface();
    EXPECT_EQ(surface.pixel(19, 150), Black);
    EXPECT_EQ(surface.pixel(420, 150), Black);
    // The columns just outside the span stay white, so the clipped circle keeps its exact width.
    EXPECT_EQ(surface.pixel(18, 150), White);
    EXPECT_EQ(surface.pixel(421, 150), White);
    // The frame's top and bottom rows are white under the circle, black beside it.
    EXPECT_EQ(surface.pixel(220, 0), White);
    EXPECT_EQ(surface.pixel(220, 299), White);
    EXPECT_EQ(surface.pixel(40, 0), Black);
    EXPECT_EQ(surface.pixel(400, 299), Black);
    EXPECT_EQ(surface.pixel(0, 150), Black);
    EXPECT_EQ(surface.pixel(449, 150), Black);
}

TEST(IndentationView, TheMagnifiedCircleHasTwiceTheGrowthFramesRadius)
{
    IndentationView view;
    view.drawMagnifiedView(4.3711); // R = 44, R2 = 87
    // Column 133 (220 − 87) is the leftmost black pixel and column 132 is white, which fixes the
    // outline at 87.
    EXPECT_EQ(view.surface().pixel(220 - 87, 150), Black);
    EXPECT_EQ(view.surface().pixel(219 + 87, 150), Black);
    EXPECT_EQ(view.surface().pixel(220 - 88, 150), White);
}

// Away from the circle, a pixel is black exactly on the frame and on the grid lines
// x = 10, 20 … 440 and y = 10, 20 … 290; column 449 and row 299 carry only the frame.
TEST(IndentationView, TheGridsLastLinesAreColumn440AndRow290)
{
    IndentationView view;
    view.drawGridView(4.3711); // R2 = 87
    const QImage& surface = view.surface();
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 450; ++x) {
            // Distance from the pixel's centre to the circle's centre, which lies on the corner
            // shared by pixels (219, 149) and (220, 150).
            const double distance = std::hypot(x + 0.5 - 220, y + 0.5 - 150);
            // Pixels within three of radius 87 belong to the outline band and are skipped; every
            // other pixel must be exactly frame or grid.
            if (distance > 84 && distance < 90)
                continue;
            // 449 and 299 are not multiples of ten, so the last grid lines are 440 and 290 and the
            // far edges are frame only.
            const bool onGrid = x % 10 == 0 || y % 10 == 0;
            ASSERT_EQ(surface.pixel(x, y), IsFramePixel(x, y) || onGrid ? Black : White)
                << x << ", " << y;
        }
    }
    EXPECT_EQ(surface.pixel(220 - 87, 155), Black); // the circle under the grid
}

TEST(IndentationView, MagnifyingAfterTheGridShowsNoGridAndTheGridRepeatsExactly)
{
    IndentationView view;
    view.drawGridView(4.3711);
    // copy() keeps a deep snapshot that later drawing on the view cannot change.
    const QImage firstGrid = view.surface().copy();
    view.drawMagnifiedView(4.3711);
    EXPECT_EQ(view.surface().pixel(10, 5), White);
    EXPECT_EQ(view.surface().pixel(5, 10), White);
    view.drawGridView(4.3711);
    // Exact equality shows the grid drawing depends on nothing left by the drawings before it.
    EXPECT_EQ(view.surface(), firstGrid);
}

// A test instance's name and a 64-bit radius passed to drawGrowthFrame, up to the largest int64.
struct ExtremeRow {
    const char* name;
    std::int64_t radius;
};

class ExtremeRadius : public testing::TestWithParam<ExtremeRow> {};

// A circle beyond every edge leaves the whole surface white, its own frame included;
// one of radius 0 leaves the frame alone.
TEST_P(ExtremeRadius, TheSurfaceShowsOnlyWhatFallsOnIt)
{
    IndentationView view;
    view.drawGrowthFrame(GetParam().radius);
    // Every positive radius here lies beyond every edge: the farthest corner, (449, 299), is about
    // 273 pixels from the centre.
    const bool covered = GetParam().radius > 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 450; ++x)
            ASSERT_EQ(view.surface().pixel(x, y), covered || !IsFramePixel(x, y) ? White : Black)
                << x << ", " << y;
}

// The lambda names each instance after its row, for example
// Radii/ExtremeRadius.TheSurfaceShowsOnlyWhatFallsOnIt/largest.
INSTANTIATE_TEST_SUITE_P(
    Radii, ExtremeRadius,
    testing::Values(ExtremeRow{"zero", 0}, ExtremeRow{"pastTheCorners", 300},
                    ExtremeRow{"trillion", 1'000'000'000'000},
                    ExtremeRow{"largest", std::numeric_limits<std::int64_t>::max()}),
    [](const testing::TestParamInfo<ExtremeRow>& info) { return info.param.name; });

TEST(IndentationView, ThePaintCopiesTheSurfacePixelForPixel)
{
    IndentationView view;
    view.drawGridView(10.0492);
    EXPECT_EQ(view.grab().toImage().convertToFormat(QImage::Format_RGB32), view.surface());
}

TEST(IndentationView, AtDevicePixelRatio2EachSurfacePixelCoversFourDevicePixels)
{
    IndentationView view;
    view.drawGrowthFrame(1);
    // 900 by 600 device pixels at ratio 2 is the view's 450 by 300 logical size, and the grey fill
    // shows up any device pixel left unpainted.
    QImage screen(900, 600, QImage::Format_RGB32);
    screen.setDevicePixelRatio(2);
    screen.fill(Qt::gray);
    view.render(&screen);
    for (const QPoint p : {QPoint(0, 0), QPoint(1, 1), QPoint(219, 149), QPoint(220, 150),
                           QPoint(221, 150), QPoint(449, 299)}) {
        const QRgb expected = view.surface().pixel(p);
        for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
            EXPECT_EQ(screen.pixel(2 * p + d), expected) << p.x() << ", " << p.y();
    }
}

// Counts the paints the view receives.
class PaintCounter : public QObject {
public:
    // Number of Paint events seen since the filter was installed.
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Returning false passes every event on, so the view still paints while it is being
        // counted.
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

TEST(IndentationView, ADrawingIsShownAfterItsHandlerHasReturned)
{
    IndentationView view;
    view.show();
    // Waiting for exposure and flushing events lets the first show's paints finish before counting
    // starts.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QApplication::processEvents();
    PaintCounter counter;
    view.installEventFilter(&counter);

    view.drawGrowthFrame(5);
    view.drawGrowthFrame(6);
    // Neither drawing painted while it ran; the single paint after processEvents covers both
    // requests.
    EXPECT_EQ(counter.paints, 0);
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);
}

} // namespace

namespace {

// The lengths of the black runs met along a line of device pixels across the picture.
std::vector<int> BlackRunsAlong(const QImage& picture, QPoint from, QPoint step)
{
    std::vector<int> runs;
    int run = 0;
    // Steps from from until the point leaves the image, and each maximal black stretch becomes one
    // run. A diagonal run counts pixels stepped, not distance, and a run that reaches the image's
    // edge is kept by the check after the loop.
    for (QPoint p = from; picture.rect().contains(p); p += step) {
        if (picture.pixel(p) == Black) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    if (run > 0)
        runs.push_back(run);
    return runs;
}

// An instance name, a fractional device pixel ratio and the outline width expected in device
// pixels at that ratio.
struct OutlineRow {
    const char* name;
    double ratio;
    int lineWidth;
};

class OutlineOnDevicePixels : public testing::TestWithParam<OutlineRow> {};

// On a display of fractional ratio the circle's outline is as wide as a grid line all
// round, measured across it along both axes and both diagonals through its centre.
TEST_P(OutlineOnDevicePixels, OneWidthAllRound)
{
    const OutlineRow row = GetParam();
    IndentationView view;
    view.drawMagnifiedView(4.3711);
    // The view's logical size at the given ratio, rounded: at 1.25 that is 563 by 375, since 562.5
    // rounds up.
    QImage screen(int(std::lround(450 * row.ratio)), int(std::lround(300 * row.ratio)),
                  QImage::Format_RGB32);
    screen.setDevicePixelRatio(row.ratio);
    view.render(&screen);
    // Truncated to a device pixel near the circle's centre: at ratio 1.5, (330, 225).
    const QPoint centre(int(220 * row.ratio), int(150 * row.ratio));
    for (const QPoint step : {QPoint(1, 0), QPoint(0, 1)}) {
        // From inside the frame's line to past the circle, on either side.
        const std::vector<int> forward = BlackRunsAlong(screen, centre, step);
        const std::vector<int> backward = BlackRunsAlong(screen, centre, -step);
        ASSERT_GE(forward.size(), 1u);
        ASSERT_GE(backward.size(), 1u);
        EXPECT_EQ(forward.front(), row.lineWidth) << step.x() << "," << step.y();
        EXPECT_EQ(backward.front(), row.lineWidth) << step.x() << "," << step.y();
    }
    // Across the outline at 45°, measured radially: pixels whose centres lie within
    // one line width inside the circle's edge.
    for (const QPoint step : {QPoint(1, 1), QPoint(-1, 1), QPoint(1, -1), QPoint(-1, -1)}) {
        const std::vector<int> runs = BlackRunsAlong(screen, centre, step);
        ASSERT_GE(runs.size(), 1u);
        // A 45° line crosses the pixel grid unevenly, so one pixel more than the line width is
        // allowed, and at least one pixel must be black.
        EXPECT_LE(runs.front(), row.lineWidth + 1) << step.x() << "," << step.y();
        EXPECT_GE(runs.front(), 1) << step.x() << "," << step.y();
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, OutlineOnDevicePixels,
                         testing::Values(OutlineRow{"ratio125", 1.25, 1},
                                         OutlineRow{"ratio150", 1.5, 2},
                                         OutlineRow{"ratio175", 1.75, 2}),
                         [](const testing::TestParamInfo<OutlineRow>& info) {
                             return info.param.name;
                         });

} // namespace
