#include "key/VariantSheet.h"
#include "key/GridReading.h"
#include "key/KeyText.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

QString ProgramOutput(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished()) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

class VariantSheetTest : public testing::Test {
protected:
    QString sheetText(const std::vector<Variant>& variants, const std::string& group)
    {
        const QString file = m_folder.filePath("sheet.pdf");
        WriteVariantSheet(file.toStdString(), variants, group);
        return ProgramOutput("pdftotext", {"-layout", file, "-"});
    }

    QTemporaryDir m_folder;
};

TEST_F(VariantSheetTest, EachSlipNamesItsVariantAndTheKeyFollowsOnItsOwnPage)
{
    const std::vector<Variant> variants = DrawVariants(4, "ИС-21", {});
    const QString text = sheetText(variants, "ИС-21");
    const QStringList pages = text.split('\f', Qt::SkipEmptyParts);
    // Three slips to a page, then the key.
    ASSERT_EQ(pages.size(), 3) << text.toStdString();
    for (const Variant& v : variants) {
        const QString& page = pages[(v.number - 1) / 3];
        const QString slip = page.mid(page.indexOf(QString("вариант %1").arg(v.number)));
        SCOPED_TRACE(v.number);
        EXPECT_FALSE(slip.isEmpty()) << page.toStdString();
        EXPECT_TRUE(
            slip.contains(QString("Материал: № %1 — %2")
                              .arg(v.material.number)
                              .arg(QString::fromStdString(MaterialDescription(v.material)))))
            << slip.toStdString();
        EXPECT_TRUE(slip.contains(QString("Диаметр шарика D = %1 мм, нагрузка P = %2 кгс")
                                      .arg(v.ballDiameter)
                                      .arg(v.load)));
        for (const char* heading :
             {"материал", "D, мм", "P, кгс", "P/D²", "число клеток", "d, мм", "HB"})
            EXPECT_TRUE(slip.contains(QString::fromUtf8(heading))) << heading;
        EXPECT_FALSE(slip.contains("засчитать")) << "a slip must not carry the key";
    }
    const QString& key = pages.back();
    EXPECT_TRUE(key.contains("Ключ к вариантам · группа ИС-21"));
    for (const Variant& v : variants) {
        const GridReading reading = ReadGrid(v.load, v.ballDiameter, v.indentDiameter);
        EXPECT_TRUE(key.contains(QString::fromStdString(AcceptedHardnessText(reading))))
            << v.number;
    }
}

TEST_F(VariantSheetTest, FontsAreEmbedded)
{
    const QString file = m_folder.filePath("sheet.pdf");
    WriteVariantSheet(file.toStdString(), DrawVariants(1, "a", {}), "a");
    const QStringList fonts =
        ProgramOutput("pdffonts", {file}).split('\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString& font : fonts)
        EXPECT_EQ(font.split(' ', Qt::SkipEmptyParts).value(4), "yes") << font.toStdString();
}

TEST_F(VariantSheetTest, AnUnwritableFileIsReported)
{
    const std::string file = m_folder.filePath("no such folder/sheet.pdf").toStdString();
    EXPECT_THROW(WriteVariantSheet(file, DrawVariants(1, "a", {}), "a"), std::runtime_error);
}

} // namespace
