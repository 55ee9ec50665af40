#pragma once

#include "payroll/MonthListModel.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QProgressBar;
class RegisterGrid;

// Correcting the last list: every employee of its month file in a grid, ordered by family
// name or code, with incremental search, the days by which decree constants are divided,
// one employee's correction window, calculate-all and the employee search.
class MonthListfrm : public QDialog
{
    Q_OBJECT
public:
    MonthListfrm(AppContext context, QWidget *parent = nullptr);
    ~MonthListfrm() override;

    // False when the last list could not be opened (the clerk was told); the window is not shown then.
    bool isOpen() const { return m_open; }
    MonthListModel &model() { return m_model; }

    void correctEmployee();
    void calculateAll();
    void search();

private:
    AppContext m_context;
    MonthListModel m_model;
    bool m_open = false;
    RegisterGrid *m_grid;
    QLabel *m_title;
    QComboBox *m_monthDays;
    QProgressBar *m_progress;
};
