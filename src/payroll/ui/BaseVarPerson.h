#pragma once

#include "payroll/BaseVariableDefaults.h"

#include <QDialog>

class QLineEdit;

// The defaults of one employee's base variables: up to five boxes, one per base-variable
// column that the employee's group calculates as a monthly variable.
class BaseVarPerson : public QDialog
{
    Q_OBJECT
public:
    BaseVarPerson(AppContext context, int32_t employeeCode, QWidget *parent = nullptr);

private:
    void save();

    BaseVariableDefaults m_defaults;
    QList<QLineEdit *> m_boxes;
};
