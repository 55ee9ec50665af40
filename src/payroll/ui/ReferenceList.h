#pragma once

#include "payroll/ReferenceListModel.h"

#include <QDialog>

class RegisterGrid;

// The reference list: every enabled employee's base value for each active list column, in
// family-name or code order, with incremental search, the reference-list search, a new
// employee, show and correct, issuing a decree and the defaults of base variables.
class ReferenceList : public QDialog
{
    Q_OBJECT
public:
    ReferenceList(AppContext context, QWidget *parent = nullptr);
    ~ReferenceList() override;

    const ReferenceListModel &model() const { return m_model; }

    void newEmployee();
    void showAndCorrect();
    void issueDecree();
    void search();
    void baseVariables();
    // Lists every enabled employee again, leaving no search condition.
    void clearFilter();

private:
    // The current row read again after a window that may have changed it.
    void rereadCurrent();

    AppContext m_context;
    ReferenceListModel m_model;
    RegisterGrid *m_grid;
};
