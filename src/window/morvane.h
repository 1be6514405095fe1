#pragma once

#include <QMainWindow>

QT_BEGIN_NAMESPACE
class Ui_Morvane;
class QPainter;
QT_END_NAMESPACE

// The main window: the form with its five tabs and every slot that feeds a
// changed input into the calculation core and puts the results back.
class Morvane : public QMainWindow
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

private:
    Ui_Morvane *ui;
};
