#pragma once

#include "personnel/NewEmployeeCode.h"

#include <QDialog>

class QLineEdit;

// Allots the code of a new employee and creates the employee with its reference-list row.
class EmployeeCode : public QDialog
{
    Q_OBJECT
public:
    EmployeeCode(AppContext context, QWidget *parent = nullptr);

    int32_t acceptedCode() const { return m_code; }
    void reject() override;

private:
    void confirm();

    AppContext m_context;
    NewEmployeeCode m_logic;
    QLineEdit *m_text;
    int32_t m_code = 0;
};
