#include "key/AnswerKey.h"
#include "key/VariantKey.h"
#include "key/VariantSheet.h"
#include "model/ArithmeticMode.h"
#include "model/ProgramError.h"
#include "model/StrToInt.h"

#include <QGuiApplication>

#include <iostream>
#include <stdexcept>

namespace {

VariantLimits LimitsOf(const AnswerKeyOptions& options)
{
    VariantLimits limits;
    if (options.ballDiameterText)
        limits.ballDiameter = StrToInt(*options.ballDiameterText);
    if (options.loadText)
        limits.load = StrToInt(*options.loadText);
    return limits;
}

// The sheet needs fonts, not a screen: without a platform named by the user, Qt's
// offscreen one serves, so that the key runs where no display is. The toolkit is
// given no argument but the program's name, so that a seed such as "-platform" stays
// a seed.
void WriteSheet(char** argv, const AnswerKeyOptions& options, const std::vector<Variant>& variants)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int programNameOnly = argv[0] ? 1 : 0;
    QGuiApplication application(programNameOnly, argv);
    WriteVariantSheet(*options.pdfFile, variants, options.seed);
}

} // namespace

int main(int argc, char** argv)
{
    SetArithmeticMode();
    try {
        const AnswerKeyOptions options =
            ParseAnswerKeyArguments(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help) {
            WriteAnswerKeyUsage(std::cout);
            return 0;
        }
        if (!options.variants)
            return WriteAnswerKey(options, std::cout);
        const std::vector<Variant> variants =
            DrawVariants(*options.variants, options.seed, LimitsOf(options));
        if (options.pdfFile)
            WriteSheet(argv, options, variants);
        WriteVariantKey(variants, options.seed, options.format, std::cout);
        return 0;
    } catch (const std::invalid_argument& failure) {
        std::cerr << "brinell-key: " << failure.what() << '\n';
    } catch (const ProgramError& failure) {
        std::cerr << "brinell-key: " << ShownMessage(failure.what()) << '\n';
    } catch (const std::runtime_error& failure) {
        std::cerr << "brinell-key: " << failure.what() << '\n';
    }
    return 2;
}
