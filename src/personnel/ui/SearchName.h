#pragma once

#include "personnel/EmployeeNamePicker.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class RegisterGridModel;
class QTableView;

// Picks one employee by family name; the code goes back through SearchCondition.
class SearchName : public QDialog
{
    Q_OBJECT
public:
    SearchName(AppContext context, QWidget *parent = nullptr);
    ~SearchName() override;
    void reject() override;

private:
    void choose(int row);

    EmployeeNamePicker m_picker;
    RegisterGridModel *m_table;
    QTableView *m_grid;
    QLineEdit *m_search;
    QLabel *m_name;
    QLabel *m_code;
};
