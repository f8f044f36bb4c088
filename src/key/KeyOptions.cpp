/*
 * Turns the key's arguments into AnswerKeyOptions and writes its usage text. One pass reads each
 * option and the value after it. D and P stay as text for the key to read later, while the
 * material number, the variant count and the file names are checked at once. Only after the whole
 * list has been read are the combinations checked, so the order of options never matters. Every
 * refusal is a std::invalid_argument carrying a message that can be translated.
 */
#include "key/KeyOptions.h"

#include "key/KeyMessage.h"
#include "key/Variants.h"
#include "model/MaterialCatalogue.h"
#include "model/ProgramError.h"
#include "model/StrToInt.h"

#include <ostream>
#include <stdexcept>

namespace {

// A non-integer and an integer with no catalogue entry get the same message; StrToInt's own error
// is swallowed.
int ParseMaterialNumber(const std::string& text)
{
    try {
        const int number = StrToInt(text);
        if (FindMaterial(number))
            return number;
    } catch (const ProgramError&) {
    }
    throw std::invalid_argument(
        Message("--material: a catalogue number from 1 to 26 is needed, not '%1'", {text}));
}

// Only the conversion is checked here; whether the count is in range is left to CheckVariantCount.
int ParseVariantCount(const std::string& text)
{
    int count = 0;
    try {
        count = StrToInt(text);
    } catch (const ProgramError&) {
        throw std::invalid_argument(VariantCountMessage(text));
    }
    CheckVariantCount(count);
    return count;
}

// A file option given an empty value is refused here, before any file is opened.
const std::string& NonEmpty(const std::string& option, const std::string& value)
{
    if (value.empty())
        throw std::invalid_argument(Message("%1: a file name is needed", {option}));
    return value;
}

// formats counts every --tsv and --csv, so even "--tsv --tsv" is refused as two formats.
void CheckCombination(const AnswerKeyOptions& options, int formats)
{
    if (formats > 1)
        throw std::invalid_argument(Message("--tsv and --csv cannot be given together"));
    if (options.variants && options.studentsFile)
        throw std::invalid_argument(Message("--variants and --students cannot be given together: "
                                            "the list gives one variant for each name"));
    // When variants are dealt, only --material is refused; the group, seed and file options are
    // allowed.
    if (options.dealsVariants()) {
        if (options.material)
            throw std::invalid_argument(
                Message("--material does not go with --variants or --students"));
        return;
    }
    // Names the first option that needs variants, in this order of checks: for example "--pdf
    // a.pdf --seed x" without --variants reports --seed.
    const char* needsGroup = options.seed             ? "--seed"
                             : !options.group.empty() ? "--group"
                             : options.pdfFile        ? "--pdf"
                             : options.workbookFile   ? "--xlsx"
                             : options.moodleFile     ? "--moodle"
                                                      : nullptr;
    if (needsGroup)
        throw std::invalid_argument(
            Message("%1 goes with --variants N or --students FILE", {needsGroup}));
}

} // namespace

AnswerKeyOptions ParseAnswerKeyArguments(const std::vector<std::string>& arguments)
{
    AnswerKeyOptions options;
    int formats = 0;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Takes the next argument as the value and moves past it, so "--ball --load" sets D to the
        // text "--load". At the end of the list it throws, naming the option.
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size())
                throw std::invalid_argument(Message("%1: a value is needed", {argument}));
            return arguments[++i];
        };
        // A repeated option overwrites its earlier value; only the format options are counted.
        if (argument == "--ball")
            options.ballDiameterText = value();
        else if (argument == "--load")
            options.loadText = value();
        else if (argument == "--material")
            options.material = ParseMaterialNumber(value());
        else if (argument == "--variants")
            options.variants = ParseVariantCount(value());
        else if (argument == "--students")
            options.studentsFile = NonEmpty(argument, value());
        else if (argument == "--seed")
            options.seed = value();
        else if (argument == "--group")
            options.group = value();
        else if (argument == "--pdf")
            options.pdfFile = NonEmpty(argument, value());
        else if (argument == "--xlsx")
            options.workbookFile = NonEmpty(argument, value());
        else if (argument == "--moodle")
            options.moodleFile = NonEmpty(argument, value());
        else if (argument == "--tsv" || argument == "--csv") {
            options.format = argument == "--tsv" ? KeyFormat::Tsv : KeyFormat::Csv;
            formats += 1;
        } else if (argument == "--help" || argument == "-h")
            options.help = true;
        else
            throw std::invalid_argument(Message("%1: no such option; see --help", {argument}));
    }
    // Checked after the loop, so a combination is refused whichever order the options come in.
    CheckCombination(options, formats);
    return options;
}

void WriteAnswerKeyUsage(std::ostream& out)
{
    // The whole usage text is one message, so a translation replaces it in full; it has no
    // placeholders to fill.
    out << Message(
        "Usage: brinell-key [--ball D] [--load P] [--material N] [--tsv | --csv]\n"
        "       brinell-key (--variants N | --students FILE) [--group TEXT] [--seed TEXT]\n"
        "                   [--ball D] [--load P] [--tsv | --csv]\n"
        "                   [--pdf FILE] [--xlsx FILE] [--moodle FILE]\n"
        "\n"
        "Prints, for every material of the simulator's table (or for entry N), the\n"
        "Brinell hardness and the indentation the simulator draws for a ball of D mm\n"
        "under a load of P kgf (defaults 10 and 3000, read as the simulator reads them):\n"
        "d in mm, the radius R = Round(10 d) in pixels of the growing indentation, the\n"
        "radius Round(20 d) of the magnified one and its diameter in pixels and in\n"
        "squares of the measuring grid (10 pixels, 0.25 mm of d), the d and the hardness\n"
        "that count gives, the hardness for a count half a square (excellent) and one\n"
        "square (pass) off either way, and d/D, marked when it lies outside 0.24 ... 0.6,\n"
        "where the test is not valid.\n"
        "\n"
        "  --variants N     N individual variants (1 to 1000) with their key: material,\n"
        "                   D and P = K D² with the standard ratio K of the material's\n"
        "                   class; --ball and --load, if given, fix D or P for all\n"
        "  --students FILE  one variant for each name of a UTF-8 list, one name a line\n"
        "  --group TEXT     the group's name, printed on the slips and the key\n"
        "  --seed TEXT      the secret the variants are drawn from: the same text gives\n"
        "                   the same variants; without it a random one is drawn and\n"
        "                   printed on the key (never on a slip)\n"
        "  --pdf FILE       an A4 sheet: a slip for each student, then the key\n"
        "  --xlsx FILE      a workbook: the variants with their key, and a sheet to\n"
        "                   grade the students' answers\n"
        "  --moodle FILE    a Moodle XML question bank, one question per variant\n"
        "  --tsv            tab-separated rows under a header line, d to full precision\n"
        "  --csv            the same as comma-separated values, for a spreadsheet\n"
        "\n"
        "Exit status: 0; 1 when a row's calculation fails (the row shows the\n"
        "simulator's message); 2 for bad arguments or a file that cannot be read or\n"
        "written.\n");
}
