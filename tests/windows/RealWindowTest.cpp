// Runs under a real X server (xvfb-run) with the real 250 ms timer and the sample
// scheme pictures of schemes/, as a student would run the program.

#include "BothWindows.h"
#include "model/TrialState.h"
#include "pictures/PictureBox.h"
#include "windows/ScreenPlacement.h"
#include "windows/SpeedButton.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class RealWindowTest : public testing::Test, protected BothWindows {
protected:
    RealWindowTest() { EXPECT_TRUE(QTest::qWaitForWindowExposed(form1.get())); }
    QImage screenshot(QWidget* window)
    {
        QApplication::processEvents();
        return window->screen()->grabWindow(0).toImage();
    }
};

// Waits until the window's outer frame covers this rectangle, as it does once the
// window manager, if one runs, has framed the window and it has been placed again.
void ExpectOuterFrame(QWidget* window, const QRect& expected)
{
    QTest::qWaitFor([&] { return OuterFrameOnScreen(window) == expected; }, 5000);
    EXPECT_EQ(OuterFrameOnScreen(window), expected);
}

// At any display scale both windows stand at their places in the screen's own
// pixels, framed by a window manager (tests/support/with-openbox.sh) or, without one,
// as windows that are their own outer frame.
TEST_F(RealWindowTest, BothWindowsOpenAtTheirPlacesInScreenPixels)
{
    ExpectOuterFrame(form1.get(), QRect(168, 12, 1154, 986));
    QTest::mouseClick(form1->RadioButton(1), Qt::LeftButton);
    form1->Button1->click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form2.get()));
    {
        SCOPED_TRACE("the trial window, first shown");
        ExpectOuterFrame(form2.get(), QRect(35, 40, 909, 815));
    }
    // Shown again after its close box, it stands where it stood.
    form2->close();
    form1->Button1->click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form2.get()));
    SCOPED_TRACE("the trial window, shown again");
    ExpectOuterFrame(form2.get(), QRect(35, 40, 909, 815));
}

TEST_F(RealWindowTest, TheSetupWindowShowsItsPicturesAndButtons)
{
    ExpectOuterFrame(form1.get(), QRect(168, 12, 1154, 986));
    const QImage screen = screenshot(form1.get());
    const QPoint client = form1->client()->mapToGlobal(QPoint(0, 0));
    const auto at = [&](int x, int y) { return screen.pixelColor(client + QPoint(x, y)); };
    EXPECT_EQ(at(300, 660), QColor(192, 220, 192)); // under the photograph's bottom rows
    EXPECT_EQ(at(1030, 180), QColor(255, 255, 0));  // material button 1
    // The table's top grid line at picture row 7, i.e. window row 87.
    EXPECT_LT(at(552 + 100, 87).lightness(), 100);
    // A green cell of the table next to material button 2.
    const QColor cell = at(770 + 45, 196 + 20);
    EXPECT_GT(cell.green(), cell.red());
}

// What the window manager and the task switcher are offered: both sizes of the icon.
TEST_F(RealWindowTest, TheWindowsOfferTheIconToTheWindowSystem)
{
    form2->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form2.get()));
    for (QWidget* window :
         {static_cast<QWidget*>(form1.get()), static_cast<QWidget*>(form2.get())}) {
        QProcess xprop;
        xprop.start("xprop", {"-id", QString::number(window->winId()), "_NET_WM_ICON"});
        ASSERT_TRUE(xprop.waitForFinished(5000));
        const QString answer = QString::fromLatin1(xprop.readAllStandardOutput().left(4000));
        EXPECT_TRUE(answer.contains("Icon (32 x 32)")) << answer.left(200).toStdString();
        EXPECT_TRUE(answer.contains("Icon (16 x 16)")) << answer.left(200).toStdString();
    }
}

// The program takes no command line: Qt's own options must not rename, place or hide
// its window.
TEST_F(RealWindowTest, TheProgramIgnoresEveryArgument)
{
    QProcess program;
    program.setWorkingDirectory(QDir::currentPath());
    program.start(BRINELL_PROGRAM, {"-qwindowtitle", "X", "-qwindowgeometry", "300x200+10+10",
                                    "-platform", "offscreen", "-style", "Fusion", "anything"});
    ASSERT_TRUE(program.waitForStarted(5000));
    QProcess search;
    search.start("xdotool", {"search", "--sync", "--all", "--onlyvisible", "--pid",
                             QString::number(program.processId()), "--name",
                             QStringLiteral("Определение твердости по Бринеллю")});
    const bool found = search.waitForFinished(15000) && search.exitCode() == 0;
    QString geometry;
    if (found) {
        QProcess size;
        size.start("xdotool",
                   {"getwindowgeometry",
                    QString::fromLatin1(search.readAllStandardOutput()).section(u'\n', 0, 0)});
        size.waitForFinished(5000);
        geometry = QString::fromLatin1(size.readAllStandardOutput());
    }
    search.kill();
    program.kill();
    program.waitForFinished(5000);
    EXPECT_TRUE(found);
    EXPECT_FALSE(geometry.contains("300x200")) << geometry.toStdString();
}

TEST_F(RealWindowTest, AWholeTrialWithTheRealTimer)
{
    ASSERT_TRUE(QFile::exists(QString::fromUtf8("схема-1.jpg")))
        << "run in the folder of the sample scheme pictures";
    QTest::mouseClick(form1->RadioButton(1), Qt::LeftButton);
    form1->Button1->click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form2.get()));

    int ticksSeen = 0;
    QObject::connect(&form2->Timer1, &QTimer::timeout, [&] { ticksSeen += 1; });
    QElapsedTimer clock;
    QTest::mouseClick(form2->SpeedButton1, Qt::LeftButton);
    clock.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return form2->SpeedButton2->isVisible(); }, 30000));
    const qint64 elapsed = clock.elapsed();
    QTest::qWait(600);

    EXPECT_EQ(trialState.TickCount, 60);
    EXPECT_FALSE(trialState.Loading);
    EXPECT_FALSE(form2->Timer1.isActive());
    EXPECT_EQ(ticksSeen, 60); // no tick after the sixtieth
    RecordProperty("trial_ms", static_cast<int>(elapsed));
    std::printf("The trial took %lld ms.\n", static_cast<long long>(elapsed));
}

} // namespace
