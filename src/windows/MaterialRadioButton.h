#pragma once

// A material radio button: its face is a rectangle of one colour, and a click on any
// device pixel of that rectangle checks it, at every display scale. The rectangle is
// the widget's, rounded to device pixels as both Qt's painting and its routing of the
// mouse allow; a press beside it does nothing. Caption and circle are the style's.

#include <QRadioButton>

class MaterialRadioButton : public QRadioButton {
    Q_OBJECT
public:
    MaterialRadioButton(const QString& caption, QWidget* parent);

    void setFaceColour(const QColor& colour);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Holders { Included, Ignored };
    // The face's device pixels for the button's top-left corner at this device
    // position, kept within the widgets that hold the button or not.
    QRect face(QPointF deviceOrigin, qreal ratio, Holders holders) const;
    void notePointer(const QMouseEvent* event);

    // Qt hands hitButton the pointer's place rounded to a whole logical pixel, which
    // cannot tell the device pixels apart, so the handlers note it exactly first, in
    // the window's coordinates.
    QPointF m_pointer;
    bool m_fromWindowSystem = false;
};

// The device pixels of a face of this size whose top-left corner falls at this device
// position: from its left edge rounded to the last pixel whose place rounds back into
// the face's last logical column, and likewise down. Qt paints a widget from its edges
// rounded, but sends a pointer on the device pixel d to the widget that holds d / ratio
// rounded, which leaves a widget's last painted column or row to its neighbour at some
// positions and scales; the face keeps to what both give it.
QRect FacePixels(QPointF deviceOrigin, QSize size, qreal ratio);
