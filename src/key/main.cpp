#include "key/AnswerKey.h"
#include "key/FileSizeSignal.h"
#include "key/KeyMessage.h"
#include "key/KeyTranslation.h"
#include "key/MoodleQuestions.h"
#include "key/ReplacingFile.h"
#include "key/SeededDraw.h"
#include "key/StudentList.h"
#include "key/VariantKey.h"
#include "key/VariantSheet.h"
#include "key/VariantWorkbook.h"
#include "model/ArithmeticMode.h"
#include "model/ProgramError.h"

#include <QGuiApplication>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <iostream>
#include <stdexcept>

namespace {

VariantLimits LimitsOf(const AnswerKeyOptions& options)
{
    VariantLimits limits;
    if (options.ballDiameterText)
        limits.ballDiameter = ReadWholeOption("--ball", *options.ballDiameterText);
    if (options.loadText)
        limits.load = ReadWholeOption("--load", *options.loadText);
    return limits;
}

VariantGroup DealVariants(const AnswerKeyOptions& options)
{
    VariantGroup group{options.group, options.seed ? *options.seed : RandomSeed(), {}};
    std::vector<std::string> students;
    if (options.studentsFile)
        students = ReadStudentList(*options.studentsFile);
    const int count = options.variants.value_or(static_cast<int>(students.size()));
    group.variants = DrawVariants(count, group.seed, LimitsOf(options));
    for (std::size_t i = 0; i < students.size(); ++i)
        group.variants[i].student = students[i];
    return group;
}

// The sheet needs fonts, not a screen: without a platform named by the user, Qt's
// offscreen one serves, so that the key runs where no display is. The toolkit is
// given no argument but the program's name, so that a group such as "-platform" stays
// a group.
void WriteSheet(char** argv, const std::string& fileName, const VariantGroup& group)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int programNameOnly = argv[0] ? 1 : 0;
    QGuiApplication application(programNameOnly, argv);
    WriteVariantSheet(fileName, group);
}

void WriteGroup(char** argv, const AnswerKeyOptions& options)
{
    const VariantGroup group = DealVariants(options);
    if (options.pdfFile)
        WriteSheet(argv, *options.pdfFile, group);
    if (options.workbookFile)
        WriteVariantWorkbook(*options.workbookFile, group);
    if (options.moodleFile)
        WriteWholeFile(*options.moodleFile, MoodleQuestions(group));
    WriteVariantKey(group, options.format, std::cout);
    if (!options.seed && options.format != KeyFormat::Table)
        std::cerr << "brinell-key: " << Message("the variants' secret (--seed): %1", {group.seed})
                  << '\n';
}

// A full disk or a closed pipe shows only when the buffered output is flushed.
void CheckStandardOutput()
{
    if (!std::cout.flush())
        throw std::runtime_error(
            Message("cannot write the standard output: %1", {std::strerror(errno)}));
}

} // namespace

int main(int argc, char** argv)
{
    SetArithmeticMode();
    ReportFileSizeLimitAsWriteError();
    // The system's reasons (strerror) in the user's language and characters too;
    // numbers are written without the locale's help.
    std::setlocale(LC_MESSAGES, "");
    std::setlocale(LC_CTYPE, "");
    InstallKeyTranslation();
    try {
        const AnswerKeyOptions options =
            ParseAnswerKeyArguments(std::vector<std::string>(argv + 1, argv + argc));
        int status = 0;
        if (options.help)
            WriteAnswerKeyUsage(std::cout);
        else if (!options.dealsVariants())
            status = WriteAnswerKey(options, std::cout);
        else
            WriteGroup(argv, options);
        CheckStandardOutput();
        return status;
    } catch (const std::invalid_argument& failure) {
        std::cerr << "brinell-key: " << failure.what() << '\n';
    } catch (const ProgramError& failure) {
        std::cerr << "brinell-key: " << ShownMessage(failure.message()) << '\n';
    } catch (const std::runtime_error& failure) {
        std::cerr << "brinell-key: " << failure.what() << '\n';
    }
    return 2;
}
