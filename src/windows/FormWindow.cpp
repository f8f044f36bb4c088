#include "windows/FormWindow.h"

#include "model/TColor.h"
#include "windows/Controls.h"
#include "windows/ScreenPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>

namespace {

// The room left round a control scrolled into view: the design's own margin.
constexpr int ScrollMargin = 8;

// Scrolls the least distance that shows the stretch from start to end, with the margin
// round it, in a view of this length; a stretch longer than the view shows its start.
// The whole control is shown, where Qt would show only an edit field's caret.
void ScrollToShow(QScrollBar* bar, int start, int end, int viewLength)
{
    const int first = start - ScrollMargin;
    const int last = end + ScrollMargin;
    if (last - first > viewLength || first < bar->value())
        bar->setValue(first);
    else if (last > bar->value() + viewLength)
        bar->setValue(last - viewLength);
}

} // namespace

FormWindow::FormWindow(const QString& caption, const QRect& outerFrame)
    : m_client(new QWidget), m_outerFrame(outerFrame)
{
    setWindowTitle(caption);
    setFrameShape(QFrame::NoFrame);
    // The window itself never takes the focus; its controls do.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(false);
    SetBackground(this, clPaleGreen);
    SetBackground(viewport(), clPaleGreen);
    SetBackground(m_client, clPaleGreen);
    setWidget(m_client);
    // Near the outer frame's place until the window is shown and placed exactly.
    const qreal ratio = devicePixelRatioF();
    resize((QSizeF(outerFrame.size()) / ratio).toSize());
    move((QPointF(outerFrame.topLeft()) / ratio).toPoint());
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this,
                           [this](QWidget*, QWidget* focused) { scrollIntoView(focused); });
}

// The focus moves while the controls are destroyed, when this is no longer a window.
FormWindow::~FormWindow()
{
    disconnect(m_focusWatch);
}

void FormWindow::fitClientToControls()
{
    const QRect covered = m_client->childrenRect();
    m_client->resize(covered.right() + 1, covered.bottom() + 1);
}

bool FormWindow::event(QEvent* event)
{
    const bool handled = QScrollArea::event(event);
    if (event->type() == QEvent::WindowActivate && !m_activated) {
        m_activated = true;
        // The first activation gives the focus to the first tab stop as Tab would, so
        // that an edit field there has its whole text selected.
        if (QWidget* focused = focusWidget())
            focused->clearFocus();
        focusNextChild();
    }
    return handled;
}

// Tab moves the focus as any widget does, skipping the scroll area's own scrolling,
// which would bring only an edit field's caret into view; the window's scrolling
// follows the focus change instead, the same for every road the focus takes.
bool FormWindow::focusNextPrevChild(bool next)
{
    return QWidget::focusNextPrevChild(next);
}

void FormWindow::scrollIntoView(QWidget* focused)
{
    if (!focused || !m_client->isAncestorOf(focused))
        return;
    const QRect place(focused->mapTo(m_client, QPoint(0, 0)), focused->size());
    ScrollToShow(horizontalScrollBar(), place.left(), place.right() + 1, viewport()->width());
    ScrollToShow(verticalScrollBar(), place.top(), place.bottom() + 1, viewport()->height());
}

// Qt places a window it shows by its own scaled geometry, so the window is placed
// again in screen pixels once shown: where it first opens, or where it stood when it
// was hidden. Shown again, it keeps the frame it had: the window manager frames it
// anew where Qt already has it, which Qt would not report by a move or a resize.
void FormWindow::setVisible(bool visible)
{
    const bool hidden = !isVisible();
    if (!visible && !hidden) {
        m_outerFrame = OuterFrameOnScreen(this);
        m_frame = FrameOnScreen(this);
    }
    QScrollArea::setVisible(visible);
    if (visible && hidden) {
        m_framed = !m_frame.isNull();
        PlaceOuterFrame(this, m_outerFrame, m_frame);
    }
}

void FormWindow::moveEvent(QMoveEvent* event)
{
    QScrollArea::moveEvent(event);
    fitOuterFrame();
}

// A smaller view keeps the focused control in it: the first activation gives the
// focus before the window has been framed and placed.
void FormWindow::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    scrollIntoView(focusWidget());
    fitOuterFrame();
}

// The frame's size is known only once the window manager has framed the shown window,
// which it reports by moving or resizing it. Then the window is placed again, once,
// with the frame's share taken from the outer size; without a window manager there is
// no frame and the first placing stands.
void FormWindow::fitOuterFrame()
{
    if (m_framed || !isVisible())
        return;
    m_frame = FrameOnScreen(this);
    if (m_frame.isNull())
        return;
    m_framed = true;
    PlaceOuterFrame(this, m_outerFrame, m_frame);
}
