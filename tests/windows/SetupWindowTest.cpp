/*
 * Drives the setup window with mouse, keyboard, clipboard and resize events and checks control
 * places, the colouring of material buttons, focus order, scrolling and the boxes that a failed
 * start of loading raises. Every test gets fresh windows and trial state from BothWindows, with
 * the setup window active and Edit1 focused. AnswerModalBoxes captures and answers each modal box
 * and reports its text, stop icon and size. The trial state's fields show whether a handler ran
 * and what it computed.
 */
#include "BothWindows.h"
#include "ModalBoxes.h"
#include "model/TrialState.h"
#include "windows/MaterialButtonPlaces.h"
#include "windows/ScreenPlacement.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class SetupWindowTest : public testing::Test, protected BothWindows {
protected:
    // Waiting for activation lets the keys sent by press() reach this window's focused widget.
    SetupWindowTest()
    {
        form1->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form1.get()));
    }

    QRadioButton* radio(int number) const { return form1->RadioButton(number); }
    // Reads the colour from the button's rendering at point (45, 2), so only a colour that
    // actually shows on screen counts.
    QColor colourOf(int number) const { return radio(number)->grab().toImage().pixelColor(45, 2); }
    int countColoured(const QColor& colour) const
    {
        int count = 0;
        for (int n = 1; n <= 26; ++n)
            count += colourOf(n) == colour;
        return count;
    }
    // Sends the key to whatever holds focus, so a test follows focus wherever the last key moved
    // it.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }
};

const QColor Yellow(255, 255, 0);
const QColor Green(0, 128, 0);

TEST_F(SetupWindowTest, ControlsSitAtTheirDesignPlaces)
{
    EXPECT_EQ(form1->windowTitle(), QStringLiteral("Определение твердости по Бринеллю"));
    EXPECT_EQ(form1->Label1->geometry(), QRect(554, 8, 280, 30));
    EXPECT_EQ(form1->Label2->geometry(), QRect(554, 40, 280, 30));
    EXPECT_EQ(form1->Edit1->geometry(), QRect(839, 8, 100, 30));
    EXPECT_EQ(form1->Edit2->geometry(), QRect(839, 40, 100, 30));
    EXPECT_EQ(form1->Button1->geometry(), QRect(560, 752, 561, 81));
    EXPECT_EQ(form1->Button2->geometry(), QRect(560, 848, 561, 81));
    EXPECT_EQ(form1->Label1->text(), QStringLiteral(" диаметр шарика индентора "));
    EXPECT_EQ(form1->Label2->text(), QStringLiteral(" нагрузка, кГс "));
    EXPECT_EQ(form1->Edit1->text(), "10");
    EXPECT_EQ(form1->Edit2->text(), "3000");
    EXPECT_EQ(form1->Button1->text(), QStringLiteral("Начать нагружение"));
    EXPECT_EQ(form1->Button2->text(), QStringLiteral("Завершить и выйти"));
    for (int n = 1; n <= 26; ++n) {
        // MaterialButtonPlaces is indexed from 0 and buttons are numbered from 1.
        const MaterialButtonPlace place = MaterialButtonPlaces[n - 1];
        EXPECT_EQ(radio(n)->geometry(), QRect(place.left, place.top, 50, 17)) << n;
        EXPECT_EQ(radio(n)->text(), " V");
        EXPECT_FALSE(radio(n)->accessibleName().isEmpty());
    }
    EXPECT_EQ(radio(12)->accessibleName(), QStringLiteral("сталь 45, улучшение"));
    EXPECT_EQ(form1->Label1->font().pixelSize(), 19);
    EXPECT_EQ(form1->Button1->font().pixelSize(), 32);
}

TEST_F(SetupWindowTest, AtStartNoMaterialIsCheckedAllAreYellowAndEdit1HasTenSelected)
{
    EXPECT_EQ(countColoured(Yellow), 26);
    for (int n = 1; n <= 26; ++n)
        EXPECT_FALSE(radio(n)->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), form1->Edit1);
    EXPECT_EQ(form1->Edit1->selectedText(), "10");
}

TEST_F(SetupWindowTest, AClickChecksAndColoursOneButtonAndAClickOnTheCheckedOneRunsNothing)
{
    QTest::mouseClick(radio(7), Qt::LeftButton);
    EXPECT_TRUE(radio(7)->isChecked());
    EXPECT_EQ(trialState.MaterialIndex, 7);
    EXPECT_EQ(colourOf(7), Green);
    EXPECT_EQ(countColoured(Yellow), 25);

    QTest::mouseClick(radio(3), Qt::LeftButton);
    EXPECT_FALSE(radio(7)->isChecked());
    EXPECT_EQ(colourOf(7), Yellow);
    EXPECT_EQ(colourOf(3), Green);
    // The checked material sets Hardness: 612 for button 3.
    EXPECT_EQ(trialState.Hardness, 612);

    trialState.MaterialIndex = 99; // a handler run would set it back to 3
    QTest::mouseClick(radio(3), Qt::LeftButton);
    EXPECT_EQ(trialState.MaterialIndex, 99);
}

// The whole yellow rectangle takes the click, the caption's right as well, and a
// screen reader is told the whole rectangle.
TEST_F(SetupWindowTest, EveryPointOfAMaterialButtonTakesTheClick)
{
    // Corners, the centre and the caption's right; n % 5 cycles through these points, so each one
    // is tried on several buttons.
    const QPoint points[] = {{45, 8}, {49, 16}, {0, 0}, {39, 0}, {25, 8}};
    for (int n = 1; n <= 26; ++n) {
        const QPoint at = points[n % std::size(points)];
        QTest::mouseClick(radio(n), Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_TRUE(radio(n)->isChecked()) << n << " at " << at.x() << "," << at.y();
        EXPECT_EQ(trialState.MaterialIndex, n);
        EXPECT_EQ(colourOf(n), Green) << n;

        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(radio(n));
        ASSERT_NE(accessible, nullptr);
        // In screen coordinates the accessible rectangle must be the whole 50 by 17 button.
        EXPECT_EQ(accessible->rect(), QRect(radio(n)->mapToGlobal(QPoint(0, 0)), QSize(50, 17)));
    }
}

TEST_F(SetupWindowTest, BothWindowsCarryTheProgramIconInBothSizes)
{
    for (QWidget* window :
         {static_cast<QWidget*>(form1.get()), static_cast<QWidget*>(form2.get())}) {
        const QList<QSize> sizes = window->windowIcon().availableSizes();
        EXPECT_TRUE(sizes.contains(QSize(32, 32))) << window->windowTitle().toStdString();
        EXPECT_TRUE(sizes.contains(QSize(16, 16))) << window->windowTitle().toStdString();
        // Red ring on white, as drawn, not a generic icon.
        const QImage large = window->windowIcon().pixmap(QSize(32, 32), 1.0).toImage();
        // Requesting the pixmap at ratio 1.0 yields 32 by 32 physical pixels at any display scale.
        EXPECT_EQ(large.size(), QSize(32, 32));
        EXPECT_EQ(large.pixelColor(15, 1), QColor(0, 0, 255));
        EXPECT_EQ(large.pixelColor(0, 0), QColor(255, 255, 255));
    }
}

TEST_F(SetupWindowTest, APressGivesFocusWithoutCheckingTheReleaseChecks)
{
    QTest::mousePress(radio(5), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), radio(5));
    EXPECT_FALSE(radio(5)->isChecked());
    // A press alone leaves MaterialIndex at its start value 0.
    EXPECT_EQ(trialState.MaterialIndex, 0);
    QTest::mouseRelease(radio(5), Qt::LeftButton);
    EXPECT_TRUE(radio(5)->isChecked());
    EXPECT_EQ(trialState.MaterialIndex, 5);
}

TEST_F(SetupWindowTest, TabVisitsTheCheckedRadioButtonOnly)
{
    // With no material checked, Tab skips every radio button and cycles from Edit1 through Edit2,
    // Button1 and Button2 back to Edit1.
    const std::vector<QWidget*> withoutChoice{form1->Edit2, form1->Button1, form1->Button2,
                                              form1->Edit1};
    for (QWidget* expected : withoutChoice) {
        press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected);
    }
    QTest::mouseClick(radio(9), Qt::LeftButton);
    form1->Button1->setFocus();
    press(Qt::Key_Tab);
    // Once button 9 is checked, it alone joins the chain, between Button1 and Button2.
    EXPECT_EQ(QApplication::focusWidget(), radio(9));
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form1->Button2);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), radio(9));
}

TEST_F(SetupWindowTest, ArrowsOutsideTheEditsWalkEveryRadioButtonAndCheckIt)
{
    form1->Button1->setFocus();
    // Down from Button1 enters the group at button 1 and checks it, and Up from button 1 leaves
    // the group back to Button1.
    press(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), radio(1));
    EXPECT_EQ(trialState.MaterialIndex, 1);
    press(Qt::Key_Down);
    EXPECT_EQ(trialState.MaterialIndex, 2);
    EXPECT_EQ(colourOf(2), Green);
    press(Qt::Key_Left);
    EXPECT_EQ(trialState.MaterialIndex, 1);
    press(Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), form1->Button1);

    radio(26)->setFocus();
    // Right from button 26 leaves the group for Button2, then wraps round to Edit1, where arrow
    // keys only move the caret.
    press(Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), form1->Button2);
    press(Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), form1->Edit1);
    press(Qt::Key_Right); // moves the caret
    EXPECT_EQ(QApplication::focusWidget(), form1->Edit1);
}

TEST_F(SetupWindowTest, EnterPressesTheFocusedButtonOnlyAndEscapeNothing)
{
    QTest::mouseClick(radio(1), Qt::LeftButton);
    form1->Edit1->setFocus();
    // Return inside an edit presses no button: no box appears, no trial window opens, and
    // BallDiameter stays 0 because nothing was parsed.
    const auto boxesFromEdit = AnswerModalBoxes([&] { press(Qt::Key_Return); });
    EXPECT_TRUE(boxesFromEdit.empty());
    EXPECT_EQ(trialState.BallDiameter, 0);
    EXPECT_FALSE(form2->isVisible());

    form1->Button1->setFocus();
    press(Qt::Key_Escape);
    EXPECT_FALSE(form2->isVisible());
    press(Qt::Key_Return);
    EXPECT_TRUE(form2->isVisible());
    // With the default fields and material 1, the indent diameter is 4.3711 to four decimals.
    EXPECT_NEAR(trialState.IndentDiameter, 4.3711, 0.00005);
}

TEST_F(SetupWindowTest, StartLoadingWithoutMaterialShowsOnlyTheNotice)
{
    form1->Edit1->setText("bad");
    const auto boxes = AnswerModalBoxes([&] { form1->Button1->click(); });
    ASSERT_EQ(boxes.size(), 1u);
    // Only the material notice appears, so the bad Edit1 text was never parsed; unlike the parse
    // error, the notice has no stop icon.
    EXPECT_EQ(boxes[0].text, QStringLiteral("Не выбран материал для испытания"));
    EXPECT_FALSE(boxes[0].hasStopIcon);
    EXPECT_FALSE(form2->isVisible());
}

TEST_F(SetupWindowTest, AFailedStartLoadingShowsTheMessageAndLeavesTheWindowAsItWas)
{
    QTest::mouseClick(radio(1), Qt::LeftButton);
    form1->Edit1->setText("1 0");
    const auto boxes = AnswerModalBoxes([&] { form1->Button1->click(); });
    ASSERT_EQ(boxes.size(), 1u);
    // The parse error quotes the field's text as typed, spaces included.
    EXPECT_EQ(boxes[0].text, "'1 0' is not a valid integer value.");
    EXPECT_TRUE(boxes[0].hasStopIcon);
    EXPECT_FALSE(form2->isVisible());
    // A failed start leaves the window unchanged: the typed text, the checked material and its
    // green.
    EXPECT_EQ(form1->Edit1->text(), "1 0");
    EXPECT_TRUE(radio(1)->isChecked());
    EXPECT_EQ(colourOf(1), Green);
}

// The outer frame keeps its size in screen pixels while the controls grow with the
// display's scale; beyond a ratio of 1 they no longer fit and the window scrolls.
TEST_F(SetupWindowTest, TheWindowKeepsItsOuterSizeOnScreenAndScrollsWhatDoesNotFit)
{
    const QRect outer = OuterFrameOnScreen(form1.get());
    // Off a real X display the window stands within a scaled pixel's rounding.
    EXPECT_NEAR(outer.left(), 168, 1);
    EXPECT_NEAR(outer.top(), 12, 1);
    EXPECT_NEAR(outer.width(), 1154, 1);
    EXPECT_NEAR(outer.height(), 986, 1);
    // Scroll bars appear only above ratio 1, where the scaled controls outgrow the fixed outer
    // frame.
    const bool scaled = form1->devicePixelRatioF() > 1;
    EXPECT_EQ(form1->horizontalScrollBar()->isVisible(), scaled);
    EXPECT_EQ(form1->verticalScrollBar()->isVisible(), scaled);
    EXPECT_TRUE(ShownInView(*form1, *form1->Edit1)); // it has the focus
}

TEST_F(SetupWindowTest, ASmallWindowScrollsAndTheControlsKeepTheirPlaces)
{
    form1->resize(600, 400);
    QApplication::processEvents();
    EXPECT_TRUE(form1->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(form1->verticalScrollBar()->isVisible());
    form1->horizontalScrollBar()->setValue(form1->horizontalScrollBar()->maximum());
    form1->verticalScrollBar()->setValue(form1->verticalScrollBar()->maximum());
    // Scrolling moves the view, not the controls: Button2 keeps its design place relative to
    // client().
    EXPECT_EQ(form1->Button2->geometry(), QRect(560, 848, 561, 81));
    EXPECT_EQ(form1->Button2->mapTo(form1->client(), QPoint(0, 0)), QPoint(560, 848));
    EXPECT_TRUE(ShownInView(*form1, *form1->Button2));
}

// Whatever moves the focus in a window smaller than its controls, Tab or an arrow key
// that also checks a material, the control that takes it comes into view.
TEST_F(SetupWindowTest, TheFocusedControlScrollsIntoViewWhateverMovedTheFocus)
{
    // At 500 by 300 most controls start outside the view.
    form1->resize(500, 300);
    QApplication::processEvents();
    for (QWidget* expected : std::vector<QWidget*>{form1->Edit2, form1->Button1, form1->Button2}) {
        press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), expected);
        EXPECT_TRUE(ShownInView(*form1, *expected)) << expected->accessibleName().toStdString();
    }
    form1->Button1->setFocus();
    // Down walks through all 26 buttons and checks each one, and each must scroll into view.
    for (int number = 1; number <= 26; ++number) {
        press(Qt::Key_Down);
        ASSERT_EQ(QApplication::focusWidget(), radio(number));
        EXPECT_EQ(trialState.MaterialIndex, number);
        EXPECT_TRUE(ShownInView(*form1, *radio(number))) << number;
    }
    // One more Down leaves the group for Button2, and Up goes back to button 26.
    press(Qt::Key_Down);
    EXPECT_TRUE(ShownInView(*form1, *form1->Button2));
    press(Qt::Key_Up);
    EXPECT_TRUE(ShownInView(*form1, *radio(26)));
}

TEST_F(SetupWindowTest, MinimisingTheSetupWindowTakesTheTrialWindowAlong)
{
    QTest::mouseClick(radio(1), Qt::LeftButton);
    form1->Button1->click();
    ASSERT_TRUE(form2->isVisible());
    form1->showMinimized();
    EXPECT_FALSE(form2->isVisible());
    form1->showNormal();
    EXPECT_TRUE(form2->isVisible());
}

// A pasted megabyte is cut to the fields' limit, far beyond any number, and refused
// with a box that fits the screen: the field whole in the message, or on a screen too
// small for it (at device pixel ratio 2), its start and end.
TEST_F(SetupWindowTest, APastedMegabyteIsCutToTheLimitAndRefusedWithABoxThatFitsTheScreen)
{
    // A material is checked first so that the failure comes from parsing Edit2.
    QTest::mouseClick(radio(1), Qt::LeftButton);
    QApplication::clipboard()->setText(QString(1'000'000, u'9'));
    form1->Edit2->setFocus();
    form1->Edit2->selectAll();
    form1->Edit2->paste();
    const QString kept = form1->Edit2->text();
    // The field keeps only maxLength of the million pasted nines, and the next checks bound that
    // limit between 1000 and 100000.
    EXPECT_EQ(kept, QString(form1->Edit2->maxLength(), u'9'));
    EXPECT_GE(kept.size(), 1000);
    EXPECT_LE(kept.size(), 100'000);
    const auto boxes = AnswerModalBoxes([&] { form1->Button1->click(); });
    ASSERT_EQ(boxes.size(), 1u);
    const QString whole = u'\'' + kept + QStringLiteral("' is not a valid integer value.");
    // A shortened message must keep the first 20 and last 40 characters of the full one and note
    // how many characters were left out.
    if (boxes[0].text != whole) {
        EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("пропущено знаков")));
        EXPECT_TRUE(boxes[0].text.startsWith(whole.left(20)));
        EXPECT_TRUE(boxes[0].text.endsWith(whole.right(40)));
    }
    const QSize screen = QApplication::primaryScreen()->availableSize();
    EXPECT_LE(boxes[0].size.width(), screen.width());
    EXPECT_LE(boxes[0].size.height(), screen.height());
    // Edit1's 10 was already stored when Edit2 failed to parse.
    EXPECT_EQ(trialState.BallDiameter, 10);
    EXPECT_FALSE(form2->isVisible());
}

// The field's text travels whole into the message, a NUL character as well.
TEST_F(SetupWindowTest, TheMessageShowsTheFieldAsTypedNulIncluded)
{
    QTest::mouseClick(radio(1), Qt::LeftButton);
    // The NUL sits between two digits, so the message must carry it rather than end there; the
    // assertion below first shows that the field keeps it.
    const QString typed = QStringLiteral("1") + QChar(u'\0') + QStringLiteral("2");
    form1->Edit1->setText(typed);
    ASSERT_EQ(form1->Edit1->text(), typed);
    const auto boxes = AnswerModalBoxes([&] { form1->Button1->click(); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u'\'' + typed + QStringLiteral("' is not a valid integer value."));
}

} // namespace
