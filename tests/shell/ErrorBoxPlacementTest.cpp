// Runs under a real X server with a window manager (tests/support/with-openbox.sh),
// which frames each box anew when it opens.

#include "shell/ErrorBox.h"
#include "windows/ScreenPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// How long an open box is left to the window manager before its place is read.
constexpr int SettleMs = 120;

// Opens the error box with this text and returns where its outer frame stood on the
// screen, in the screen's own pixels as the window system has it, once the box had
// been active for a while.
QRect FrameOfAnOpenedBox(const QString& text)
{
    QRect frame;
    QElapsedTimer active;
    QTimer watcher;
    watcher.setInterval(5);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isActiveWindow())
            return;
        if (!active.isValid())
            active.start();
        if (active.elapsed() < SettleMs)
            return;
        frame = OuterFrameOnScreen(box);
        box->accept();
    });
    watcher.start();
    ShowErrorBox(text);
    return frame;
}

// Every one of a few hundred boxes, of texts of many lengths, one after another as a
// student meets them, stands with its frame's centre on the screen's centre: none
// with its corner there, or where the window manager would put it.
TEST(ErrorBoxPlacement, EveryBoxOpensCentredOnTheScreen)
{
    QWidget window; // the program's window, framed, behind the boxes
    window.setGeometry(60, 80, 400, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 15000));
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QPointF centre =
        QRectF(screen->availableGeometry()).center() * screen->devicePixelRatio();
    constexpr int Openings = 300;
    std::vector<QRect> misplaced;
    for (int opening = 0; opening < Openings; ++opening) {
        const QString text = QStringLiteral("'%1' is not a valid integer value")
                                 .arg(QString(opening % 13 * 17, u'7'));
        const QRect frame = FrameOfAnOpenedBox(text);
        ASSERT_FALSE(frame.isNull()) << "opening " << opening;
        // Where the window manager announces the box's own frame only after the box is
        // active, the box keeps the place it got from the frame of the window behind
        // it, which may be a few pixels taller.
        const QPointF off = QRectF(frame).center() - centre;
        if (std::abs(off.x()) > 3 || std::abs(off.y()) > 3)
            misplaced.push_back(frame);
    }
    EXPECT_TRUE(misplaced.empty())
        << misplaced.size() << " of " << Openings << " boxes off the centre, the first at ("
        << misplaced.front().x() << ", " << misplaced.front().y() << ") "
        << misplaced.front().width() << " x " << misplaced.front().height();
}

} // namespace
