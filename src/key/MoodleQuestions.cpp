/*
 * Builds the Moodle XML by hand. MoodleQuestions writes the category question, AddQuestion then
 * appends one numerical question per variant, and the quiz element is closed at the end. Each
 * question's name and HTML text come from QuestionName and QuestionText, and its answer comes from
 * the variant's ReadGrid band. Escaped is applied once to plain XML text, and a second time to the
 * HTML, whose Paragraph calls have already escaped the words.
 */
#include "key/MoodleQuestions.h"

#include "key/GridReading.h"
#include "key/KeyText.h"
#include "key/LoadRatio.h"

namespace {

// Text for an XML element or attribute; the question text needs it twice, as it is
// HTML inside XML.
std::string Escaped(const std::string& text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string Paragraph(const std::string& text)
{
    // For example, an & in a material name becomes &amp; in the HTML paragraph and then &amp;amp;
    // in the XML, which Moodle reads back as the HTML &amp;.
    return "<p>" + Escaped(text) + "</p>";
}

std::string QuestionName(const Variant& variant)
{
    // The name gets " — student" only when the variant has a student; otherwise it stays "Вариант
    // N".
    std::string name = "Вариант " + std::to_string(variant.number);
    if (!variant.student.empty())
        name += " — " + variant.student;
    return name;
}

std::string QuestionText(const Variant& variant)
{
    const MaterialEntry& material = variant.material;
    std::string html = Paragraph("Материал: " + MaterialDescription(material) + " (строка " +
                                 std::to_string(material.tableRow) + " таблицы, столбец «" +
                                 std::string(HeatTreatmentName(material.treatment)) + "»).") +
                       Paragraph("Диаметр шарика D = " + std::to_string(variant.ballDiameter) +
                                 " мм, нагрузка P = " + std::to_string(variant.load) + " кгс.");
    // The hard-alloy note appears only above 450 HB, as NeedsHardAlloyBall decides.
    if (NeedsHardAlloyBall(material))
        html += Paragraph("Шарик — из твёрдого сплава (HBW).");
    html += Paragraph("Проведите испытание на тренажёре, измерьте отпечаток по сетке и "
                      "введите твёрдость по Бринеллю, HB, целым числом.");
    return html;
}

void AddQuestion(std::string& xml, const Variant& variant)
{
    const GridReading reading =
        ReadGrid(variant.load, variant.ballDiameter, variant.indentDiameter);
    // Moodle's numerical answer accepts a value ± tolerance: the middle of the band
    // and its half-width accept exactly the band. A dealt variant's band is closed.
    const double middle = (reading.pass.min.value() + reading.pass.max.value()) / 2;
    const double tolerance = (reading.pass.max.value() - reading.pass.min.value()) / 2;
    // Each question is worth one mark with a zero penalty, and its feedback texts are left empty.
    xml += "  <question type=\"numerical\">\n"
           "    <name><text>" +
           Escaped(QuestionName(variant)) +
           "</text></name>\n"
           "    <questiontext format=\"html\"><text>" +
           Escaped(QuestionText(variant)) +
           "</text></questiontext>\n"
           "    <generalfeedback format=\"html\"><text></text></generalfeedback>\n"
           "    <defaultgrade>1</defaultgrade>\n"
           "    <penalty>0</penalty>\n"
           "    <hidden>0</hidden>\n"
           "    <answer fraction=\"100\" format=\"moodle_auto_format\">\n"
           "      <text>" +
           Shortest(middle) +
           "</text>\n"
           "      <tolerance>" +
           Shortest(tolerance) +
           "</tolerance>\n"
           "      <feedback format=\"html\"><text></text></feedback>\n"
           "    </answer>\n"
           "    <unitgradingtype>0</unitgradingtype>\n"
           "    <unitpenalty>0</unitpenalty>\n"
           "    <showunits>3</showunits>\n"
           "    <unitsleft>0</unitsleft>\n"
           "  </question>\n";
}

} // namespace

std::string MoodleQuestions(const VariantGroup& group)
{
    std::string category = "$course$/Твёрдость по Бринеллю";
    // Moodle reads "/" in a category's path as a level and "//" as the character.
    std::string label;
    // For example, the label "ИС/21" becomes "ИС//21": one level whose name holds a slash. An
    // empty label leaves the questions in the top category.
    for (const char c : group.label)
        label += c == '/' ? std::string("//") : std::string(1, c);
    if (!label.empty())
        category += "/" + label;
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<quiz>\n"
                      "  <question type=\"category\">\n"
                      "    <category><text>" +
                      Escaped(category) +
                      "</text></category>\n"
                      "  </question>\n";
    // The questions follow the order of the group's variants.
    for (const Variant& variant : group.variants)
        AddQuestion(xml, variant);
    return xml + "</quiz>\n";
}
