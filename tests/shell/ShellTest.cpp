#include "ModalBoxes.h"
#include "model/ProgramError.h"
#include "shell/ApplicationTitle.h"
#include "shell/HandlerGuard.h"
#include "shell/ErrorBox.h"
#include "shell/NoticeBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

#include <cfenv>
#include <memory>

namespace {

TEST(ApplicationTitle, FileNameUpToTheFirstDotWithTheLettersAfterTheFirstLowered)
{
    EXPECT_EQ(TitleFromProgramPath("/usr/bin/brinell"), "brinell");
    EXPECT_EQ(TitleFromProgramPath("/opt/x.y/BRINELL.X.exe"), "Brinell");
    EXPECT_EQ(TitleFromProgramPath("sIMULATOR"), "simulator");
    EXPECT_EQ(TitleFromProgramPath("/tmp/my.prog"), "my");
    EXPECT_EQ(TitleFromProgramPath("/tmp/ПРОСТОЙ"), "Простой");
    EXPECT_EQ(TitleFromProgramPath("/tmp/.hidden"), "");
}

TEST(HandlerGuard, TheErrorBoxOpensOnlyAfterTheHandlerHasReturned)
{
    bool boxOpenInsideHandler = true;
    const auto boxes = AnswerModalBoxes([&] {
        Guarded([] { throw ProgramError("Floating point division by zero"); });
        boxOpenInsideHandler = QApplication::activeModalWidget() != nullptr;
    });
    EXPECT_FALSE(boxOpenInsideHandler);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Floating point division by zero.");
    EXPECT_EQ(boxes[0].caption, ApplicationTitle());
    EXPECT_TRUE(boxes[0].hasStopIcon);
}

TEST(HandlerGuard, AMessageEndingInAFullStopGetsNoSecond)
{
    const auto boxes = AnswerModalBoxes([] { Guarded([] { throw ProgramError("Done."); }); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Done.");
}

TEST(HandlerGuard, AMillionCharacterMessageIsShortenedInTheMiddleToFitTheScreen)
{
    const std::string text(1'000'000, '7');
    const auto boxes = AnswerModalBoxes([&] {
        Guarded([&] { throw ProgramError("'" + text + "' is not a valid integer value"); });
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.startsWith("'777"));
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral(" … ")));
    EXPECT_TRUE(boxes[0].text.endsWith("' is not a valid integer value."));
    const QSize screen = QApplication::primaryScreen()->availableSize();
    EXPECT_LE(boxes[0].size.width(), screen.width());
    EXPECT_LE(boxes[0].size.height(), screen.height());
}

TEST(HandlerGuard, TimersGoOnBehindAnOpenBoxAndAFurtherFailureOpensAnotherBox)
{
    int ticks = 0;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        Guarded([&] {
            ticks += 1;
            if (ticks == 1 || ticks == 3)
                throw ProgramError("tick " + std::to_string(ticks));
        });
    });
    timer.start();
    const auto boxes = AnswerModalBoxes([] {}, 200);
    EXPECT_GT(ticks, 5);
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "tick 1.");
    EXPECT_EQ(boxes[1].text, "tick 3.");
}

TEST(HandlerGuard, ACaughtFailureClearsTheFloatingPointFlags)
{
    AnswerModalBoxes([] {
        Guarded([] {
            std::feraiseexcept(FE_DIVBYZERO | FE_INVALID);
            throw ProgramError("x");
        });
        EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
    });
}

TEST(NoticeBox, CaptionedWithTheTitleWithoutIconAndClosedByItsButton)
{
    const auto boxes =
        AnswerModalBoxes([] { ShowMessage(QStringLiteral("Не выбран материал для испытания")); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Не выбран материал для испытания"));
    EXPECT_EQ(boxes[0].caption, ApplicationTitle());
    EXPECT_FALSE(boxes[0].hasStopIcon);
}

// In the application as the program sets it up, Qt's own texts, such as the edit
// fields' context menu, are Russian like the rest of the program; the boxes' "OK"
// stays as it is.
TEST(ApplicationSetup, QtsOwnTextsAreRussianAndTheBoxesButtonsStayOk)
{
    QLineEdit edit(QStringLiteral("10"));
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().remove(u'&').section(u'\t', 0, 0);
    const QStringList english{"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"};
    ASSERT_EQ(texts.size(), english.size());
    for (qsizetype i = 0; i < texts.size(); ++i)
        EXPECT_NE(texts[i], english[i]);
    EXPECT_TRUE(texts.contains(QStringLiteral("Копировать"))) << texts.join(u',').toStdString();

    const auto boxes = AnswerModalBoxes([] {
        ShowErrorBox(QStringLiteral("x"));
        ShowMessage(QStringLiteral("x"));
    });
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].buttons, QStringList{"OK"});
    EXPECT_EQ(boxes[1].buttons, QStringList{"OK"});
}

} // namespace
