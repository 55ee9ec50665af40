#pragma once

#include "definitions/CalculatorMachine.h"
#include "app/AppContext.h"

#include <QDialog>

class QLineEdit;

// The desk calculator window. Every key reaches the window first; keys it does not know
// are dropped.
class CalculatorFRM : public QDialog
{
    Q_OBJECT

public:
    CalculatorFRM(AppContext context, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void press(const std::function<void()> &action);
    void typeDigit(int d, int factor);

    CalculatorMachine m_machine;
    QLineEdit *m_display = nullptr;
};
