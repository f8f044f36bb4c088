#include "key/VariantWorkbook.h"

#include "key/KeyMessage.h"
#include "key/ReplacingFile.h"
#include "key/VariantKey.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <memory>
#include <string_view>

namespace {

const char* const VariantsSheet = "Варианты";
const char* const GradingSheet = "Оценки";

// A data field that reads back whole as a number is written as one, so that a
// spreadsheet in any locale computes with it.
std::optional<double> AsNumber(const std::string& field)
{
    double value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || error != std::errc() || end != field.data() + field.size())
        return std::nullopt;
    return value;
}

// The variants sheet's columns: the data rows' fields with who and what moved first.
std::vector<std::string> WorkbookFields(const VariantGroup& group)
{
    std::vector<std::string> fields = VariantDataFields(group);
    const std::array<std::string_view, 5> first = {"variant", "student", "material_name",
                                                   "treatment", "table_row"};
    std::ranges::stable_partition(
        fields, [&](const std::string& field) { return std::ranges::count(first, field) > 0; });
    return fields;
}

// "A", "B", … "Z", "AA": a column's name in a formula.
std::string ColumnName(std::size_t index)
{
    std::string name;
    for (std::size_t n = index + 1; n > 0; n = (n - 1) / 26)
        name.insert(name.begin(), static_cast<char>('A' + (n - 1) % 26));
    return name;
}

class Workbook {
public:
    explicit Workbook(const std::string& fileName) : m_book(workbook_new(fileName.c_str())) {}
    ~Workbook()
    {
        // A workbook not closed is freed without being written.
        if (m_book)
            lxw_workbook_free(m_book);
    }

    lxw_workbook* get() const { return m_book; }

    lxw_error close()
    {
        const lxw_error error = workbook_close(m_book);
        m_book = nullptr;
        return error;
    }

private:
    lxw_workbook* m_book;
};

void WriteVariants(lxw_workbook* book, const VariantGroup& group,
                   const std::vector<KeyColumn<Variant>>& columns)
{
    lxw_worksheet* sheet = workbook_add_worksheet(book, VariantsSheet);
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    const std::vector<std::string> headings = ColumnHeadings(columns, KeyOutput::Sheet);
    for (std::size_t c = 0; c < headings.size(); ++c)
        worksheet_write_string(sheet, 0, c, headings[c].c_str(), bold);
    lxw_row_t row = 1;
    for (const Variant& variant : group.variants) {
        const std::vector<std::string> cells = RowCells(columns, variant, KeyOutput::Data);
        for (std::size_t c = 0; c < cells.size(); ++c) {
            if (const std::optional<double> number = AsNumber(cells[c]))
                worksheet_write_number(sheet, row, c, *number, nullptr);
            else
                worksheet_write_string(sheet, row, c, cells[c].c_str(), nullptr);
        }
        ++row;
    }
    worksheet_set_column(sheet, 0, headings.size() - 1, 13, nullptr);
    worksheet_freeze_panes(sheet, 1, 0);
    // The secret that draws these variants again, below the table.
    worksheet_write_string(sheet, row + 1, 0, "группа", bold);
    worksheet_write_string(sheet, row + 1, 1, group.label.c_str(), nullptr);
    worksheet_write_string(sheet, row + 2, 0, "секрет (--seed)", bold);
    worksheet_write_string(sheet, row + 2, 1, group.seed.c_str(), nullptr);
}

// The mark of the HB typed in column D of this row, from the bands of the same row on
// the variants sheet: the two columns named first hold «отлично», the other two «зачтено».
std::string MarkFormula(lxw_row_t row, const std::array<std::string, 4>& bandColumns)
{
    const std::string r = std::to_string(row + 1);
    const std::string typed = "D" + r;
    const auto within = [&](const std::string& min, const std::string& max) {
        const std::string sheet = std::string("'") + VariantsSheet + "'!";
        return "AND(" + typed + ">=" + sheet + min + r + "," + typed + "<=" + sheet + max + r + ")";
    };
    return "=IF(" + typed + "=\"\",\"\",IF(" + within(bandColumns[0], bandColumns[1]) +
           ",\"отлично\",IF(" + within(bandColumns[2], bandColumns[3]) +
           ",\"зачтено\",\"не зачтено\")))";
}

void WriteGrading(lxw_workbook* book, const VariantGroup& group,
                  const std::vector<std::string>& fields)
{
    std::array<std::string, 4> bandColumns;
    const std::array<const char*, 4> bandFields = {"HB_excellent_min", "HB_excellent_max", "HB_min",
                                                   "HB_max"};
    for (std::size_t i = 0; i < bandFields.size(); ++i)
        bandColumns[i] = ColumnName(std::ranges::find(fields, bandFields[i]) - fields.begin());

    lxw_worksheet* sheet = workbook_add_worksheet(book, GradingSheet);
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    const char* const headings[] = {"вариант", "студент", "материал", "HB студента", "оценка"};
    for (lxw_col_t c = 0; c < 5; ++c)
        worksheet_write_string(sheet, 0, c, headings[c], bold);
    lxw_row_t row = 1;
    for (const Variant& variant : group.variants) {
        worksheet_write_number(sheet, row, 0, variant.number, nullptr);
        worksheet_write_string(sheet, row, 1, variant.student.c_str(), nullptr);
        worksheet_write_string(sheet, row, 2, MaterialDescription(variant.material).c_str(),
                               nullptr);
        worksheet_write_formula_str(sheet, row, 4, MarkFormula(row, bandColumns).c_str(), nullptr,
                                    "");
        ++row;
    }
    worksheet_set_column(sheet, 0, 0, 9, nullptr);
    worksheet_set_column(sheet, 1, 2, 30, nullptr);
    worksheet_set_column(sheet, 3, 4, 14, nullptr);
    worksheet_freeze_panes(sheet, 1, 0);
}

// libxlsxwriter writes numbers with printf, which follows LC_NUMERIC: under a Russian
// locale, which the sheet's toolkit sets from the user's, "3,87" would make the file
// unreadable. The C locale holds while the workbook is written.
class CNumericLocale {
public:
    CNumericLocale() : m_saved(std::setlocale(LC_NUMERIC, nullptr))
    {
        std::setlocale(LC_NUMERIC, "C");
    }
    ~CNumericLocale() { std::setlocale(LC_NUMERIC, m_saved.c_str()); }

private:
    std::string m_saved;
};

} // namespace

void WriteVariantWorkbook(const std::string& fileName, const VariantGroup& group)
{
    const CNumericLocale numbers;
    ReplacingFile file(fileName);
    Workbook book(file.temporaryPath());
    if (!book.get())
        file.fail(Message("the workbook cannot be made"));
    const std::vector<std::string> fields = WorkbookFields(group);
    WriteVariants(book.get(), group, PickColumns(VariantKeyColumns(), fields));
    WriteGrading(book.get(), group, fields);
    if (const lxw_error error = book.close(); error != LXW_NO_ERROR)
        file.fail(lxw_strerror(error));
    file.commit();
}
