/*
 * Checks the shell from outside through the boxes it opens: the title taken from the program's
 * path, the guard that turns a failure thrown inside a handler into an error box, the error and
 * notice boxes' text, size and place, and the language of Qt's own texts. Each box test runs its
 * code through AnswerModalBoxes, which records every modal box that opens and closes it, so the
 * test reads what each box said and how it was laid out. Boxes come back in the order they opened.
 */
#include "ModalBoxes.h"
#include "model/ProgramError.h"
#include "shell/ApplicationTitle.h"
#include "shell/ErrorBox.h"
#include "shell/HandlerGuard.h"
#include "shell/NoticeBox.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

#include <cfenv>
#include <cstdlib>
#include <memory>
#include <new>

namespace {

TEST(ApplicationTitle, FileNameUpToTheFirstDotWithTheLettersAfterTheFirstLowered)
{
    // Only the file name counts: in "/opt/x.y/BRINELL.X.exe" the dot in the folder is passed over,
    // the name is cut at its first dot to "BRINELL", and the letters after the first are lowered
    // to give "Brinell"; a name that starts with a dot, as ".hidden", leaves nothing.
    EXPECT_EQ(TitleFromProgramPath("/usr/bin/brinell"), "brinell");
    EXPECT_EQ(TitleFromProgramPath("/opt/x.y/BRINELL.X.exe"), "Brinell");
    EXPECT_EQ(TitleFromProgramPath("sIMULATOR"), "simulator");
    EXPECT_EQ(TitleFromProgramPath("/tmp/my.prog"), "my");
    EXPECT_EQ(TitleFromProgramPath("/tmp/ПРОСТОЙ"), "Простой");
    EXPECT_EQ(TitleFromProgramPath("/tmp/.hidden"), "");
}

TEST(HandlerGuard, TheErrorBoxOpensOnlyAfterTheHandlerHasReturned)
{
    // Starts true, so the expectation below holds only if the line after Guarded ran and found no
    // modal box open.
    bool boxOpenInsideHandler = true;
    const auto boxes = AnswerModalBoxes([&] {
        Guarded([] { throw ProgramError("Floating point division by zero"); });
        boxOpenInsideHandler = QApplication::activeModalWidget() != nullptr;
    });
    EXPECT_FALSE(boxOpenInsideHandler);
    ASSERT_EQ(boxes.size(), 1u);
    // The guard adds a full stop to a message that lacks one.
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

// The box shows a message whole, wrapped, as long as it fits on the screen: a long
// path with no blank to break at, many words, a field of 200 digits. Only a message
// too long for the screen even wrapped loses its middle, and the box says so.
TEST(ErrorBox, ShowsEveryMessageWholeThatFitsTheScreenWrapped)
{
    const QString folder = QStringLiteral("/home/student/Документы/Лабораторные работы/"
                                          "Твердость металлов/Группа 21-МТ/Бригада 3/схемы");
    // A path under Cyrillic folders, the same path three times with its blanks removed so that it
    // has nowhere to break, 120 short words, and a field of 200 digits.
    const QString messages[] = {
        QStringLiteral("Cannot open file \"%1/схема-1.jpg\". No such file or directory")
            .arg(folder),
        QStringLiteral("Cannot open file \"%1\". No such file or directory")
            .arg(folder.repeated(3).remove(u' ')),
        QStringLiteral("word ").repeated(120).trimmed(),
        QStringLiteral("'%1' is not a valid integer value").arg(QString(200, u'9')),
    };
    const QSize screen = QApplication::primaryScreen()->availableSize();
    for (const QString& message : messages) {
        const auto boxes =
            AnswerModalBoxes([&] { Guarded([&] { throw ProgramError(message.toStdString()); }); });
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, message + u'.');
        EXPECT_TRUE(boxes[0].textFits) << message.size();
        EXPECT_LE(boxes[0].size.width(), screen.width()) << message.size();
        EXPECT_LE(boxes[0].size.height(), screen.height()) << message.size();
    }
}

TEST(ErrorBox, AMessageTooLongForTheScreenLosesItsMiddleAndSaysSo)
{
    // A million digits, far more than any screen holds even wrapped.
    const std::string text(1'000'000, '7');
    const auto boxes = AnswerModalBoxes([&] {
        Guarded([&] { throw ProgramError("'" + text + "' is not a valid integer value"); });
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.startsWith("'777"));
    EXPECT_TRUE(boxes[0].text.endsWith("777' is not a valid integer value."));
    // Well under the million characters thrown, so the middle has been cut out.
    EXPECT_LT(boxes[0].text.size(), 100'000);
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("пропущено знаков")));
    EXPECT_TRUE(boxes[0].textFits);
    const QSize screen = QApplication::primaryScreen()->availableSize();
    EXPECT_LE(boxes[0].size.width(), screen.width());
    EXPECT_LE(boxes[0].size.height(), screen.height());
}

TEST(ErrorBox, AMessageCarriesEveryCharacterOfTheFieldNulIncluded)
{
    // The literal is split in two so that the 2 after the NUL is not read as part of an octal
    // escape; sizeof less one drops only the closing NUL and keeps the one inside the field.
    const char field[] = "'1\0"
                         "2' is not a valid integer value";
    const std::string withNul(field, sizeof field - 1);
    const auto boxes = AnswerModalBoxes([&] { Guarded([&] { throw ProgramError(withNul); }); });
    ASSERT_EQ(boxes.size(), 1u);
    // fromUtf8 with the size given keeps the NUL, which a conversion stopping at the first NUL
    // would lose.
    EXPECT_EQ(boxes[0].text, QString::fromUtf8(withNul.data(), qsizetype(withNul.size())) + u'.');
}

TEST(HandlerGuard, TimersGoOnBehindAnOpenBoxAndAFurtherFailureOpensAnotherBox)
{
    // The timer fires every 5 ms and its first and third ticks throw, so over the 200 ms of
    // settling more than five ticks show that it ran on while a box stood open, and the two boxes
    // must come in the order of those ticks.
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
            // The flags are raised just before the throw, and the check runs after Guarded has
            // returned, so it sees what the guard left behind.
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

// The box sizes itself to its text: one line as wide as the text while it is narrower
// than half the screen, wrapped at half the screen beyond that. It is centred on the
// screen.
TEST(NoticeBox, SizedToItsTextWrappedAtHalfTheScreenAndCentred)
{
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    const QFontMetrics metrics(QApplication::font());
    const QString oneLine = QStringLiteral("Не выбран материал для испытания");
    const auto notice = AnswerModalBoxes([&] { ShowMessage(oneLine); });
    ASSERT_EQ(notice.size(), 1u);
    // At least as wide as the text and shorter than two lines: the short notice stands on one
    // line.
    EXPECT_GE(notice[0].labelSize.width(), metrics.horizontalAdvance(oneLine));
    EXPECT_LT(notice[0].labelSize.height(), 2 * metrics.lineSpacing());

    // Sixty words, wider than half the screen on one line.
    const QString manyLines = QStringLiteral("Материал ").repeated(60).trimmed();
    const auto wrapped = AnswerModalBoxes([&] { ShowMessage(manyLines); });
    ASSERT_EQ(wrapped.size(), 1u);
    EXPECT_LE(wrapped[0].labelSize.width(), screen.width() / 2);
    // Wrapping breaks only between words, so the widest line falls short of half the screen by at
    // most one word.
    EXPECT_GE(wrapped[0].labelSize.width(),
              screen.width() / 2 - metrics.horizontalAdvance(QStringLiteral("Материал ")));
    EXPECT_GE(wrapped[0].labelSize.height(), 3 * metrics.lineSpacing());

    // Within a pixel of the centre, which leaves room for a half pixel rounded either way.
    for (const SeenBox& box : {notice[0], wrapped[0]}) {
        EXPECT_TRUE(box.textFits);
        EXPECT_LE(std::abs(box.frame.center().x() - screen.center().x()), 1) << box.frame.x();
        EXPECT_LE(std::abs(box.frame.center().y() - screen.center().y()), 1) << box.frame.y();
    }
}

// In the application as the program sets it up, Qt's own texts, such as the edit
// fields' context menu, are Russian like the rest of the program; the boxes' "OK"
// stays as it is.
TEST(ApplicationSetup, QtsOwnTextsAreRussianAndTheBoxesButtonsStayOk)
{
    QLineEdit edit(QStringLiteral("10"));
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    // Mnemonic ampersands and any shortcut after a tab are removed, so only the action's name is
    // compared.
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().remove(u'&').section(u'\t', 0, 0);
    const QStringList english{"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"};
    ASSERT_EQ(texts.size(), english.size());
    // Compared position by position with the English names in the menu's order, which the size
    // check above makes meaningful.
    for (qsizetype i = 0; i < texts.size(); ++i)
        EXPECT_NE(texts[i], english[i]);
    EXPECT_TRUE(texts.contains(QStringLiteral("Копировать"))) << texts.join(u',').toStdString();

    // The error box is opened directly here rather than through a failure, so both kinds are
    // checked for their button.
    const auto boxes = AnswerModalBoxes([] {
        ShowErrorBox(QStringLiteral("x"));
        ShowMessage(QStringLiteral("x"));
    });
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].buttons, QStringList{"OK"});
    EXPECT_EQ(boxes[1].buttons, QStringList{"OK"});
}

} // namespace

TEST(HandlerGuard, RunningOutOfMemoryIsReportedAndTheProgramGoesOn)
{
    // A std::bad_alloc, not a ProgramError, still reaches the box with a message of its own.
    const auto boxes = AnswerModalBoxes([] { Guarded([] { throw std::bad_alloc(); }); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Out of memory.");
}
