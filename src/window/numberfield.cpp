#include "window/numberfield.h"

#include <QDoubleSpinBox>
#include <QKeyEvent>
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

// Return and Enter as Tab. A spin box that tracks the keys announces its
// value again on Return or Enter even when the value stays: every slot would
// run again with a value the calculation already holds and work out anew what
// depends on it. A spin box that does not track the keys announces a value on
// Return only when it changed, as it does when it loses the focus. So the
// field stops tracking for the one key press and lets its own handling do the
// rest: it takes the text, selects it and reports that editing finished.
class ReturnAsTab : public QObject
{
public:
    explicit ReturnAsTab(QDoubleSpinBox *field) : QObject(field), m_field(field) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_field || event->type() != QEvent::KeyPress || !m_field->keyboardTracking())
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        m_field->setKeyboardTracking(false);
        // The field's own event handling, reached through QObject, where it
        // is public; the event filters are not run again.
        static_cast<QObject *>(m_field)->event(event);
        m_field->setKeyboardTracking(true);
        return true;
    }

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

void setUpNumberField(QDoubleSpinBox *field)
{
    // The editor is the field's own; its validator decides what text it takes.
    if (auto *editor = field->findChild<QLineEdit *>())
        editor->setValidator(new EitherDecimalMarkValidator(field));
    // The keys reach the field itself: its editor passes the focus on to it.
    field->installEventFilter(new ReturnAsTab(field));
}
