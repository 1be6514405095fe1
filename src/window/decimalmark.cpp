#include "window/decimalmark.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QValidator>

namespace {

// Sits between a number field's editor and the field's own validation: every
// change of the editor's text, typed, pasted or dropped, passes through it.
class EitherDecimalMarkValidator : public QValidator
{
public:
    explicit EitherDecimalMarkValidator(QDoubleSpinBox *field) : QValidator(field), m_field(field)
    {
    }

    State validate(QString &input, int &pos) const override
    {
        const QLocale locale = m_field->locale();
        const std::optional<QString> marked =
            withDecimalMark(input, locale.decimalPoint(), locale.groupSeparator());
        if (!marked)
            return Invalid;
        // The blanks dropped before the cursor move it back by as many.
        int leading = 0;
        while (leading < input.size() && input.at(leading).isSpace())
            ++leading;
        pos = qBound(0, pos - leading, int(marked->size()));
        input = *marked;
        return m_field->validate(input, pos);
    }

    void fixup(QString &input) const override { m_field->fixup(input); }

private:
    QDoubleSpinBox *m_field;
};

} // namespace

std::optional<QString> withDecimalMark(QString text, QChar decimalMark, QChar groupSeparator)
{
    // A number copied out of a text often comes with the blanks around it.
    text = text.trimmed();
    for (QChar &c : text) {
        if (c == QLatin1Char(',') || c == QLatin1Char('.'))
            c = decimalMark;
        else if (c == groupSeparator || c.isSpace())
            return std::nullopt;
    }
    return text;
}

void acceptEitherDecimalMark(QDoubleSpinBox *field)
{
    // The editor is the field's own; its validator decides what text it takes.
    if (auto *editor = field->findChild<QLineEdit *>())
        editor->setValidator(new EitherDecimalMarkValidator(field));
}
