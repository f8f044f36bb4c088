#include "windows/MaterialRadioButton.h"

#include "view/DevicePixels.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

MaterialRadioButton::MaterialRadioButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent)
{
}

QRect FacePixels(QPointF deviceOrigin, QSize size, qreal ratio)
{
    const auto lastBefore = [ratio](qreal origin, int length) {
        return int(std::ceil(origin + (length - 0.5) * ratio)) - 1;
    };
    return QRect(QPoint(qRound(deviceOrigin.x()), qRound(deviceOrigin.y())),
                 QPoint(lastBefore(deviceOrigin.x(), size.width()),
                        lastBefore(deviceOrigin.y(), size.height())));
}

void MaterialRadioButton::setFaceColour(const QColor& colour)
{
    QPalette colours = palette();
    colours.setColor(backgroundRole(), colour);
    setPalette(colours);
}

// A pointer on the screen stands on a whole device pixel, which arrives as that pixel
// divided by the ratio in the window's coordinates; the sliver added keeps it on that
// pixel. The place in the button's own coordinates will not do: Qt takes it from the
// window's place on the screen, rounded to a whole scaled pixel.
bool MaterialRadioButton::hitButton(const QPoint&) const
{
    const qreal ratio = devicePixelRatioF();
    const QPointF origin = QPointF(mapTo(window(), QPoint(0, 0))) * ratio;
    const QPointF device = m_pointer * ratio + QPointF(1e-6, 1e-6);
    const QPoint pixel(int(std::floor(device.x())), int(std::floor(device.y())));
    return FacePixels(origin, size(), ratio).contains(pixel);
}

void MaterialRadioButton::mousePressEvent(QMouseEvent* event)
{
    m_pointer = event->scenePosition();
    QRadioButton::mousePressEvent(event);
}

void MaterialRadioButton::mouseMoveEvent(QMouseEvent* event)
{
    m_pointer = event->scenePosition();
    QRadioButton::mouseMoveEvent(event);
}

void MaterialRadioButton::mouseReleaseEvent(QMouseEvent* event)
{
    m_pointer = event->scenePosition();
    QRadioButton::mouseReleaseEvent(event);
}

// The face on whole device pixels, then the style's circle and caption over it.
void MaterialRadioButton::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        const qreal ratio = DeviceRatio(painter);
        const QPointF origin = painter.deviceTransform().map(QPointF(0, 0));
        const QRect face = FacePixels(origin, size(), ratio);
        painter.scale(1 / ratio, 1 / ratio);
        painter.fillRect(QRectF(face).translated(-origin), palette().color(backgroundRole()));
    }
    QRadioButton::paintEvent(event);
}
