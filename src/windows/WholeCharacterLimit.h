#pragma once

// Keeps an edit field's text to a number of UTF-16 code units by cutting what is typed
// or pasted at a character boundary: a surrogate pair or a base with its combining
// marks is kept whole or left out whole. The text around the insertion stays as it
// was; an insertion of which nothing fits is refused. It accepts every text so cut.

#include <QValidator>

class WholeCharacterLimit : public QValidator {
public:
    WholeCharacterLimit(int longest, QObject* parent);

    State validate(QString& input, int& position) const override;

    int longest() const { return m_longest; }

private:
    int m_longest;
    mutable QString m_lastAccepted; // the field's text before the edit being checked
};
