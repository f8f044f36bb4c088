#include "shell/ScreenCentring.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace {

struct Frame {
    QPoint clientOffset; // of the client area from the frame's top-left corner
    QSize extra;         // what the frame adds to the client area's size
};

bool IsFramed(const QWidget* window)
{
    return window->frameGeometry().size() != window->size();
}

Frame FrameOf(const QWidget* window)
{
    return {window->geometry().topLeft() - window->frameGeometry().topLeft(),
            window->frameGeometry().size() - window->size()};
}

// The frame a box will get, as a window already framed has it; none where no window
// manager frames windows.
Frame ExpectedFrame(const QWidget* box)
{
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window != box && window->isVisible() && IsFramed(window))
            return FrameOf(window);
    return {};
}

void PlaceCentred(QWidget* box, const Frame& frame)
{
    QRect outer(QPoint(0, 0), box->size() + frame.extra);
    outer.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    box->setGeometry(QRect(outer.topLeft() + frame.clientOffset, box->size()));
}

// Whether the box's outer frame stands where PlaceCentred puts it.
bool IsCentred(const QWidget* box, const Frame& frame)
{
    QRect outer(QPoint(0, 0), box->size() + frame.extra);
    outer.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    return box->pos() == outer.topLeft() + frame.clientOffset;
}

// Keeps the box centred while its place is still the window system's to settle: it is
// placed again whenever its size changes, as a message box's does when it lays out its
// text once more on showing, and whenever it is moved before it has stood centred,
// activated, by its own frame; the window manager may place a new window after the
// program has. After that only a change of size moves it, so that the user may drag
// it aside.
class KeepingCentred : public QObject {
public:
    explicit KeepingCentred(QWidget* box) : QObject(box), m_box(box)
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (!m_box->isVisible() ||
            (type != QEvent::Resize && type != QEvent::Move && type != QEvent::WindowActivate))
            return false;
        m_activated = m_activated || type == QEvent::WindowActivate;
        if (m_settled && type != QEvent::Resize)
            return false;
        const Frame frame = IsFramed(m_box) ? FrameOf(m_box) : ExpectedFrame(m_box);
        if (!IsCentred(m_box, frame))
            PlaceCentred(m_box, frame);
        else
            m_settled = m_activated && IsFramed(m_box);
        return false;
    }

private:
    QWidget* m_box;
    bool m_activated = false;
    bool m_settled = false;
};

} // namespace

void CentreOnScreen(QWidget* box)
{
    PlaceCentred(box, ExpectedFrame(box));
    new KeepingCentred(box);
}
