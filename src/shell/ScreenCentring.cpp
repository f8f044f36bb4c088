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

// Places the box once more by its own frame as soon as the window manager has framed
// it, then goes.
class CentringOnceFramed : public QObject {
public:
    explicit CentringOnceFramed(QWidget* box) : QObject(box), m_box(box)
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A window manager that places the box where asked sends no move: its frame is
        // known at the latest when the box is activated.
        const bool placed = event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                            event->type() == QEvent::WindowActivate;
        if (placed && m_box->isVisible() && IsFramed(m_box)) {
            m_box->removeEventFilter(this);
            PlaceCentred(m_box, FrameOf(m_box));
            deleteLater();
        }
        return false;
    }

private:
    QWidget* m_box;
};

} // namespace

void CentreOnScreen(QWidget* box)
{
    PlaceCentred(box, ExpectedFrame(box));
    new CentringOnceFramed(box);
}
