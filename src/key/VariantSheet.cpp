#include "key/VariantSheet.h"

#include "key/GridReading.h"
#include "key/KeyText.h"
#include "key/LoadRatio.h"

#include <QFile>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <stdexcept>

namespace {

constexpr int Resolution = 300; // dots per inch of the PDF's drawing units
constexpr double PageWidth = 210;
constexpr double PageHeight = 297;
constexpr double Margin = 10;
constexpr int SlipsPerPage = 3;
constexpr double SlipHeight = (PageHeight - 2 * Margin) / SlipsPerPage;
constexpr double KeyRowHeight = 6.5;
const QString FontFamily = QStringLiteral("DejaVu Sans");

// Drawing units from millimetres.
double Mm(double millimetres)
{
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

// "4,35": decimals as a Russian reader writes them.
QString Decimal(double value, int decimals)
{
    return QString::number(value, 'f', decimals).replace('.', ',');
}

QString MaterialText(const MaterialEntry& material)
{
    return QStringLiteral("№ %1 — %2")
        .arg(material.number)
        .arg(QString::fromStdString(MaterialDescription(material)));
}

// Wrapped text in a box of the given width; returns the height it took, in mm.
double DrawParagraph(QPainter& painter, double left, double top, double width, const QString& text)
{
    QRectF used;
    painter.drawText(MmRect(left, top, width, 100), Qt::TextWordWrap | Qt::AlignLeft, text, &used);
    return used.height() * 25.4 / Resolution;
}

struct Column {
    QString heading;
    double width; // mm
};

// A row of cells with borders; text centred in each cell.
void DrawTableRow(QPainter& painter, double left, double top, double height,
                  const std::vector<Column>& columns, const QStringList& cells)
{
    double x = left;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const QRectF cell = MmRect(x, top, columns[i].width, height);
        painter.drawRect(cell);
        if (i < static_cast<std::size_t>(cells.size()))
            painter.drawText(cell.adjusted(Mm(0.8), 0, -Mm(0.8), 0),
                             Qt::AlignCenter | Qt::TextWordWrap, cells[i]);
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

void DrawSlip(QPainter& painter, double top, const Variant& variant, const QString& group)
{
    const double left = Margin + 5;
    const double width = PageWidth - 2 * left;
    double y = top + 5;

    painter.setFont(SheetFont(12, true));
    painter.drawText(MmRect(left, y, width, 7), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Твёрдость по Бринеллю · вариант %1").arg(variant.number));
    painter.setFont(SheetFont(9));
    painter.drawText(MmRect(left, y, width, 7), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("группа %1").arg(group));
    y += 9;

    painter.setFont(SheetFont(11));
    painter.drawText(MmRect(left, y, width, 6), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Материал: %1").arg(MaterialText(variant.material)));
    y += 6;
    painter.drawText(MmRect(left, y, width, 6), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Диаметр шарика D = %1 мм, нагрузка P = %2 кгс")
                         .arg(variant.ballDiameter)
                         .arg(variant.load));
    y += 8;

    painter.setFont(SheetFont(8.5));
    const QString steps =
        QStringLiteral(
            "1. В окне «Определение твердости по Бринеллю» щёлкните кружок «V» материала № %1 "
            "в таблице, введите D и P и нажмите «Начать нагружение».\n"
            "2. В окне «Испытание» нажмите «ПУСК» и дождитесь конца нагружения (15 с).\n"
            "3. Нажмите кнопку с лупой, затем кнопку с сеткой.\n"
            "4. Сосчитайте число клеток по диаметру отпечатка: d = 0,25 мм × число клеток.\n"
            "5. Вычислите HB = 2P / (π·D·(D − √(D² − d²))) и заполните протокол.")
            .arg(variant.material.number);
    y += DrawParagraph(painter, left, y, width, steps) + 3;

    const std::vector<Column> protocol = {{QStringLiteral("материал"), 46},
                                          {QStringLiteral("D, мм"), 18},
                                          {QStringLiteral("P, кгс"), 20},
                                          {QStringLiteral("P/D²"), 18},
                                          {QStringLiteral("число клеток"), 26},
                                          {QStringLiteral("d, мм"), 22},
                                          {QStringLiteral("HB"), 30}};
    painter.setFont(SheetFont(9));
    DrawTableRow(painter, left, y, 7, protocol, Headings(protocol));
    DrawTableRow(painter, left, y + 7, 12, protocol, {});
    y += 19 + 5;

    painter.drawText(MmRect(left, y, width, 6), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Студент: ______________________________    "
                                    "Дата: ____________"));
}

void DrawCutLine(QPainter& painter, double y)
{
    painter.save();
    painter.setPen(QPen(Qt::gray, Mm(0.2), Qt::DashLine));
    painter.drawLine(QPointF(Mm(Margin), Mm(y)), QPointF(Mm(PageWidth - Margin), Mm(y)));
    painter.restore();
}

const std::vector<Column> KeyColumns = {
    {QStringLiteral("вариант"), 16},  {QStringLiteral("№"), 9},
    {QStringLiteral("материал"), 53}, {QStringLiteral("D, мм"), 12},
    {QStringLiteral("P, кгс"), 14},   {QStringLiteral("d, мм"), 15},
    {QStringLiteral("клеток"), 14},   {QStringLiteral("d по клеткам"), 18},
    {QStringLiteral("HB"), 13},       {QStringLiteral("засчитать HB"), 26}};

QStringList KeyCells(const Variant& variant)
{
    const GridReading reading =
        ReadGrid(variant.load, variant.ballDiameter, variant.indentDiameter);
    return {QString::number(variant.number),
            QString::number(variant.material.number),
            QString::fromStdString(MaterialDescription(variant.material)),
            QString::number(variant.ballDiameter),
            QString::number(variant.load),
            Decimal(variant.indentDiameter, 3),
            Decimal(reading.squares, 1),
            Decimal(reading.countedDiameter, 2),
            QString::fromStdString(Fixed(reading.hardness, 0, KeyFormat::Table)),
            QString::fromStdString(AcceptedHardnessText(reading))};
}

// Returns the top of the first row under the heading.
double DrawKeyHeading(QPainter& painter, const QString& group)
{
    const double width = PageWidth - 2 * Margin;
    double y = Margin;
    painter.setFont(SheetFont(13, true));
    painter.drawText(MmRect(Margin, y, width, 8), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Ключ к вариантам · группа %1").arg(group));
    y += 10;
    painter.setFont(SheetFont(8.5));
    y += DrawParagraph(
        painter, Margin, y, width,
        QStringLiteral(
            "Для преподавателя, студентам не раздавать. Клеток — диаметр увеличенного "
            "отпечатка в клетках сетки (клетка — 10 пикселей, 0,25 мм d). d по клеткам и "
            "HB — что получит студент при верном счёте. Засчитать HB — твёрдость при счёте "
            "на клетку больше и на клетку меньше."));
    y += 3;
    painter.setFont(SheetFont(8.5, true));
    DrawTableRow(painter, Margin, y, 9, KeyColumns, Headings(KeyColumns));
    painter.setFont(SheetFont(8.5));
    return y + 9;
}

void DrawKey(QPdfWriter& writer, QPainter& painter, const std::vector<Variant>& variants,
             const QString& group)
{
    double y = DrawKeyHeading(painter, group);
    for (const Variant& variant : variants) {
        if (y + KeyRowHeight > PageHeight - Margin) {
            writer.newPage();
            y = DrawKeyHeading(painter, group);
        }
        DrawTableRow(painter, Margin, y, KeyRowHeight, KeyColumns, KeyCells(variant));
        y += KeyRowHeight;
    }
}

} // namespace

void WriteVariantSheet(const std::string& fileName, const std::vector<Variant>& variants,
                       const std::string& group)
{
    QFile file(QString::fromStdString(fileName));
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write '" + fileName +
                                 "': " + file.errorString().toStdString());

    const QString groupName = QString::fromStdString(group);
    QPdfWriter writer(&file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(Resolution);
    writer.setTitle(QStringLiteral("Твёрдость по Бринеллю: варианты группы %1").arg(groupName));
    writer.setCreator(QStringLiteral("brinell-key"));

    QPainter painter(&writer);
    painter.setPen(QPen(Qt::black, Mm(0.25)));
    for (std::size_t i = 0; i < variants.size(); ++i) {
        const int place = static_cast<int>(i % SlipsPerPage);
        if (i > 0 && place == 0)
            writer.newPage();
        const double top = Margin + place * SlipHeight;
        DrawSlip(painter, top, variants[i], groupName);
        if (place > 0)
            DrawCutLine(painter, top);
    }
    writer.newPage();
    DrawKey(writer, painter, variants, groupName);
    if (!painter.end())
        throw std::runtime_error("cannot write '" + fileName + "'");
}
