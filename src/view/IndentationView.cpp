#include "view/IndentationView.h"

#include "model/IndentDiameter.h"
#include "view/Canvas.h"
#include "view/DevicePixels.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int SurfaceWidth = 450;
constexpr int SurfaceHeight = 300;
constexpr QRect SurfaceArea(0, 0, SurfaceWidth, SurfaceHeight);
constexpr int CentreX = 220;
constexpr int CentreY = 150;

// The surface's farthest pixel lies 273 pixels from the centre, so every circle
// this large or larger covers the whole surface with its white inside and leaves
// its outline outside: a radius of 10^12 shows the same as this one.
constexpr std::int64_t SurfaceCoveringRadius = 1000;

int DrawnRadius(std::int64_t radius)
{
    return static_cast<int>(std::min(radius, SurfaceCoveringRadius));
}

// The circle's box, which its outline touches and never leaves.
QRect IndentationArea(std::int64_t radius)
{
    const int r = DrawnRadius(radius);
    return {CentreX - r, CentreY - r, 2 * r, 2 * r};
}

void DrawIndentation(Canvas& canvas, std::int64_t radius)
{
    const int r = DrawnRadius(radius);
    canvas.Ellipse(CentreX - r, CentreY - r, CentreX + r, CentreY + r);
}

// The lines at x = 450 and y = 300 fall just outside the surface and leave no mark.
void DrawGrid(Canvas& canvas)
{
    for (int x = GridPitch; x <= SurfaceWidth; x += GridPitch) {
        canvas.MoveTo(x, 0);
        canvas.LineTo(x, SurfaceHeight);
    }
    for (int y = GridPitch; y <= SurfaceHeight; y += GridPitch) {
        canvas.MoveTo(0, y);
        canvas.LineTo(SurfaceWidth, y);
    }
}

} // namespace

IndentationView::IndentationView(QWidget* parent) : QWidget(parent)
{
    resize(SurfaceWidth, SurfaceHeight);
}

void IndentationView::drawGrowthFrame(std::int64_t radius)
{
    draw(IndentationArea(radius), radius,
         [radius](Canvas& canvas) { DrawIndentation(canvas, radius); });
}

void IndentationView::drawMagnifiedView(double indentDiameter)
{
    const std::int64_t radius = IndentRadius(indentDiameter, MagnifiedPixelsPerMillimetre);
    draw(IndentationArea(radius), radius,
         [radius](Canvas& canvas) { DrawIndentation(canvas, radius); });
}

void IndentationView::drawGridView(double indentDiameter)
{
    const std::int64_t radius = IndentRadius(indentDiameter, MagnifiedPixelsPerMillimetre);
    draw(SurfaceArea, radius, [radius](Canvas& canvas) {
        DrawIndentation(canvas, radius);
        DrawGrid(canvas);
    });
}

void IndentationView::draw(const QRect& figureArea, std::int64_t radius,
                           std::function<void(Canvas&)> steps)
{
    m_shown = QImage(); // before the surface changes, which it may share
    if (m_surface.isNull()) {
        m_surface = QImage(SurfaceArea.size(), QImage::Format_RGB32);
        m_figureArea = SurfaceArea;
        // From now on every paint covers the whole view with the surface.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    // Outside the last drawing's figures the surface still shows the bare field, so
    // only their area is cleared: a growth frame then changes a few thousand pixels
    // instead of all 135 000, and only those are copied to the screen.
    if (!m_figureArea.isEmpty())
        Canvas(m_surface, m_figureArea).Rectangle(0, 0, SurfaceWidth, SurfaceHeight);
    {
        Canvas canvas(m_surface);
        steps(canvas);
    }
    const QRect changed = (m_figureArea | figureArea) & SurfaceArea;
    m_figureArea = figureArea & SurfaceArea;
    m_steps = std::move(steps);
    m_indentationArea = IndentationArea(radius);
    update(changed);
}

// At a whole ratio every surface pixel becomes a square of device pixels and the
// circle's outline keeps one width. At 1.25 or 1.5 the rows and columns repeated
// here and there would make it 1 device pixel wide in places and 2 in others, so the
// picture is enlarged without the outline, which is then drawn on device pixels as the
// pixels whose centres lie within one grid line's width inside the circle's edge.
QImage IndentationView::shownAt(qreal ratio) const
{
    if (ratio == std::floor(ratio))
        return ScaleSharply(m_surface, ratio);
    QImage plain(SurfaceArea.size(), QImage::Format_RGB32);
    {
        Canvas canvas(plain, Canvas::EllipseOutline::Hidden);
        canvas.Rectangle(0, 0, SurfaceWidth, SurfaceHeight);
        m_steps(canvas);
    }
    QImage shown = ScaleSharply(plain, ratio);
    const QRectF circle(QPointF(std::round(m_indentationArea.left() * ratio),
                                std::round(m_indentationArea.top() * ratio)),
                        QPointF(std::round((m_indentationArea.right() + 1) * ratio),
                                std::round((m_indentationArea.bottom() + 1) * ratio)));
    const double outer = circle.width() / 2;
    const double inner = outer - DeviceLineWidth(ratio);
    const QRect covered = circle.toAlignedRect() & shown.rect();
    for (int y = covered.top(); y <= covered.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(shown.scanLine(y));
        for (int x = covered.left(); x <= covered.right(); ++x) {
            const double distance =
                std::hypot(x + 0.5 - circle.center().x(), y + 0.5 - circle.center().y());
            if (distance < outer && distance >= inner)
                row[x] = qRgb(0, 0, 0);
        }
    }
    return shown;
}

void IndentationView::paintEvent(QPaintEvent*)
{
    if (m_surface.isNull())
        return;
    // One surface pixel per logical pixel, enlarged on a scaled display so that the
    // frame and the grid lines keep one width: at 1.25 every line is 1 device pixel
    // and the grid squares 12 or 13, at 2 every line 2 and the squares 20.
    QPainter painter(this);
    const qreal ratio = DeviceRatio(painter);
    if (m_shown.isNull() || m_shown.devicePixelRatio() != ratio)
        m_shown = shownAt(ratio);
    DrawOnDevicePixels(painter, m_shown);
}
