#pragma once

// Everything the window holds and shows at one moment: the calculation state,
// the value of every number field, the text of every output field and result
// pane, and which buttons are checked. Two moments compare with ==, and
// differences() says what changed between them.

#include "core/calcstate.h"

#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMap>
#include <QTextBrowser>
#include <QWidget>

struct WindowState
{
    CalcState state;
    // Object name: the field's value in full, the text shown, or whether the
    // button is checked.
    QMap<QString, QString> shown;

    static WindowState of(const QWidget *window)
    {
        WindowState now{calc, {}};
        for (const QDoubleSpinBox *field : window->findChildren<QDoubleSpinBox *>())
            now.shown.insert(field->objectName(), QString::number(field->value(), 'g', 17));
        for (const QLabel *label : window->findChildren<QLabel *>()) {
            if (label->objectName().startsWith(QLatin1String("outputWidget")))
                now.shown.insert(label->objectName(), label->text());
        }
        for (const QTextBrowser *pane : window->findChildren<QTextBrowser *>())
            now.shown.insert(pane->objectName(), pane->toPlainText());
        for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            if (button->isCheckable() && !button->objectName().isEmpty())
                now.shown.insert(button->objectName(),
                                 QLatin1String(button->isChecked() ? "checked" : "unchecked"));
        }
        return now;
    }

    bool operator==(const WindowState &other) const
    {
        return state == other.state && shown == other.shown;
    }

    // What is now (this) other than it was before, one line each.
    QStringList differences(const WindowState &before) const
    {
        QStringList found;
        for (const QString &difference : state.differences(before.state))
            found << QStringLiteral("calc.") + difference;
        for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
            const QString was = before.shown.value(it.key());
            if (it.value() != was)
                found << QStringLiteral("%1: \"%2\", before \"%3\"").arg(it.key(), it.value(), was);
        }
        return found;
    }
};
