#include "view/DialPicture.h"

#include "view/Colours.h"
#include "view/DialGeometry.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <QtMath>

#include <cmath>
#include <utility>
#include <vector>

namespace {

// The dial is laid out in design pixels. On the device, design pixel x starts at
// round(x · ratio), and a 1-pixel line is drawn the ratio rounded (at least 1) device
// pixels wide, from the start of its pixel, or on the right and bottom sides up to
// the end of it, so that every line keeps one width at any ratio: 1 device pixel at
// 1.25, 2 at 2, where a plain scaling would draw 1 here and 2 there.
class DeviceGrid {
public:
    explicit DeviceGrid(qreal ratio) : m_ratio(ratio), m_line(std::max(1, qRound(ratio))) {}

    enum class Side { Start, End };

    // The device pixels of design pixels `from` to `to`, both included, along one axis,
    // as logical coordinates.
    std::pair<qreal, qreal> span(int from, int to) const
    {
        return {start(from) / m_ratio, start(to + 1) / m_ratio};
    }
    // The device pixels of a line on design pixel `at` across the other axis.
    std::pair<qreal, qreal> line(int at, Side side) const
    {
        const int first = side == Side::Start ? start(at) : start(at + 1) - m_line;
        return {first / m_ratio, (first + m_line) / m_ratio};
    }
    // The middle of the line drawn on design pixel `at`, as a logical coordinate.
    qreal middle(int at) const { return (start(at) + m_line / 2.0) / m_ratio; }
    // A line's width as a logical length.
    qreal lineWidth() const { return m_line / m_ratio; }

private:
    int start(int at) const { return qRound(at * m_ratio); }

    qreal m_ratio;
    int m_line;
};

QRectF Across(std::pair<qreal, qreal> x, std::pair<qreal, qreal> y)
{
    return QRectF(QPointF(x.first, y.first), QPointF(x.second, y.second));
}

// A vertical line on column x from row top to row bottom, both included.
QRectF Column(const DeviceGrid& grid, int x, DeviceGrid::Side side, int top, int bottom)
{
    return Across(grid.line(x, side), grid.span(top, bottom));
}

// A horizontal line on row y from column left to column right, both included.
QRectF Row(const DeviceGrid& grid, int y, DeviceGrid::Side side, int left, int right)
{
    return Across(grid.span(left, right), grid.line(y, side));
}

void DrawPanel(QPainter& painter, const DeviceGrid& grid, QSize area, const QPalette& palette)
{
    using Side = DeviceGrid::Side;
    const int w = area.width();
    const int h = area.height();
    painter.fillRect(Across(grid.span(0, w - 1), grid.span(0, h - 1)),
                     palette.color(QPalette::Button));
    const QColor highlight = palette.color(QPalette::Light);
    painter.fillRect(Row(grid, 0, Side::Start, 0, w - 1), highlight);
    painter.fillRect(Column(grid, 0, Side::Start, 0, h - 1), highlight);
    // The shadow comes second and so takes the corners at the top right and bottom left.
    const QColor shadow = palette.color(QPalette::Dark);
    painter.fillRect(Column(grid, w - 1, Side::End, 0, h - 1), shadow);
    painter.fillRect(Row(grid, h - 1, Side::End, 0, w - 1), shadow);
}

// The frame runs on the plot rectangle's first and last columns and rows, both
// included: (13, 14, 404, 347) gives lines on x = 13 and 404 and y = 14 and 347.
void DrawFrame(QPainter& painter, const DeviceGrid& grid, const DialBox& plot)
{
    using Side = DeviceGrid::Side;
    painter.fillRect(Row(grid, plot.top, Side::Start, plot.left, plot.right), Qt::black);
    painter.fillRect(Row(grid, plot.bottom, Side::End, plot.left, plot.right), Qt::black);
    painter.fillRect(Column(grid, plot.left, Side::Start, plot.top, plot.bottom), Qt::black);
    painter.fillRect(Column(grid, plot.right, Side::End, plot.top, plot.bottom), Qt::black);
}

// Antialiased drawing measures from pixel corners; the dial's pixels are the middles
// of the lines drawn on them.
QPointF PixelCentre(const DeviceGrid& grid, DialPixel pixel)
{
    return {grid.middle(pixel.x), grid.middle(pixel.y)};
}

// Degrees counterclockwise on the screen from 3 o'clock, as arcTo takes them.
double RayAngle(const DialLayout& layout, DialPixel pixel)
{
    const double dx = double(pixel.x - layout.centre.x) / layout.xRadius;
    const double dy = double(layout.centre.y - pixel.y) / layout.yRadius;
    return qRadiansToDegrees(std::atan2(dy, dx));
}

// The circle passes through the centres of the edge pixels, 166 pixels from the
// centre pixel (208, 180) in the design area: (374, 180) at 3 o'clock and (208, 14)
// at 12.
QRectF CircleRect(const DeviceGrid& grid, const DialLayout& layout)
{
    const DialPixel topLeft{layout.centre.x - layout.xRadius, layout.centre.y - layout.yRadius};
    const DialPixel bottomRight{layout.centre.x + layout.xRadius, layout.centre.y + layout.yRadius};
    return {PixelCentre(grid, topLeft), PixelCentre(grid, bottomRight)};
}

QPainterPath WedgePath(const DeviceGrid& grid, const DialLayout& layout, const DialWedge& wedge)
{
    const double start = RayAngle(layout, wedge.from);
    double sweep = RayAngle(layout, wedge.to) - start;
    if (sweep <= 0)
        sweep += 360; // counterclockwise always; coinciding rays make the whole circle
    QPainterPath path(PixelCentre(grid, layout.centre));
    path.lineTo(PixelCentre(grid, wedge.from));
    path.arcTo(CircleRect(grid, layout), start, sweep);
    path.lineTo(PixelCentre(grid, wedge.to));
    path.closeSubpath();
    return path;
}

// The circle's outline, smoothed, on a transparent picture that lies from one pixel
// above and left of the circle box. Drawing a smoothed circle costs several times
// more than the rest of the dial, so the picture is kept in the pixmap cache for as
// long as the layout and the pixel ratio stay the same.
QPixmap CircleOutline(const DeviceGrid& grid, const DialLayout& layout, QPointF origin, qreal ratio)
{
    const QString key = QStringLiteral("brinell-dial-outline-%1-%2-%3-%4-%5")
                            .arg(layout.centre.x)
                            .arg(layout.centre.y)
                            .arg(layout.xRadius)
                            .arg(layout.yRadius)
                            .arg(ratio);
    QPixmap outline;
    if (QPixmapCache::find(key, &outline))
        return outline;
    const QSizeF size(2.0 * layout.xRadius + 3, 2.0 * layout.yRadius + 3);
    QImage picture((size * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, grid.lineWidth()));
        painter.translate(-origin);
        painter.drawEllipse(CircleRect(grid, layout));
    }
    outline = QPixmap::fromImage(std::move(picture));
    QPixmapCache::insert(key, outline);
    return outline;
}

// Each wedge is filled without smoothing, then every line of the outline is drawn
// once, smoothed, over the fills' edges: the circle, then the straight edges. The
// wedges chain round the circle, so the edges are the rays to each wedge's start.
void DrawSlices(QPainter& painter, const DeviceGrid& grid, const DialLayout& layout,
                std::span<const DialPoint> points, qreal ratio)
{
    std::vector<double> values;
    values.reserve(points.size());
    for (const DialPoint& point : points)
        values.push_back(point.value);
    const std::vector<DialWedge> wedges = DialWedges(layout, values);

    painter.setPen(Qt::NoPen);
    for (const DialWedge& wedge : wedges) {
        const TColor colour = points[wedge.point].colour;
        painter.setBrush(ToQColor(colour));
        painter.drawPolygon(WedgePath(grid, layout, wedge).toFillPolygon());
    }

    // On a whole device pixel, so that the kept outline meets the fills exactly.
    const QPointF origin(grid.span(layout.circle.left - 1, 0).first,
                         grid.span(layout.circle.top - 1, 0).first);
    painter.drawPixmap(origin, CircleOutline(grid, layout, origin, ratio));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, grid.lineWidth()));
    for (const DialWedge& wedge : wedges)
        painter.drawLine(PixelCentre(grid, layout.centre), PixelCentre(grid, wedge.from));
}

} // namespace

void DrawDialPicture(QImage& picture, const QPalette& palette, std::span<const DialPoint> points)
{
    const QSize area = picture.deviceIndependentSize().toSize();
    const DialLayout layout = LayOutDial(area.width(), area.height());
    const DeviceGrid grid(picture.devicePixelRatio());
    QPainter painter(&picture);
    DrawPanel(painter, grid, area, palette);
    DrawFrame(painter, grid, layout.plot);
    if (!points.empty())
        DrawSlices(painter, grid, layout, points, picture.devicePixelRatio());
}
