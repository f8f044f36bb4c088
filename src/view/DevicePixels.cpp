#include "view/DevicePixels.h"

#include <QPaintEngine>
#include <QPainter>

#include <cmath>
#include <cstdlib>

namespace {

// How far a pixel must stand out from a neighbour, in grey levels, to count.
constexpr int StandOut = 64;

// Whether the pixel at `here` stands out from both neighbours the same way; at the
// picture's edge one neighbour is enough.
bool StandsOut(int before, int here, int after, bool hasBefore, bool hasAfter)
{
    const auto darker = [here](int other) { return other - here >= StandOut; };
    const auto lighter = [here](int other) { return here - other >= StandOut; };
    if (!hasBefore && !hasAfter)
        return false;
    const bool allDarker = (!hasBefore || darker(before)) && (!hasAfter || darker(after));
    const bool allLighter = (!hasBefore || lighter(before)) && (!hasAfter || lighter(after));
    return allDarker || allLighter;
}

struct ThinLines {
    std::vector<bool> columns;
    std::vector<bool> rows;
};

// Which columns and rows of a grey picture are thin lines, counted in one pass.
ThinLines FindThinLines(const QImage& grey)
{
    const int width = grey.width();
    const int height = grey.height();
    std::vector<int> columnCount(std::size_t(width), 0);
    std::vector<int> rowCount(std::size_t(height), 0);
    for (int y = 0; y < height; ++y) {
        const uchar* above = y > 0 ? grey.constScanLine(y - 1) : nullptr;
        const uchar* row = grey.constScanLine(y);
        const uchar* below = y + 1 < height ? grey.constScanLine(y + 1) : nullptr;
        for (int x = 0; x < width; ++x) {
            columnCount[std::size_t(x)] +=
                StandsOut(x > 0 ? row[x - 1] : 0, row[x], x + 1 < width ? row[x + 1] : 0, x > 0,
                          x + 1 < width);
            rowCount[std::size_t(y)] +=
                StandsOut(above ? above[x] : 0, row[x], below ? below[x] : 0, above, below);
        }
    }
    ThinLines lines{std::vector<bool>(std::size_t(width)), std::vector<bool>(std::size_t(height))};
    for (int x = 0; x < width; ++x)
        lines.columns[std::size_t(x)] = columnCount[std::size_t(x)] * 8 >= height;
    for (int y = 0; y < height; ++y)
        lines.rows[std::size_t(y)] = rowCount[std::size_t(y)] * 8 >= width;
    return lines;
}

// The picture pixel each device pixel repeats, along one axis.
std::vector<int> SourceOfEach(const std::vector<int>& counts)
{
    std::vector<int> source;
    for (std::size_t pixel = 0; pixel < counts.size(); ++pixel)
        source.insert(source.end(), std::size_t(counts[pixel]), int(pixel));
    return source;
}

} // namespace

int DeviceLineWidth(qreal ratio)
{
    return std::clamp(int(std::lround(ratio)), std::max(int(std::floor(ratio)), 1),
                      int(std::ceil(ratio)));
}

std::vector<int> DevicePixelCounts(const std::vector<bool>& thinLine, qreal ratio)
{
    const int fewer = int(std::floor(ratio));
    const int more = int(std::ceil(ratio));
    const int lineWidth = DeviceLineWidth(ratio);
    std::vector<int> counts;
    counts.reserve(thinLine.size());
    int end = 0;
    for (std::size_t pixel = 0; pixel < thinLine.size(); ++pixel) {
        const double exactEnd = double(pixel + 1) * ratio;
        const auto miss = [&](int count) { return std::abs(end + count - exactEnd); };
        const int nearest = miss(fewer) <= miss(more) ? fewer : more;
        const int wanted = thinLine[pixel] ? lineWidth : nearest;
        counts.push_back(miss(wanted) < 1 ? wanted : nearest);
        end += counts.back();
    }
    // The picture ends on its exact end rounded, where Qt ends a widget of its size,
    // taken up by the last pixel that is not a thin line.
    const int roundedEnd = int(std::lround(double(counts.size()) * ratio));
    for (std::size_t pixel = counts.size(); pixel-- > 0 && end != roundedEnd;) {
        if (thinLine[pixel])
            continue;
        const int count = std::clamp(counts[pixel] + roundedEnd - end, fewer, more);
        end += count - counts[pixel];
        counts[pixel] = count;
        break;
    }
    return counts;
}

QImage ScaleSharply(const QImage& picture, qreal ratio)
{
    if (ratio == 1 || picture.isNull())
        return picture;
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    const ThinLines lines = FindThinLines(grey);
    const std::vector<int> column = SourceOfEach(DevicePixelCounts(lines.columns, ratio));
    const std::vector<int> row = SourceOfEach(DevicePixelCounts(lines.rows, ratio));
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage scaled(int(column.size()), int(row.size()), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < scaled.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(row[std::size_t(y)]));
        auto* to = reinterpret_cast<QRgb*>(scaled.scanLine(y));
        for (int x = 0; x < scaled.width(); ++x)
            to[x] = from[column[std::size_t(x)]];
    }
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

qreal DeviceRatio(QPainter& painter)
{
    return painter.paintEngine()->paintDevice()->devicePixelRatioF();
}

// Drawn under a transformation that is a whole-pixel shift on the device, which Qt
// copies pixel for pixel; a picture that carries its ratio would go through Qt's
// scaling instead, which at 1.75 drops a column here and there.
void DrawOnDevicePixels(QPainter& painter, const QImage& picture)
{
    const qreal ratio = picture.devicePixelRatio();
    const QPointF origin = painter.deviceTransform().map(QPointF(0, 0));
    const QPointF shift = QPointF(std::round(origin.x()), std::round(origin.y())) - origin;
    // The same pixels as a picture of ratio 1, not copied.
    const QImage pixels(picture.constBits(), picture.width(), picture.height(),
                        picture.bytesPerLine(), picture.format());
    painter.save();
    painter.scale(1 / ratio, 1 / ratio);
    painter.drawImage(shift, pixels);
    painter.restore();
}
