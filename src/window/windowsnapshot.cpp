/*
 * Saves and puts back the window's calculation state, mode strings, number fields, labels, buttons
 * and result panes. take copies each widget's state by its position in WindowParts. restore writes
 * back only what differs, with each number field's signals blocked, then repaints the chart.
 * restore needs a WindowParts that lists the same widgets in the same order as at take, since it
 * pairs them with the stored lists by index.
 */
#include "window/windowsnapshot.h"

#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QTextBrowser>

namespace {

// Bit flags packed into one byte per button; stateOf ORs them, so a checkable, checked button
// gives 3 and a checkable, unchecked one gives 1.
enum ButtonState : quint8 { Checkable = 1, Checked = 2 };

quint8 stateOf(const QAbstractButton *button)
{
    return quint8((button->isCheckable() ? Checkable : 0) | (button->isChecked() ? Checked : 0));
}

// The pane shows text unless it already does.
void putBack(QTextBrowser *pane, QString &shown, const QString &text)
{
    if (shown == text)
        return;
    shown = text;
    pane->setText(text);
}

} // namespace

void WindowSnapshot::take(const WindowParts &parts, const PaneTexts &panes)
{
    m_calc = calc;
    m_modeTexts[0] = modeTextCount;
    m_modeTexts[1] = modeTextSide;
    m_modeTexts[2] = modeTextTimes2;
    m_values.resize(parts.fields.size());
    for (int i = 0; i < parts.fields.size(); ++i)
        m_values[i] = parts.fields[i]->value();
    m_labels.clear();
    for (const QLabel *label : parts.labels)
        m_labels << label->text();
    m_buttons.resize(parts.buttons.size());
    for (int i = 0; i < parts.buttons.size(); ++i)
        m_buttons[i] = stateOf(parts.buttons[i]);
    m_panes = panes;
}

void WindowSnapshot::restore(const WindowParts &parts, PaneTexts &panes,
                             const QDoubleSpinBox *except) const
{
    calc = m_calc;
    modeTextCount = m_modeTexts[0];
    modeTextSide = m_modeTexts[1];
    modeTextTimes2 = m_modeTexts[2];
    for (int i = 0; i < parts.fields.size(); ++i) {
        QDoubleSpinBox *field = parts.fields[i];
        // An equal value is skipped so it costs no setValue; the blocker keeps valueChanged from
        // reaching the window's slots while the stored value is written.
        if (field != except && field->value() != m_values[i]) {
            const QSignalBlocker quiet(field);
            field->setValue(m_values[i]);
        }
    }
    for (int i = 0; i < parts.labels.size(); ++i) {
        if (parts.labels[i]->text() != m_labels[i])
            parts.labels[i]->setText(m_labels[i]);
    }
    for (int i = 0; i < parts.buttons.size(); ++i) {
        QAbstractButton *button = parts.buttons[i];
        if (stateOf(button) == m_buttons[i])
            continue;
        // toggled() runs no slot of the window; clicked() is not emitted.
        button->setCheckable(m_buttons[i] & Checkable);
        // Checkable goes first because QAbstractButton ignores setChecked on a button that is not
        // checkable.
        button->setChecked(m_buttons[i] & Checked);
    }
    // putBack also updates the caller's PaneTexts, so it matches what the panes show again.
    putBack(parts.shapingPane, panes.shaping, m_panes.shaping);
    putBack(parts.patternPane, panes.pattern, m_panes.pattern);
    putBack(parts.transitionPane, panes.transition, m_panes.transition);
    // The chart has no stored state of its own; it is repainted so that it draws from the restored
    // calculation state.
    parts.chart->update();
}
