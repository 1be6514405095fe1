#pragma once

// Typing into the window's number fields as a knitter does: the field's tab
// shown, the focus in the field, what it holds selected, the text typed key
// by key, and Tab to leave it.

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QTabWidget>
#include <QtTest>

namespace typing {

// A knitter reaches a widget only on its own tab.
inline void showTabOf(QTabWidget *tabs, QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        const int index = tabs->indexOf(w);
        if (index >= 0) {
            tabs->setCurrentIndex(index);
            return;
        }
    }
}

// The text the field's editor holds, as the knitter sees it while typing.
inline QString editorText(const QDoubleSpinBox *field)
{
    return field->findChild<QLineEdit *>()->text();
}

// Types text over what the field holds, without leaving it.
inline void typeInto(QTabWidget *tabs, QDoubleSpinBox *field, const QString &text)
{
    showTabOf(tabs, field);
    field->setFocus(Qt::TabFocusReason);
    field->selectAll();
    QTest::keyClicks(field, text);
}

inline void leave(QDoubleSpinBox *field)
{
    QTest::keyClick(field, Qt::Key_Tab);
}

// What a field shows for a number typed with either decimal mark: the same
// text with the field's own mark.
inline QString shownAsTyped(const QDoubleSpinBox *field, QString typed)
{
    const QChar mark = field->locale().decimalPoint();
    for (QChar &c : typed) {
        if (c == QLatin1Char(',') || c == QLatin1Char('.'))
            c = mark;
    }
    return typed;
}

// The number a knitter means by a text typed with either decimal mark.
inline double typedNumber(QString typed)
{
    typed.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = typed.toDouble(&ok);
    if (!ok)
        qFatal("not a number: %s", qPrintable(typed));
    return value;
}

} // namespace typing
