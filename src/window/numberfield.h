#pragma once

#include <QString>

#include <optional>

class QDoubleSpinBox;

// Makes a QDoubleSpinBox one of the window's number fields, which differ from
// it in two ways:
// - Either "," or "." is the decimal mark, in any locale, and a group
//   separator is never read: a typed or pasted mark becomes the field's own
//   decimal mark, blanks around the number are dropped, and text with a group
//   separator or a blank inside is refused. The field shows its value as
//   before.
// - Return, and Enter on the keypad, confirm what the field shows, as Tab
//   does: when the text gives another value, valueChanged runs once with it;
//   when it does not, nothing runs. The field's text is selected afterwards,
//   so the next number typed replaces it.
void setUpNumberField(QDoubleSpinBox *field);

// The text without the blanks around it and with every "," and "." turned into
// decimalMark; nothing when the text holds a blank or groupSeparator inside,
// which a number field must not read as a thousands separator.
std::optional<QString> withDecimalMark(QString text, QChar decimalMark, QChar groupSeparator);
