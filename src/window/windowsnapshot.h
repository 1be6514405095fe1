#pragma once

#include "core/calcstate.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

class QAbstractButton;
class QDoubleSpinBox;
class QLabel;
class QTextBrowser;
class QWidget;

// The texts the window wrote into its three result panes, as it wrote them.
struct PaneTexts
{
    QString shaping;
    QString pattern;
    QString transition;
};

// The parts of the window that a change of a number can alter.
struct WindowParts
{
    QList<QDoubleSpinBox *> fields;
    // Every label: the output fields among them.
    QList<QLabel *> labels;
    QList<QAbstractButton *> buttons;
    QTextBrowser *shapingPane = nullptr;
    QTextBrowser *patternPane = nullptr;
    QTextBrowser *transitionPane = nullptr;
    QWidget *chart = nullptr;
};

// The window at one moment, as far as a change of a number can alter it: the
// calculation state and the mode strings, every number field's value, every
// label's text (the output fields' among them), the result panes' texts and
// every button's checkable and checked state. The chart is drawn from the
// calculation state.
class WindowSnapshot
{
public:
    void take(const WindowParts &parts, const PaneTexts &panes);

    // Puts the window back as it was taken, running no slot; `except` keeps
    // the number it holds. panes takes the texts put back.
    void restore(const WindowParts &parts, PaneTexts &panes, const QDoubleSpinBox *except) const;

private:
    CalcState m_calc;
    QString m_modeTexts[3];
    QVector<double> m_values;
    QStringList m_labels;
    // Two bits a button: checkable, checked.
    QVector<quint8> m_buttons;
    PaneTexts m_panes;
};
