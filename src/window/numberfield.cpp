#include "window/numberfield.h"

#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QValidator>

#include <algorithm>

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

QLineEdit *editorOf(const QDoubleSpinBox *field)
{
    return field->findChild<QLineEdit *>();
}

// Emptied, or a sign or a decimal mark alone: no number at all.
bool holdsNoDigit(const QDoubleSpinBox *field)
{
    const QString text = editorOf(field)->text();
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
}

// Sets a field's value from here, running no slot; its text shows the value.
void setQuietly(QDoubleSpinBox *field, double value)
{
    const QSignalBlocker quiet(field);
    field->setValue(value);
}

// A step of the arrow keys, the wheel or the field's arrows adds the step to
// the value with the noise of binary fractions (1.92 - 1 is
// 0.9199999999999999), which the field shows rounded. The field takes the
// number it shows, quietly; a value typed or set already is that number, and
// its text is left as it is.
void takeShownNumber(QDoubleSpinBox *field)
{
    const double shown = roundedToField(field, field->value());
    if (shown != field->value())
        setQuietly(field, shown);
}

bool isReturn(const QEvent *event)
{
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The field that an event of `watched` belongs to: the field itself or the
// field whose editor it is. Null while the field is being destroyed.
QDoubleSpinBox *fieldOf(QObject *watched)
{
    if (auto *field = qobject_cast<QDoubleSpinBox *>(watched))
        return field;
    return qobject_cast<QLineEdit *>(watched) ? qobject_cast<QDoubleSpinBox *>(watched->parent())
                                              : nullptr;
}

// The events by which a knitter changes a field's number: keys (paste and
// undo among them), the wheel, clicks on the arrows and the timer that
// repeats an arrow held down, the editor's context menu, input methods; and
// the middle button released over the editor, which pastes the selection
// where the platform has one. The editor's other events reach the field or
// change no number.
bool isInput(const QObject *watched, const QDoubleSpinBox *field, const QEvent *event)
{
    if (watched != field) {
        return event->type() == QEvent::MouseButtonRelease &&
               static_cast<const QMouseEvent *>(event)->button() == Qt::MiddleButton;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Timer:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

} // namespace

// Marks the handling of one input event of a field, for as long as it lives.
// Input nested in other input (a key within a context menu's own loop) belongs
// to the outer one.
class OneChangePerEdit::Input
{
public:
    Input(OneChangePerEdit &edits, QDoubleSpinBox *field) : m_edits(edits), m_outer(edits.m_input)
    {
        if (!m_outer)
            m_edits.inputBegins(field);
    }
    ~Input()
    {
        if (!m_outer)
            m_edits.inputEnds();
    }
    Input(const Input &) = delete;
    Input &operator=(const Input &) = delete;

private:
    OneChangePerEdit &m_edits;
    QDoubleSpinBox *m_outer;
};

OneChangePerEdit::OneChangePerEdit(EditedWindow *window, QObject *parent)
    : QObject(parent), m_window(window)
{
}

void OneChangePerEdit::watch(QDoubleSpinBox *field)
{
    // The keys reach the field itself: its editor passes the focus on to it.
    // The mouse over the text reaches the editor.
    field->installEventFilter(this);
    editorOf(field)->installEventFilter(this);
    // A field announces a new number first as text, then as valueChanged(double),
    // whose slot does the work.
    connect(field, &QDoubleSpinBox::textChanged, this, [this, field] { aboutToAnnounce(field); });
}

void OneChangePerEdit::finishEdit(const QDoubleSpinBox *settingFromCode)
{
    QDoubleSpinBox *const field = m_edited;
    m_edited = nullptr;
    if (!field || !holdsNoDigit(field))
        return;
    // The field being set keeps its new number; the edited field then shows
    // the number it began with, also where it held it all along.
    if (m_window)
        m_window->backToEditStart(settingFromCode ? settingFromCode : field);
    setQuietly(field, m_startValue);
}

bool OneChangePerEdit::eventFilter(QObject *watched, QEvent *event)
{
    QDoubleSpinBox *const field = fieldOf(watched);
    if (!field)
        return false;
    switch (event->type()) {
    case QEvent::FocusOut:
        // A context menu of the field takes the focus and gives it back; where
        // the platform makes the menu a window of its own, the focus goes with
        // the active window.
        if (field == m_edited && field != m_menuOpenIn &&
            static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            finishEdit();
        return false;
    case QEvent::Hide:
        // Hidden with its tab, before it loses the focus: the field's own
        // handling of its hiding would take the last number typed instead.
        if (field == m_edited && watched == field)
            finishEdit();
        return false;
    default:
        break;
    }
    if (!isInput(watched, field, event))
        return false;
    // Timers of other fields (their held arrows, their styles' animations)
    // leave an edit alone.
    if (event->type() == QEvent::Timer && m_edited && m_edited != field)
        return false;
    const Input input(*this, field);
    const QScopedValueRollback<QDoubleSpinBox *> menu(
        m_menuOpenIn, event->type() == QEvent::ContextMenu ? field : m_menuOpenIn);
    if (event->type() == QEvent::KeyPress && isReturn(event)) {
        confirm(field, event);
        return true;
    }
    // The field's (or its editor's) own event handling, reached through
    // QObject, where it is public; the event filters are not run again.
    watched->event(event);
    return true;
}

void OneChangePerEdit::inputBegins(QDoubleSpinBox *field)
{
    // Input that reaches another field ends an edit open elsewhere.
    if (m_edited && m_edited != field)
        finishEdit();
    if (!m_edited)
        keepStart(field);
    m_input = field;
}

// Where an edit that the input begins goes back to.
void OneChangePerEdit::keepStart(QDoubleSpinBox *field)
{
    if (m_window)
        m_window->keepEditStart();
    m_inputStartValue = field->value();
}

void OneChangePerEdit::inputEnds()
{
    // The edit came back to the number it began with: whatever the change's
    // slots set is undone.
    if (m_changing && m_backAtStart && m_edited)
        backToStart(m_edited);
    m_changing = false;
    m_input = nullptr;
}

// Runs before the field's valueChanged(double), whose slot works the new
// number out.
void OneChangePerEdit::aboutToAnnounce(QDoubleSpinBox *field)
{
    // The value that valueChanged(double) then carries is read afterwards.
    takeShownNumber(field);
    if (m_changing)
        return; // set by the slots of the change being worked out
    if (field != m_input) {
        // Set from code: a change of its own, from the window as it is once
        // the open edit is over.
        finishEdit(field);
        return;
    }
    if (m_edited) {
        if (m_window)
            m_window->backToEditStart(field);
    } else {
        m_edited = field;
        m_startValue = m_inputStartValue;
    }
    m_changing = true;
    m_backAtStart = field->value() == m_startValue;
}

// Return or Enter: the field is left where it is, as Tab leaves it.
void OneChangePerEdit::confirm(QDoubleSpinBox *field, QEvent *event)
{
    finishEdit();
    keepStart(field);
    // A spin box that tracks the keys announces its value again on Return
    // even when the value stays: every slot would run again with a value the
    // calculation already holds and work out anew what depends on it. Without
    // tracking it announces a value only when it changed, as when it loses
    // the focus. Its own handling takes the text, selects it, reports that
    // editing finished and passes the key on to the window.
    field->setKeyboardTracking(false);
    static_cast<QObject *>(field)->event(event);
    field->setKeyboardTracking(true);
    finishEdit();
    // "5." shows as 5 does.
    setQuietly(field, field->value());
    field->selectAll();
}

void OneChangePerEdit::backToStart(QDoubleSpinBox *field)
{
    if (m_window)
        m_window->backToEditStart(field);
    // The text being typed stays, unless the field's own slots set the field
    // on the way.
    if (field->value() != m_startValue)
        setQuietly(field, m_startValue);
}

void setUpNumberField(QDoubleSpinBox *field, OneChangePerEdit &edits)
{
    // The editor is the field's own; its validator decides what text it takes.
    editorOf(field)->setValidator(new EitherDecimalMarkValidator(field));
    edits.watch(field);
}

void setUpNumberField(QDoubleSpinBox *field)
{
    setUpNumberField(field, *new OneChangePerEdit(nullptr, field));
}

double roundedToField(const QDoubleSpinBox *field, double value)
{
    return QString::number(value, 'f', field->decimals()).toDouble();
}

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
