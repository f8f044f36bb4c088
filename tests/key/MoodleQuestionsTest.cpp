/*
 * Checks the quiz XML built for a variant group. The category path and question names are
 * XML-escaped, the seed never appears, and each variant's numerical answer, a middle value with a
 * tolerance, spans exactly the pass band that ReadGrid gives.
 */
#include "key/MoodleQuestions.h"
#include "key/GridReading.h"

#include <gtest/gtest.h>

namespace {

TEST(MoodleQuestions, TheAnswerAcceptsExactlyThePassBandAndNamesAreEscaped)
{
    VariantGroup group{"ИС/21 «A&B»", "secret", DrawVariants(2, "a", {})};
    group.variants[0].student = "O'Brien <Анна>";
    const std::string xml = MoodleQuestions(group);
    // The slash in the label comes out doubled in the category path, and & becomes &amp;, while
    // the guillemets pass through unchanged.
    EXPECT_NE(xml.find("<text>$course$/Твёрдость по Бринеллю/ИС//21 «A&amp;B»</text>"),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("<name><text>Вариант 1 — O'Brien &lt;Анна&gt;</text></name>"),
              std::string::npos);
    EXPECT_EQ(xml.find("secret"), std::string::npos);
    for (const Variant& v : group.variants) {
        const GridReading reading = ReadGrid(v.load, v.ballDiameter, v.indentDiameter);
        const std::size_t question = xml.find("<name><text>Вариант " + std::to_string(v.number));
        const std::size_t answer = xml.find("<answer fraction=\"100\"", question);
        // stod reads the number that starts right after the <text> tag and stops at the closing
        // tag; the tolerance is read the same way, after this answer's position.
        const double middle = std::stod(xml.substr(xml.find("<text>", answer) + 6));
        const double tolerance = std::stod(xml.substr(xml.find("<tolerance>", answer) + 11));
        EXPECT_DOUBLE_EQ(middle - tolerance, *reading.pass.min) << v.number;
        EXPECT_DOUBLE_EQ(middle + tolerance, *reading.pass.max) << v.number;
    }
}

} // namespace
