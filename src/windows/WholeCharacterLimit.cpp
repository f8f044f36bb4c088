#include "windows/WholeCharacterLimit.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// The last character boundary of the text at or before this position.
qsizetype BoundaryAtOrBefore(const QString& text, qsizetype position)
{
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    boundaries.setPosition(position);
    if (boundaries.isAtBoundary())
        return position;
    return std::max<qsizetype>(boundaries.toPreviousBoundary(), 0);
}

} // namespace

WholeCharacterLimit::WholeCharacterLimit(int longest, QObject* parent)
    : QValidator(parent), m_longest(longest)
{
}

// The edit is whatever lies between the part both texts start with and the part both
// end with; of a text too long, that inserted part keeps only what fits.
QValidator::State WholeCharacterLimit::validate(QString& input, int& position) const
{
    if (input.size() > m_longest) {
        const QString& before = m_lastAccepted;
        const qsizetype common = std::min(before.size(), input.size());
        qsizetype head = 0;
        while (head < common && before[head] == input[head])
            ++head;
        qsizetype tail = 0;
        while (tail < common - head &&
               before[before.size() - 1 - tail] == input[input.size() - 1 - tail])
            ++tail;
        const qsizetype room = std::max<qsizetype>(m_longest - head - tail, 0);
        const qsizetype kept = BoundaryAtOrBefore(input, head + room) - head;
        const QString cut = input.left(head + std::max<qsizetype>(kept, 0)) + input.right(tail);
        if (cut == before)
            return Invalid;
        input = cut;
        position = int(head + std::max<qsizetype>(kept, 0));
    }
    m_lastAccepted = input;
    return Acceptable;
}
