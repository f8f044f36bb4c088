#include "windows/MaterialRadioButton.h"

#include "view/DevicePixels.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

MaterialRadioButton::MaterialRadioButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent)
{
    // The area scrolls by moving; the face then meets the view's edge elsewhere.
    parent->installEventFilter(this);
}

bool MaterialRadioButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Move)
        update();
    return QRadioButton::eventFilter(watched, event);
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

// Where a scrolled view cuts the button, the view's own last column or row is sent to
// the scroll bar beside it in the same way, so the face keeps within each widget it
// lies in.
QRect MaterialRadioButton::face(QPointF deviceOrigin, qreal ratio, Holders holders) const
{
    QRect pixels = FacePixels(deviceOrigin, size(), ratio);
    if (holders == Holders::Ignored)
        return pixels;
    for (const QWidget* holder = parentWidget(); holder && !holder->isWindow();
         holder = holder->parentWidget()) {
        const QPointF holderOrigin = deviceOrigin - QPointF(mapTo(holder, QPoint(0, 0))) * ratio;
        pixels &= FacePixels(holderOrigin, holder->size(), ratio);
    }
    return pixels;
}

void MaterialRadioButton::setFaceColour(const QColor& colour)
{
    QPalette colours = palette();
    colours.setColor(backgroundRole(), colour);
    setPalette(colours);
}

// A pointer on the screen stands on a whole device pixel, which arrives as that pixel
// divided by the ratio in the window's coordinates; the sliver added keeps it on that
// pixel.
bool MaterialRadioButton::hitButton(const QPoint&) const
{
    const qreal ratio = devicePixelRatioF();
    const QPointF origin = QPointF(mapTo(window(), QPoint(0, 0))) * ratio;
    const QPointF device = m_pointer * ratio + QPointF(1e-6, 1e-6);
    const QPoint pixel(int(std::floor(device.x())), int(std::floor(device.y())));
    return face(origin, ratio, m_fromWindowSystem ? Holders::Included : Holders::Ignored)
        .contains(pixel);
}

// From the window system the place in the window comes exact, while the place in the
// button is taken from the window's place on the screen rounded to a whole scaled
// pixel. A synthesized event, as from a test, carries the button's place as both.
// Such an event may also reach a button that the view hides, which keeps its face.
void MaterialRadioButton::notePointer(const QMouseEvent* event)
{
    m_fromWindowSystem = event->scenePosition() != event->position();
    m_pointer = m_fromWindowSystem ? event->scenePosition()
                                   : event->position() + QPointF(mapTo(window(), QPoint(0, 0)));
}

void MaterialRadioButton::mousePressEvent(QMouseEvent* event)
{
    notePointer(event);
    QRadioButton::mousePressEvent(event);
}

void MaterialRadioButton::mouseMoveEvent(QMouseEvent* event)
{
    notePointer(event);
    QRadioButton::mouseMoveEvent(event);
}

void MaterialRadioButton::mouseReleaseEvent(QMouseEvent* event)
{
    notePointer(event);
    QRadioButton::mouseReleaseEvent(event);
}

// The face on whole device pixels, then the style's circle and caption over it.
void MaterialRadioButton::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        const qreal ratio = DeviceRatio(painter);
        const QPointF origin = painter.deviceTransform().map(QPointF(0, 0));
        // Painted alone, as into a picture of the button, it lies in no view.
        const QPointF inWindow = QPointF(mapTo(window(), QPoint(0, 0))) * ratio;
        const Holders holders =
            (origin - inWindow).manhattanLength() < 0.01 ? Holders::Included : Holders::Ignored;
        painter.scale(1 / ratio, 1 / ratio);
        painter.fillRect(QRectF(face(origin, ratio, holders)).translated(-origin),
                         palette().color(backgroundRole()));
    }
    QRadioButton::paintEvent(event);
}
