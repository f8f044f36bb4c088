/*
 * Keeps the dial's points and redraws its picture only when needed. Clear, Add and a palette
 * change mark a drawing as wanted and schedule a paint. The paint redraws the kept picture then,
 * or when the device size or ratio has changed, and copies it onto whole device pixels.
 */
#include "view/TimeDial.h"

#include "view/DevicePixels.h"
#include "view/DialPicture.h"

#include <QEvent>
#include <QPainter>

namespace {

constexpr QSize DesignSize(417, 361);

} // namespace

TimeDial::TimeDial(QWidget* parent) : QWidget(parent)
{
    // Every paint covers the whole area with the picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(DesignSize);
}

void TimeDial::Clear()
{
    m_points.clear();
    requestDrawing();
}

int TimeDial::Add(double value, std::string_view label, TColor colour)
{
    m_points.push_back({value, std::string(label), colour});
    requestDrawing();
    // The new point's index in list order: 0 for the first point after Clear.
    return static_cast<int>(m_points.size()) - 1;
}

void TimeDial::requestDrawing()
{
    m_drawingRequested = true;
    update();
}

void TimeDial::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const qreal ratio = DeviceRatio(painter);
    // At 1.25 the design size 417 × 361 gives 521.25 × 451.25, rounded to 521 × 451 device pixels.
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (m_picture.size() != pixels || m_picture.devicePixelRatio() != ratio) {
        m_picture = QImage(pixels, QImage::Format_RGB32);
        m_picture.setDevicePixelRatio(ratio);
        m_drawingRequested = true;
    }
    if (m_drawingRequested) {
        DrawDialPicture(m_picture, palette(), m_points);
        m_drawingRequested = false;
        ++m_drawingCount;
    }
    DrawOnDevicePixels(painter, m_picture);
}

void TimeDial::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        requestDrawing();
    QWidget::changeEvent(event);
}
