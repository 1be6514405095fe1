#pragma once

// Typing into the window's number fields as a knitter does: the field's tab
// shown, the focus in the field, what it holds selected, the text typed key
// by key (or pasted in one go), and Tab or Return to leave it.

#include "core/calcstate.h"

#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QHash>
#include <QLineEdit>
#include <QLocale>
#include <QPair>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVector>
#include <QtTest>

namespace typing {

// "name=text; name=text": what to type where, in order (names without the
// common "doubleSpinBox" prefix: "_22" is doubleSpinBox_22, "" doubleSpinBox).
inline QVector<QPair<QString, QString>> entries(const QString &list)
{
    QVector<QPair<QString, QString>> parsed;
    for (const QString &entry : list.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList parts = entry.trimmed().split(QLatin1Char('='));
        parsed.append({QStringLiteral("doubleSpinBox") + parts.at(0), parts.at(1)});
    }
    return parsed;
}

// The name of a key that leaves or confirms a field, for test rows and
// messages.
inline const char *keyName(Qt::Key key)
{
    return key == Qt::Key_Tab ? "Tab" : key == Qt::Key_Enter ? "Enter" : "Return";
}

// The first line of the shaping instructions: so many changes over so many
// rows.
inline QString firstLineOf(const char *changes, const char *rows)
{
    return QString::fromUtf8("    Требуется убавить (прибавить) %1 петель через %2 рядов. ")
        .arg(QLatin1String(changes), QLatin1String(rows));
}

// The keys that type a text, one after another.
inline QTestEventList keysOf(const QString &text)
{
    QTestEventList keys;
    keys.addKeyClicks(text);
    return keys;
}

// The window's number field of that name; a test without it cannot go on.
inline QDoubleSpinBox *fieldOf(const QWidget *window, const QString &name)
{
    auto *found = window->findChild<QDoubleSpinBox *>(name);
    if (!found)
        qFatal("no field %s", qPrintable(name));
    return found;
}

inline QTabWidget *tabsOf(const QWidget *window)
{
    return window->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
}

// The shaping instructions and their first line, as the pane shows them.
inline QString shapingText(const QWidget *window)
{
    return window->findChild<QTextBrowser *>(QStringLiteral("textBrowser"))->toPlainText();
}

inline QString shapingFirstLine(const QWidget *window)
{
    return shapingText(window).section(QLatin1Char('\n'), 0, 0);
}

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

// The field's tab shown, the focus in the field and what it holds selected.
inline void selectField(QTabWidget *tabs, QDoubleSpinBox *field)
{
    showTabOf(tabs, field);
    field->setFocus(Qt::TabFocusReason);
    field->selectAll();
}

// Types text over what the field holds, without leaving it.
inline void typeInto(QTabWidget *tabs, QDoubleSpinBox *field, const QString &text)
{
    selectField(tabs, field);
    QTest::keyClicks(field, text);
}

// Pastes text over what the field holds, without leaving it.
inline void pasteInto(QTabWidget *tabs, QDoubleSpinBox *field, const QString &text)
{
    selectField(tabs, field);
    QApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

// Tab moves on; Return stays in the field and confirms what it shows, as Tab
// does.
inline void leave(QDoubleSpinBox *field, Qt::Key key = Qt::Key_Tab)
{
    QTest::keyClick(field, key);
}

// How a number goes into a field.
enum class Entry { Typed, Pasted };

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

// The fields that show other numbers than the entries give ("_22=110;
// _25=50"), one line each; none when every field shows its number.
inline QStringList shownOtherThan(const QWidget *window, const QString &expected)
{
    QStringList found;
    for (const auto &entry : entries(expected)) {
        const double value = typedNumber(entry.second);
        const double shown = fieldOf(window, entry.first)->value();
        if (shown != value)
            found << QStringLiteral("%1 shows %2, expected %3")
                         .arg(entry.first)
                         .arg(shown)
                         .arg(value);
    }
    return found;
}

// The state value each number field stores, where a test looks at it.
inline const QHash<QString, double CalcState::*> &stateOfField()
{
    static const QHash<QString, double CalcState::*> fields = {
        {QStringLiteral("doubleSpinBox"), &CalcState::swatchStitches},
        {QStringLiteral("doubleSpinBox_2"), &CalcState::swatchRows},
        {QStringLiteral("doubleSpinBox_3"), &CalcState::swatchWidthCm},
        {QStringLiteral("doubleSpinBox_4"), &CalcState::swatchHeightCm},
        {QStringLiteral("doubleSpinBox_15"), &CalcState::sizeCmInput},
        {QStringLiteral("doubleSpinBox_19"), &CalcState::shapeRows},
        {QStringLiteral("doubleSpinBox_20"), &CalcState::shapeRowsCm},
        {QStringLiteral("doubleSpinBox_21"), &CalcState::shapeRowDensity},
        {QStringLiteral("doubleSpinBox_22"), &CalcState::shapeStartStitches},
        {QStringLiteral("doubleSpinBox_23"), &CalcState::shapeEndStitches},
        {QStringLiteral("doubleSpinBox_24"), &CalcState::shapeDelta},
        {QStringLiteral("doubleSpinBox_25"), &CalcState::shapeStartCm},
        {QStringLiteral("doubleSpinBox_26"), &CalcState::shapeEndCm},
        {QStringLiteral("doubleSpinBox_27"), &CalcState::shapeStitchDensity},
        {QStringLiteral("doubleSpinBox_28"), &CalcState::shapeRowDensityBase},
        {QStringLiteral("doubleSpinBox_29"), &CalcState::shapeStitchDensityBase},
        {QStringLiteral("doubleSpinBox_30"), &CalcState::chartRows},
        {QStringLiteral("doubleSpinBox_31"), &CalcState::chartDelta},
    };
    return fields;
}

// Types a number into a field, key by key (or pastes it), and leaves it.
// Returns what then differs from what the rules give, in the field's editor
// before leaving it, in the field's value and in the state; an empty text when
// all hold what they must. The number the field showed before is an edit that
// ends where it began: the whole state stays as it was, a value the field
// shows rounded kept in full. Any other number is held exactly as typed, by
// the field and by its state value.
inline QString typeNumber(QTabWidget *tabs, QDoubleSpinBox *field, const QString &text,
                          Qt::Key leaveWith = Qt::Key_Tab, Entry entry = Entry::Typed)
{
    const QString typed = field->objectName() + QStringLiteral(" typed ") + text;
    // An edit open elsewhere ends before the field's own begins.
    selectField(tabs, field);
    const double began = field->value();
    const CalcState before = calc;
    if (entry == Entry::Pasted)
        pasteInto(tabs, field, text);
    else
        typeInto(tabs, field, text);
    const QString shown = editorText(field);
    if (shown != shownAsTyped(field, text.trimmed()))
        return typed + QStringLiteral(" shows \"%1\" while typing").arg(shown);
    leave(field, leaveWith);

    const double number = typedNumber(text);
    if (field->value() != number)
        return typed + QStringLiteral(" holds %1").arg(field->value(), 0, 'g', 17);
    if (number == began) {
        const QStringList changed = calc.differences(before);
        if (!changed.isEmpty())
            return typed + QStringLiteral(" as it showed it changed the state: ") +
                   changed.join(QLatin1String("; "));
        return QString();
    }
    const auto state = stateOfField().value(field->objectName());
    if (state && calc.*state != number)
        return typed + QStringLiteral(" keeps %1 in the state").arg(calc.*state, 0, 'g', 17);
    return QString();
}

} // namespace typing
