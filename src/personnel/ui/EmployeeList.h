#pragma once

#include "personnel/EmployeeListModel.h"

#include <QDialog>

class RegisterGrid;

// The employee register: the grid of enabled employees, ordered by family name or code, with
// incremental search and the new, show-and-correct, delete and search commands. The grid is a
// view over the list's own rows.
class EmployeeList : public QDialog
{
    Q_OBJECT
public:
    EmployeeList(AppContext context, QWidget *parent = nullptr);
    ~EmployeeList() override;

    const EmployeeListModel &model() const { return m_model; }

    void newEmployee();
    void showAndCorrect();
    void deleteEmployee();
    void search();
    // Lists every enabled employee again, leaving no search condition.
    void clearFilter();

private:
    AppContext m_context;
    EmployeeListModel m_model;
    RegisterGrid *m_grid;
};
