#pragma once

// A top-level window of fixed design, the common ground of the setup and the trial
// window: its controls sit at fixed pixel places on a pale-green client area, and
// when the window is smaller than the area they cover, scroll bars appear and the
// controls keep their places in the scrolled area; the control that takes the focus,
// by Tab, an arrow key or a click, is scrolled into view. The window opens with its
// outer frame, title bar included, at the given rectangle in the screen's own
// pixels: on a scaled display the controls grow with the display, the window does
// not, and the scroll bars take up the difference.

#include <QMargins>
#include <QRect>
#include <QScrollArea>

class FormWindow : public QScrollArea {
    Q_OBJECT
public:
    FormWindow(const QString& caption, const QRect& outerFrame);
    ~FormWindow() override;

    // The parent of every control; its coordinates are those of the design.
    QWidget* client() const { return m_client; }

    // Sizes the client area to the rectangle the controls cover; called once all
    // controls are made.
    void fitClientToControls();

    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void scrollIntoView(QWidget* focused);
    void fitOuterFrame();

    QWidget* m_client;
    QMetaObject::Connection m_focusWatch;
    QRect m_outerFrame;
    QMargins m_frame; // the window manager's, in screen pixels, once it has framed the window
    bool m_framed = false;
    bool m_activated = false;
};
