/*
 * Draws a group's sheet as a PDF with QPainter, laying everything out in millimetres and
 * converting to 300-dpi drawing units. The slips come first, three to a page with dashed cut lines
 * between them, and then the key table, which breaks onto further pages and repeats its heading on
 * each. SheetPages does the page numbering and draws the footers, so every page break goes through
 * it and not through the writer directly. The whole sheet is drawn twice into memory: first to
 * count the pages, then with that total in each footer, and only the second result reaches the
 * file.
 */
#include "key/VariantSheet.h"

#include "key/LoadRatio.h"
#include "key/ReplacingFile.h"
#include "key/VariantKey.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

constexpr int Resolution = 300; // dots per inch of the PDF's drawing units
constexpr double PageWidth = 210;
constexpr double PageHeight = 297;
constexpr double Margin = 10;
constexpr double FooterHeight = 8;
// The body ends above the footer band at 297 − 10 − 8 = 279 mm, which is the limit for key rows.
constexpr double BodyBottom = PageHeight - Margin - FooterHeight;
constexpr int SlipsPerPage = 3;
// Each slip gets a third of the body, (279 − 10) / 3 ≈ 89.67 mm, so slips start at 10, ≈ 99.67 and
// ≈ 189.33 mm.
constexpr double SlipHeight = (BodyBottom - Margin) / SlipsPerPage;
constexpr double KeyRowHeight = 8;
const QString FontFamily = QStringLiteral("DejaVu Sans");

// Drawing units from millimetres.
double Mm(double millimetres)
{
    // There are 25.4 mm to the inch, so 10 mm becomes 10 × 300 / 25.4 ≈ 118.1 units.
    return millimetres * Resolution / 25.4;
}

QRectF MmRect(double left, double top, double width, double height)
{
    return QRectF(Mm(left), Mm(top), Mm(width), Mm(height));
}

QFont SheetFont(double points, bool bold = false)
{
    QFont font(FontFamily);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// Text cut to the width with an ellipsis, so that it never runs into its neighbour.
QString Elided(const QPainter& painter, const QString& text, double widthMm)
{
    // The width is truncated to whole drawing units because elidedText takes an int; at 300 dpi
    // one unit is under 0.1 mm.
    return painter.fontMetrics().elidedText(text, Qt::ElideRight, static_cast<int>(Mm(widthMm)));
}

// Wrapped text in a box of the given width; returns the height it took, in mm.
double DrawParagraph(QPainter& painter, double left, double top, double width, const QString& text)
{
    QRectF used;
    // The 200 mm box height only bounds the layout. The height actually used comes back through
    // the rectangle Qt fills in and is converted to millimetres, so callers can stack paragraphs
    // by adding it to their y.
    painter.drawText(MmRect(left, top, width, 200), Qt::TextWordWrap | Qt::AlignLeft, text, &used);
    return used.height() * 25.4 / Resolution;
}

struct Column {
    QString heading;
    double width; // mm
};

// A row of cells with borders; text centred in each cell, wrapped, and cut with an
// ellipsis where even wrapped it would leave the cell.
void DrawTableRow(QPainter& painter, double left, double top, double height,
                  const std::vector<Column>& columns, const QStringList& cells)
{
    constexpr int Flags = Qt::AlignCenter | Qt::TextWordWrap;
    double x = left;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const QRectF cell = MmRect(x, top, columns[i].width, height);
        painter.drawRect(cell);
        // Each side gets 0.8 mm of padding to keep text off the borders, and the elided width
        // below subtracts the same 1.6 mm.
        const QRectF inside = cell.adjusted(Mm(0.8), 0, -Mm(0.8), 0);
        // QStringList::value gives an empty string past the end of the list, so a short or empty
        // list draws empty cells; the blank protocol row relies on this.
        QString text = cells.value(static_cast<qsizetype>(i));
        const QRectF needed = painter.boundingRect(inside, Flags, text);
        // The text is measured in the padded cell with the same flags it is drawn with. Only when
        // wrapped text would still overflow in height or width is it cut to one elided line.
        if (needed.height() > inside.height() || needed.width() > inside.width())
            text = Elided(painter, text, columns[i].width - 1.6);
        painter.drawText(inside, Flags, text);
        x += columns[i].width;
    }
}

QStringList Headings(const std::vector<Column>& columns)
{
    QStringList headings;
    for (const Column& column : columns)
        headings << column.heading;
    return headings;
}

QString TableLocation(const MaterialEntry& material)
{
    return QStringLiteral("строка %1 таблицы, столбец «%2»")
        .arg(material.tableRow)
        .arg(Text(std::string(HeatTreatmentName(material.treatment))));
}

// A title on the left and, after it, a note on the right cut to the room left.
void DrawTitleLine(QPainter& painter, double left, double top, double width, const QString& title,
                   const QString& note)
{
    painter.setFont(SheetFont(12, true));
    QRectF used;
    painter.drawText(MmRect(left, top, width, 7), Qt::AlignLeft | Qt::AlignVCenter, title, &used);
    painter.setFont(SheetFont(9));
    // The note gets the full width minus the drawn title's width in mm and a 5 mm gap. On a 180 mm
    // slip with a 100 mm title, that leaves 75 mm.
    const double room = width - used.width() * 25.4 / Resolution - 5;
    painter.drawText(MmRect(left, top, width, 7), Qt::AlignRight | Qt::AlignVCenter,
                     Elided(painter, note, room));
}

QString Steps(const Variant& variant)
{
    const MaterialEntry& material = variant.material;
    return QStringLiteral(
               "1. Щёлкните кружок «V» в строке %1 таблицы («%2»), в столбце «%3»; введите D и P и "
               "нажмите «Начать нагружение».\n"
               "2. В окне «Испытание» нажмите «ПУСК», дождитесь конца нагружения (15 с), затем "
               "нажмите кнопку с лупой и кнопку с сеткой.\n"
               "3. Центр отпечатка лежит на линии сетки, поэтому оба края режут клетку: сосчитайте "
               "клетки от центральной линии до края с долей крайней клетки (до 0,1 клетки) и "
               "удвойте — по горизонтали (d₁) и по вертикали (d₂). d = 0,25 мм × число клеток.\n"
               "4. Вычислите HB = 2P / (π·D·(D − √(D² − d²))), заполните протокол и сделайте "
               "вывод.")
        .arg(material.tableRow)
        .arg(Text(std::string(MaterialName(material))))
        .arg(Text(std::string(HeatTreatmentName(material.treatment))));
}

// Draws one 5.5 mm line and moves the caller's y down by that much, so successive calls stack.
void DrawLine(QPainter& painter, double left, double& y, double width, const QString& text)
{
    painter.drawText(MmRect(left, y, width, 5.5), Qt::AlignLeft | Qt::AlignVCenter,
                     Elided(painter, text, width));
    y += 5.5;
}

void DrawSlip(QPainter& painter, double top, const Variant& variant, const QString& group)
{
    // Slips sit 5 mm inside the page margin: left at 15 mm, width 210 − 30 = 180 mm. The protocol
    // column widths below add up to exactly this width.
    const double left = Margin + 5;
    const double width = PageWidth - 2 * left;
    double y = top + 3;

    DrawTitleLine(painter, left, y, width,
                  QStringLiteral("Твёрдость по Бринеллю · вариант %1").arg(variant.number),
                  group.isEmpty() ? QString() : QStringLiteral("группа %1").arg(group));
    y += 7.5;

    painter.setFont(SheetFont(10));
    const QString student = variant.student.empty()
                                ? QStringLiteral("________________________________")
                                : Text(variant.student);
    // The name line is 45 mm narrower so that it cannot reach the date, which is drawn
    // right-aligned on the same line. DrawLine has already advanced y, hence y − 5.5.
    DrawLine(painter, left, y, width - 45, QStringLiteral("Студент: %1").arg(student));
    painter.drawText(MmRect(left, y - 5.5, width, 5.5), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("Дата: ____________"));
    const MaterialEntry& material = variant.material;
    DrawLine(painter, left, y, width,
             QStringLiteral("Материал: %1 (%2)")
                 .arg(Text(MaterialDescription(material)), TableLocation(material)));
    QString test = QStringLiteral("Диаметр шарика D = %1 мм, нагрузка P = %2 кгс")
                       .arg(variant.ballDiameter)
                       .arg(variant.load);
    if (NeedsHardAlloyBall(material))
        test += QStringLiteral("; шарик из твёрдого сплава (HBW)");
    DrawLine(painter, left, y, width, test);
    y += 1;

    painter.setFont(SheetFont(7.5));
    // The steps paragraph wraps, and its height changes with the material's name, so the protocol
    // table is placed below whatever height it took.
    y += DrawParagraph(painter, left, y, width, Steps(variant)) + 1.5;

    const std::vector<Column> protocol = {{QStringLiteral("материал, термообработка"), 31},
                                          {QStringLiteral("D, мм"), 13},
                                          {QStringLiteral("P, кгс"), 15},
                                          {QStringLiteral("K = P/D²"), 15},
                                          {QStringLiteral("выдержка, с"), 19},
                                          {QStringLiteral("d₁, мм"), 15},
                                          {QStringLiteral("d₂, мм"), 15},
                                          {QStringLiteral("d = (d₁ + d₂)/2, мм"), 21},
                                          {QStringLiteral("d/D (0,24 … 0,6)"), 19},
                                          {QStringLiteral("HB"), 17}};
    DrawTableRow(painter, left, y, 8, protocol, Headings(protocol));
    // An empty row with the same columns, for the student to fill in by hand.
    DrawTableRow(painter, left, y + 8, 8, protocol, {});
    y += 16 + 1.5;

    painter.setFont(SheetFont(9));
    DrawLine(painter, left, y, width,
             QStringLiteral("Твёрдость с обозначением (например, 229 HB 10/3000): "
                            "______________________"));
    DrawLine(painter, left, y, width,
             QStringLiteral("Вывод: ______________________________________________________"
                            "____________________"));
}

void DrawCutLine(QPainter& painter, double y)
{
    painter.save();
    painter.setPen(QPen(Qt::gray, Mm(0.2), Qt::DashLine));
    painter.drawLine(QPointF(Mm(Margin), Mm(y)), QPointF(Mm(PageWidth - Margin), Mm(y)));
    painter.restore();
}

// The printed key's columns, picked from the key's own table, with their widths in mm.
std::vector<std::pair<std::string, double>> KeyFields(bool withStudents)
{
    // In both lists the widths add up to 190 mm, the page width less both margins, which is the
    // key table's full width. The list with students narrows other columns to make room for the
    // student column.
    if (withStudents)
        return {{"variant", 13},   {"student", 23},
                {"table_row", 11}, {"material_name", 22},
                {"treatment", 24}, {"D", 8},
                {"P", 11},         {"d", 13},
                {"squares", 11},   {"designation", 22},
                {"excellent", 16}, {"pass", 16}};
    return {{"variant", 13},   {"table_row", 12}, {"material_name", 26},
            {"treatment", 24}, {"D", 9},          {"P", 12},
            {"d", 15},         {"squares", 13},   {"designation", 24},
            {"excellent", 21}, {"pass", 21}};
}

class KeyTable {
public:
    // Heading i is paired with width i, so this relies on PickColumns returning the named columns
    // in the order and number given.
    explicit KeyTable(const VariantGroup& group)
    {
        std::vector<std::string> names;
        for (const auto& [field, width] : KeyFields(HasStudents(group))) {
            names.push_back(field);
            m_widths.push_back(width);
        }
        m_columns = PickColumns(VariantKeyColumns(), names);
        const std::vector<std::string> headings = ColumnHeadings(m_columns, KeyOutput::Sheet);
        for (std::size_t i = 0; i < headings.size(); ++i)
            m_layout.push_back({Text(headings[i]), m_widths[i]});
    }

    const std::vector<Column>& layout() const { return m_layout; }

    // Cells come from the same columns in the sheet output, so they line up with the headings and
    // widths of layout().
    QStringList cells(const Variant& variant) const
    {
        QStringList cells;
        for (const std::string& cell : RowCells(m_columns, variant, KeyOutput::Sheet))
            cells << Text(cell);
        return cells;
    }

private:
    std::vector<KeyColumn<Variant>> m_columns;
    std::vector<double> m_widths;
    std::vector<Column> m_layout;
};

class SheetPages {
public:
    // A total of 0 means the page count is not yet known, and footers then show only the page
    // number.
    SheetPages(QPdfWriter& writer, QPainter& painter, const QString& group, int total)
        : m_writer(writer), m_painter(painter), m_group(group), m_total(total)
    {
    }

    // Counts the pages closed by finish, which equals the pages drawn once the last finish has
    // run.
    int count() const { return m_page; }

    // Closes the page drawn so far with its footer and starts the next.
    void next()
    {
        finish();
        m_writer.newPage();
    }

    // Must also run for the last page, or that page gets no footer and is not counted. The footer
    // sits at 282–287 mm, between the body's bottom and the margin. save and restore keep the
    // caller's font and pen.
    void finish()
    {
        ++m_page;
        m_painter.save();
        m_painter.setFont(SheetFont(7.5));
        m_painter.setPen(Qt::darkGray);
        const double width = PageWidth - 2 * Margin;
        const double top = PageHeight - Margin - 5;
        const QString page = m_total > 0 ? QStringLiteral("стр. %1 из %2").arg(m_page).arg(m_total)
                                         : QStringLiteral("стр. %1").arg(m_page);
        m_painter.drawText(MmRect(Margin, top, width, 5), Qt::AlignRight | Qt::AlignVCenter, page);
        QString left = QStringLiteral("brinell-key %1").arg(QStringLiteral(BRINELL_VERSION));
        if (!m_group.isEmpty())
            left += QStringLiteral(" · группа %1").arg(m_group);
        m_painter.drawText(MmRect(Margin, top, width, 5), Qt::AlignLeft | Qt::AlignVCenter,
                           Elided(m_painter, left, width - 30));
        m_painter.restore();
    }

private:
    QPdfWriter& m_writer;
    QPainter& m_painter;
    QString m_group;
    int m_total;
    int m_page = 0;
};

// Returns the top of the first row under the heading.
double DrawKeyHeading(QPainter& painter, const VariantGroup& group, const KeyTable& table)
{
    const double width = PageWidth - 2 * Margin;
    // Starts from the top margin of the current page. It runs again after every page break, so
    // each key page repeats the title, the note with the seed and the column headings, and it
    // leaves the 7-point row font set.
    double y = Margin;
    painter.setFont(SheetFont(13, true));
    QString title = QStringLiteral("Ключ к вариантам");
    if (!group.label.empty())
        title += QStringLiteral(" · группа %1").arg(Text(group.label));
    y += DrawParagraph(painter, Margin, y, width, title) + 1.5;
    painter.setFont(SheetFont(8.5));
    y += DrawParagraph(
        painter, Margin, y, width,
        QStringLiteral(
            "Для преподавателя, студентам не раздавать. Секрет, по которому варианты "
            "получаются снова (--seed): %1\n"
            "Клеток — диаметр увеличенного отпечатка в клетках сетки (клетка — 10 пикселей, "
            "0,25 мм d), счёт с десятыми долями. Обозначение — HB, которое получит студент "
            "при верном счёте. Отлично — HB при счёте на полклетки больше или меньше, "
            "зачтено — на клетку.")
            .arg(Text(group.seed)));
    y += 3;
    painter.setFont(SheetFont(6.5, true));
    DrawTableRow(painter, Margin, y, 9, table.layout(), Headings(table.layout()));
    painter.setFont(SheetFont(7));
    // The first row starts just below the 9 mm heading row.
    return y + 9;
}

void DrawKey(SheetPages& pages, QPainter& painter, const VariantGroup& group)
{
    const KeyTable table(group);
    double y = DrawKeyHeading(painter, group, table);
    for (const Variant& variant : group.variants) {
        // A row that would cross the body's bottom at 279 mm goes to a new page, where the heading
        // is drawn again.
        if (y + KeyRowHeight > BodyBottom) {
            pages.next();
            y = DrawKeyHeading(painter, group, table);
        }
        DrawTableRow(painter, Margin, y, KeyRowHeight, table.layout(), table.cells(variant));
        y += KeyRowHeight;
    }
}

// Draws the whole sheet and returns its number of pages; the footers say "of total"
// when the total is known.
int DrawSheet(QIODevice& device, const VariantGroup& group, int total)
{
    const QString groupName = Text(group.label);
    QPdfWriter writer(&device);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(Resolution);
    writer.setTitle(
        groupName.isEmpty()
            ? QStringLiteral("Твёрдость по Бринеллю: варианты")
            : QStringLiteral("Твёрдость по Бринеллю: варианты группы %1").arg(groupName));
    writer.setCreator(QStringLiteral("brinell-key"));

    QPainter painter(&writer);
    painter.setPen(QPen(Qt::black, Mm(0.25)));
    SheetPages pages(writer, painter, groupName, total);
    for (std::size_t i = 0; i < group.variants.size(); ++i) {
        // place 0, 1 or 2 is the slip's position on its page. For i = 4, place is 1 and top = 10 +
        // 89.67 ≈ 99.67 mm, on the second page.
        const int place = static_cast<int>(i % SlipsPerPage);
        if (i > 0 && place == 0)
            pages.next();
        const double top = Margin + place * SlipHeight;
        DrawSlip(painter, top, group.variants[i], groupName);
        // Cut lines go only above the second and third slips, on the boundary with the slip above.
        if (place > 0)
            DrawCutLine(painter, top);
    }
    // Closes the last slip page, so the key always starts on a page of its own, even when that
    // page has room left.
    pages.next();
    DrawKey(pages, painter, group);
    // Closes the key's last page with its footer.
    pages.finish();
    // Ending the painter completes the PDF output into the device before the page count is
    // returned.
    painter.end();
    return pages.count();
}

} // namespace

void WriteVariantSheet(const std::string& fileName, const VariantGroup& group)
{
    // Drawn once to count the pages, then again with "page N of M" on each.
    QBuffer firstDraft;
    // Only the page count of this first draft is used, and its bytes are discarded. The second
    // draw lays out the same pages, since only the footer text changes.
    firstDraft.open(QIODevice::WriteOnly);
    const int total = DrawSheet(firstDraft, group, 0);
    QBuffer sheet;
    sheet.open(QIODevice::WriteOnly);
    DrawSheet(sheet, group, total);
    // The buffer's whole content goes to WriteWholeFile in one piece.
    WriteWholeFile(fileName, std::string_view(sheet.data().constData(),
                                              static_cast<std::size_t>(sheet.data().size())));
}
