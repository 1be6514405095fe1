#include "window/morvane.h"

#include "core/calcstate.h"
#include "core/texts.h"
#include "ui_morvane.h"

#include <QEvent>

Morvane::Morvane(QWidget *parent) : QMainWindow(parent), ui(new Ui_Morvane)
{
    ui->setupUi(this);
    resetCalculationState();
    ui->Drawwidget->installEventFilter(this);
}

Morvane::~Morvane()
{
    delete ui;
}

void Morvane::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

void Morvane::showShapingText() {}

void Morvane::showPatternText() {}

void Morvane::showTransitionText() {}
