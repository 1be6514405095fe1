#pragma once

// Everything the window holds and shows at one moment: the calculation state
// with its three mode strings, the value and the text of every number field,
// the text of every label (the output fields among them) and result pane, and
// whether each button is checkable and checked. Two moments compare with ==,
// and differences() says what changed between them.

#include "core/calcstate.h"

#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QTextBrowser>
#include <QWidget>

struct ObservedWindow
{
    CalcState state;
    // Object name: the field's value in full or the text shown; the field's
    // name with " text": what its editor shows, on the tab shown; a button's
    // name: whether it is checkable and whether it is checked; and the mode
    // strings.
    QMap<QString, QString> shown;

    static ObservedWindow of(const QWidget *window)
    {
        ObservedWindow now{calc, {}};
        now.shown.insert(QStringLiteral("modeTextCount"), modeTextCount);
        now.shown.insert(QStringLiteral("modeTextSide"), modeTextSide);
        now.shown.insert(QStringLiteral("modeTextTimes2"), modeTextTimes2);
        for (const QDoubleSpinBox *field : window->findChildren<QDoubleSpinBox *>()) {
            now.shown.insert(field->objectName(), QString::number(field->value(), 'g', 17));
            // A field on a tab not shown writes its value into its editor
            // when it is shown; until then its editor's text is nothing the
            // knitter sees.
            if (field->isVisible())
                now.shown.insert(field->objectName() + QLatin1String(" text"),
                                 field->findChild<QLineEdit *>()->text());
        }
        // Every label, whatever its name: an output field renamed still counts.
        for (const QLabel *label : window->findChildren<QLabel *>())
            now.shown.insert(label->objectName(), label->text());
        for (const QTextBrowser *pane : window->findChildren<QTextBrowser *>())
            now.shown.insert(pane->objectName(), pane->toPlainText());
        // A button that is not checkable counts too: a change that made it
        // checkable would show here.
        for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            if (button->objectName().isEmpty())
                continue;
            now.shown.insert(button->objectName(),
                             QLatin1String(button->isCheckable() ? "checkable" : "not checkable") +
                                 QLatin1String(button->isChecked() ? ", checked" : ", unchecked"));
        }
        return now;
    }

    bool operator==(const ObservedWindow &other) const
    {
        return state == other.state && shown == other.shown;
    }
    bool operator!=(const ObservedWindow &other) const { return !(*this == other); }

    // What is now (this) other than it was before, one line each; `was`
    // names the other moment in the lines.
    QStringList differences(const ObservedWindow &before,
                            const QString &was = QStringLiteral("before")) const
    {
        QStringList found;
        for (const QString &difference : state.differences(before.state))
            found << QStringLiteral("calc.") + difference;
        for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
            const QString then = before.shown.value(it.key());
            if (it.value() != then)
                found
                    << QStringLiteral("%1: \"%2\", %3 \"%4\"").arg(it.key(), it.value(), was, then);
        }
        return found;
    }
};
