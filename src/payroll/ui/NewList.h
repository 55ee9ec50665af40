#pragma once

#include "app/AppContext.h"
#include "payroll/NewListDate.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QProgressBar;

// Creating the next monthly list: the proposed year, month and day, their checks as each box
// is left, and the creation with its progress. The window closes once the list is committed.
class NewList : public QDialog
{
    Q_OBJECT
public:
    NewList(AppContext context, QWidget *parent = nullptr);

    // Runs the three checks and creates the list; true when it was created.
    bool createList();

private:
    void checkYear();
    void checkMonth();
    void checkDay();
    void monthChosen(int index);

    AppContext m_context;
    NewListDate m_date;
    QLineEdit *m_year;
    QLineEdit *m_month;
    QComboBox *m_monthName;
    QLineEdit *m_day;
    QWidget *m_progressFrame;
    QProgressBar *m_progress;
};
