#pragma once

#include "window/numberfield.h"
#include "window/slotchain.h"
#include "window/windowsnapshot.h"

#include <QMainWindow>

QT_BEGIN_NAMESPACE
class Ui_Morvane;
class QPainter;
QT_END_NAMESPACE

// The main window: the form with its five tabs and every slot that feeds a
// changed input into the calculation core and puts the results back.
//
// The slots are connected by object name when the form is set up, so each
// slot's name must match a widget of the form and one of its signals.
class Morvane : public QMainWindow, private EditedWindow
{
    Q_OBJECT

public:
    explicit Morvane(QWidget *parent = nullptr);
    ~Morvane() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Rebuild the result panes of the shaping and patterns tabs.
    void showShapingText();
    void showPatternText();
    void showTransitionText();

    // Paints the chart of decreases and increases onto the chart area.
    void drawShapingChart(QPainter *painter);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    // patterns tab
    void on_pushButton_9_clicked();
    void on_pushButton_4_clicked();
    // shaping and sample tabs' reset buttons
    void on_pushButton_2_clicked();
    void on_pushButton_clicked();
    // patterns tab
    void on_doubleSpinBox_32_valueChanged(double value);
    void on_doubleSpinBox_18_valueChanged(double value);
    void on_radioButton_6_clicked();
    void on_radioButton_5_clicked();
    void on_radioButton_4_clicked();
    void on_doubleSpinBox_14_valueChanged(double value);
    void on_doubleSpinBox_6_valueChanged(double value);
    void on_doubleSpinBox_5_valueChanged(double value);
    // chart tab
    void on_doubleSpinBox_31_valueChanged(double value);
    void on_doubleSpinBox_30_valueChanged(double value);
    void on_pushButton_7_clicked();
    void on_pushButton_6_clicked();
    // shaping tab
    void on_doubleSpinBox_29_valueChanged(double value);
    void on_doubleSpinBox_27_valueChanged(double value);
    void on_doubleSpinBox_26_valueChanged(double value);
    void on_doubleSpinBox_25_valueChanged(double value);
    void on_doubleSpinBox_23_valueChanged(double value);
    void on_doubleSpinBox_22_valueChanged(double value);
    void on_doubleSpinBox_24_valueChanged(double value);
    void on_radioButton_3_clicked();
    void on_radioButton_2_clicked();
    void on_radioButton_clicked();
    // chart tab
    void on_pushButton_5_clicked();
    // shaping tab
    void on_doubleSpinBox_28_valueChanged(double value);
    void on_doubleSpinBox_21_valueChanged(double value);
    void on_doubleSpinBox_20_valueChanged(double value);
    void on_doubleSpinBox_19_valueChanged(double value);
    // sample tab
    void on_doubleSpinBox_13_valueChanged(double value);
    void on_doubleSpinBox_12_valueChanged(double value);
    void on_doubleSpinBox_11_valueChanged(double value);
    void on_doubleSpinBox_10_valueChanged(double value);
    void on_doubleSpinBox_8_valueChanged(double value);
    void on_doubleSpinBox_9_valueChanged(double value);
    void on_doubleSpinBox_7_valueChanged(double value);
    void on_doubleSpinBox_17_valueChanged(double value);
    void on_doubleSpinBox_16_valueChanged(double value);
    void on_doubleSpinBox_15_valueChanged(double value);
    void on_doubleSpinBox_4_valueChanged(double value);
    void on_doubleSpinBox_2_valueChanged(double value);
    void on_doubleSpinBox_3_valueChanged(double value);
    void on_doubleSpinBox_valueChanged(double value);

private:
    // Where an edit of a number field goes back to.
    void keepEditStart() override;
    void backToEditStart(const QDoubleSpinBox *kept) override;

    template <typename Updates>
    void shapingFieldChanged(double value, int id, const Updates &updates);
    void chartFieldChanged(double value, int id);

    Ui_Morvane *ui;
    // The shaping slots running right now, for the direction a change flows.
    SlotChain chain;
    // What an edit of a number field can alter, what the window wrote into
    // its panes, and the window as it was when the edit began.
    WindowParts parts;
    PaneTexts panes;
    WindowSnapshot editStart;
    OneChangePerEdit *edits;
};
