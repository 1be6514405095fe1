#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class QDoubleSpinBox;

// The window whose number fields are edited: it keeps itself as it is when an
// edit begins and goes back to that on request.
class EditedWindow
{
public:
    // Keeps the window as it is now: where an edit that begins now goes back
    // to.
    virtual void keepEditStart() = 0;
    // Puts the window back as it was kept, running no slot; `kept` keeps the
    // number it holds.
    virtual void backToEditStart(const QDoubleSpinBox *kept) = 0;

protected:
    ~EditedWindow() = default;
};

// One edit of a number field is one change. An edit begins with the first
// keystroke, paste (from the keys, the context menu or the middle button),
// arrow key, wheel turn, click on the field's arrows or input-method text
// that changes the field's number. It ends when the field is left (Tab,
// Return or Enter, the focus going to another widget or window, the field
// hidden with its tab), when a button is pressed, when input reaches another
// field or when a number is set into a field from code. Each change within an
// edit is worked out from the window as it was when the edit began, with the
// number the field now shows: a number typed key by key gives what the same
// number pasted gives, and an edit that ends with the number it began with
// leaves the window as it was. However it ends, a field left with no digit in
// it (emptied, a sign or a decimal mark alone) goes back to the number it held
// when the edit began, and the window with it.
//
// Return, and Enter on the keypad, with or without Shift, Ctrl or Alt, leave
// the field where it is and confirm what it shows, as Tab does: when the text
// gives another value, valueChanged runs once with it; when it does not,
// nothing runs. The field's text then shows its value, selected, so that the
// next number typed replaces it.
class OneChangePerEdit : public QObject
{
public:
    // window may be null: a field on its own, with nothing else to go back.
    explicit OneChangePerEdit(EditedWindow *window, QObject *parent = nullptr);

    // Takes field's edits in hand.
    void watch(QDoubleSpinBox *field);

    // Every way an edit ends comes here: a field left with no digit in it
    // goes back to where its edit began, the window with it, and the edit is
    // over. `settingFromCode`, a field whose number code has just set and is
    // about to announce, keeps that number.
    void finishEdit(const QDoubleSpinBox *settingFromCode = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Input;

    void inputBegins(QDoubleSpinBox *field);
    void keepStart(QDoubleSpinBox *field);
    void inputEnds();
    void aboutToAnnounce(QDoubleSpinBox *field);
    void confirm(QDoubleSpinBox *field, QEvent *event);
    // Puts the window back where the edit began, with the field's number.
    void backToStart(QDoubleSpinBox *field);

    EditedWindow *m_window;
    // The field being edited and the number it held when its edit began;
    // null while no edit is open.
    QPointer<QDoubleSpinBox> m_edited;
    double m_startValue = 0;
    // The field whose keys, wheel or clicks are being handled, and the number
    // it held before them; null outside such input.
    QDoubleSpinBox *m_input = nullptr;
    double m_inputStartValue = 0;
    // The field whose context menu is open, while it is; null otherwise.
    QDoubleSpinBox *m_menuOpenIn = nullptr;
    // The change of the edited field that the input made is being worked
    // out: the fields its slots set belong to it.
    bool m_changing = false;
    bool m_backAtStart = false;
};

// Makes a QDoubleSpinBox one of the window's number fields, which differ from
// it in two ways:
// - Either "," or "." is the decimal mark, in any locale, and a group
//   separator is never read: a typed or pasted mark becomes the field's own
//   decimal mark, blanks around the number are dropped, and text with a group
//   separator or a blank inside is refused. The field shows its value as
//   before.
// - Its edits are in the hands of edits: each is one change, and Return
//   confirms as Tab does.
void setUpNumberField(QDoubleSpinBox *field, OneChangePerEdit &edits);

// The same for a lone QDoubleSpinBox, with nothing around it to go back: the
// field's own value goes back to where its edit began.
void setUpNumberField(QDoubleSpinBox *field);

// The value setValue would give a field: rounded to its decimals as the field
// rounds it, not yet bounded to its range.
double roundedToField(const QDoubleSpinBox *field, double value);

// The text without the blanks around it and with every "," and "." turned into
// decimalMark; nothing when the text holds a blank or groupSeparator inside,
// which a number field must not read as a thousands separator.
std::optional<QString> withDecimalMark(QString text, QChar decimalMark, QChar groupSeparator);
