/*
 * Writes variant sheets to PDF in a temporary folder, extracts their text with an external tool
 * and checks what each page shows. Each slip carries its student, material, ball, load and
 * protocol headings, but no seed and no grade bands. The last pages hold the key, and every page
 * carries a footer with version, group and page count. Fonts must be embedded, and a failed write
 * must throw and leave no file behind.
 */
#include "key/VariantSheet.h"
#include "key/GridReading.h"
#include "key/KeyText.h"
#include "key/LoadRatio.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Runs the program and returns its standard output decoded as UTF-8. A failed finish or a nonzero
// exit is recorded as a test failure, but whatever output there was is still returned.
QString ProgramOutput(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished()) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

VariantGroup Group(int count, const std::string& label, const std::string& seed)
{
    return {label, seed, DrawVariants(count, seed, {})};
}

class VariantSheetTest : public testing::Test {
protected:
    QStringList sheetPages(const VariantGroup& group)
    {
        const QString file = m_folder.filePath("sheet.pdf");
        WriteVariantSheet(file.toStdString(), group);
        // Pages are split on the form feed the extractor writes after each page, and
        // SkipEmptyParts drops the empty piece after the last one. -layout keeps each printed
        // line's text in reading order.
        return ProgramOutput("pdftotext", {"-layout", file, "-"}).split('\f', Qt::SkipEmptyParts);
    }

    // The temporary folder and everything in it is removed when the fixture is destroyed.
    QTemporaryDir m_folder;
};

TEST_F(VariantSheetTest, SlipsCarryNameMaterialAndProtocolButNeitherKeyNorSecret)
{
    VariantGroup group = Group(4, "ИС-21", "K7P2XQ9M3D");
    group.variants[0].student = "Иванова Анна";
    const QStringList pages = sheetPages(group);
    // Three slips to a page, then the key.
    ASSERT_EQ(pages.size(), 3);
    for (const Variant& v : group.variants) {
        // Numbers start at 1, so variants 1 to 3 fall on page 0 and variant 4 on page 1.
        const QString& page = pages[(v.number - 1) / 3];
        // The slip is taken from its own heading to the end of the page, so it may include later
        // slips on that page; the checks for absent text below cover those too.
        const QString slip = page.mid(page.indexOf(QString("вариант %1").arg(v.number)));
        SCOPED_TRACE(v.number);
        EXPECT_FALSE(slip.isEmpty()) << page.toStdString();
        // The material as the table picture shows it: its row and column.
        EXPECT_TRUE(slip.contains(
            QString("Материал: %1 (строка %2 таблицы, столбец «%3»)")
                .arg(QString::fromStdString(MaterialDescription(v.material)))
                .arg(v.material.tableRow)
                .arg(QString::fromStdString(std::string(HeatTreatmentName(v.material.treatment))))))
            << slip.toStdString();
        EXPECT_TRUE(slip.contains(QString("Диаметр шарика D = %1 мм, нагрузка P = %2 кгс")
                                      .arg(v.ballDiameter)
                                      .arg(v.load)));
        for (const char* heading : {"K = P/D²", "выдержка", "d₁, мм", "d₂, мм", "(0,24 …",
                                    "HB 10/3000", "Вывод:", "до 0,1 клетки", "удвойте"})
            EXPECT_TRUE(slip.contains(QString::fromUtf8(heading))) << heading;
        // The seed and both grade words may appear only on the key page, never on a slip.
        for (const char* secret : {"K7P2XQ9M3D", "зачтено", "отлично"})
            EXPECT_FALSE(slip.contains(QString::fromUtf8(secret))) << secret;
    }
    EXPECT_TRUE(pages[0].contains("Студент: Иванова Анна"));
    const QString& key = pages.back();
    EXPECT_TRUE(key.contains("Ключ к вариантам · группа ИС-21"));
    EXPECT_TRUE(key.contains("K7P2XQ9M3D"));
    EXPECT_TRUE(key.contains("Иванова Анна"));
    for (const Variant& v : group.variants) {
        // Key entries are compared with values recomputed from each variant's load, ball and
        // indent, so the key must agree with ReadGrid and HardnessDesignation.
        const GridReading reading = ReadGrid(v.load, v.ballDiameter, v.indentDiameter);
        EXPECT_TRUE(key.contains(QString::fromStdString(AcceptedHardnessText(reading))))
            << v.number;
        EXPECT_TRUE(key.contains(QString::fromStdString(ExcellentHardnessText(reading))))
            << v.number;
        EXPECT_TRUE(key.contains(QString::fromStdString(
            HardnessDesignation(*reading.hardness, v.material, v.ballDiameter, v.load))));
    }
}

TEST_F(VariantSheetTest, EveryPageNamesVersionGroupAndPageOfAll)
{
    // 40 slips take 14 pages; their key runs over more than one.
    const QStringList pages = sheetPages(Group(40, "МТ-31", "a"));
    // 40 slips at three a page fill 14 pages, so more than 15 pages means the key itself spans at
    // least two.
    ASSERT_GT(pages.size(), 15);
    for (int i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i + 1);
        // The footer check runs on every page, key pages included, and the total must match the
        // real page count.
        EXPECT_TRUE(pages[i].contains(QString("стр. %1 из %2").arg(i + 1).arg(pages.size())));
        EXPECT_TRUE(
            pages[i].contains(QString("brinell-key %1 · группа МТ-31").arg(BRINELL_VERSION)));
    }
}

TEST_F(VariantSheetTest, ALongGroupNameIsCutOnTheSlipAndWrappedInTheKey)
{
    const std::string name = "Группа повышения квалификации преподавателей кафедры "
                             "материаловедения, поток 2";
    const QStringList pages = sheetPages(Group(1, name, "a"));
    ASSERT_EQ(pages.size(), 2);
    // On the slip, the long group name is cut short with an ellipsis, while the variant title
    // stays whole.
    EXPECT_TRUE(pages[0].contains("…")) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains("Твёрдость по Бринеллю · вариант 1"));
    // Wrapped, the whole name is there, a line at a time.
    QString key = pages[1].simplified();
    EXPECT_TRUE(
        key.contains(QString::fromStdString("Ключ к вариантам · группа " + name).simplified()))
        << pages[1].toStdString();
}

TEST_F(VariantSheetTest, HardenedSteelNeedsAHardAlloyBall)
{
    // A group of 26 draws each material once, so the hardened steel is among them; it is then
    // renumbered 1 and put on a sheet alone.
    VariantGroup group = Group(26, "", "a");
    const auto hardened =
        std::find_if(group.variants.begin(), group.variants.end(),
                     [](const Variant& v) { return NeedsHardAlloyBall(v.material); });
    ASSERT_NE(hardened, group.variants.end());
    group.variants = {*hardened};
    group.variants[0].number = 1;
    const QStringList pages = sheetPages(group);
    EXPECT_TRUE(pages[0].contains("шарик из твёрдого сплава (HBW)")) << pages[0].toStdString();
    EXPECT_TRUE(pages[1].contains("HBW 10/3000")) << pages[1].toStdString();
}

TEST_F(VariantSheetTest, FontsAreEmbedded)
{
    const QString file = m_folder.filePath("sheet.pdf");
    WriteVariantSheet(file.toStdString(), Group(1, "a", "a"));
    // mid(2) drops the two header lines of the font listing; the field at index 4 of every
    // remaining line is taken as the embedded flag and must read yes.
    const QStringList fonts =
        ProgramOutput("pdffonts", {file}).split('\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString& font : fonts)
        EXPECT_EQ(font.split(' ', Qt::SkipEmptyParts).value(4), "yes") << font.toStdString();
}

TEST_F(VariantSheetTest, AnUnwritableFileIsReportedAndNoneIsLeft)
{
    // A path inside a missing folder fails on open. The full device accepts the open but fails the
    // write, and that error must carry the path and the system's message.
    const std::string file = m_folder.filePath("no such folder/sheet.pdf").toStdString();
    EXPECT_THROW(WriteVariantSheet(file, Group(1, "a", "a")), std::runtime_error);
    try {
        WriteVariantSheet("/dev/full", Group(1, "a", "a"));
        ADD_FAILURE() << "a full device took the sheet";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "cannot write '/dev/full': No space left on device");
    }
    // Neither failure may leave any file in the folder, hidden ones included.
    EXPECT_TRUE(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

} // namespace
