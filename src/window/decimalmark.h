#pragma once

#include <QString>

#include <optional>

class QDoubleSpinBox;

// Lets a number field read either "," or "." as its decimal mark, in any
// locale, and never read a group separator: a typed or pasted mark becomes the
// field's own decimal mark, blanks around the number are dropped, and text with
// a group separator or a blank inside is refused. The field shows its value as
// before.
void acceptEitherDecimalMark(QDoubleSpinBox *field);

// The text without the blanks around it and with every "," and "." turned into
// decimalMark; nothing when the text holds a blank or groupSeparator inside,
// which a number field must not read as a thousands separator.
std::optional<QString> withDecimalMark(QString text, QChar decimalMark, QChar groupSeparator);
