#pragma once

#include "personnel/EmployeeListModel.h"

#include <QDialog>
#include <functional>

class QLineEdit;
class QRadioButton;
class QTableView;
class EmployeeGridModel;

// The employee register: the grid of enabled employees, ordered by family name or code, with
// incremental search and the new, show-and-correct, delete and search commands. The grid is a
// view over the list's own rows.
class EmployeeList : public QDialog
{
    Q_OBJECT
public:
    EmployeeList(AppContext context, QWidget *parent = nullptr);

    const EmployeeListModel &model() const { return m_model; }

    void newEmployee();
    void showAndCorrect();
    void deleteEmployee();
    void search();
    // Lists every enabled employee again, leaving no search condition.
    void clearFilter();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Changes the listed rows as one reset of the grid, then shows the current row again.
    void changeRows(const std::function<void()> &change);
    void showCurrent();
    void orderChanged();
    void searchTextChanged(const QString &text);
    void gridCurrentChanged(int row);
    void showFilter();

    AppContext m_context;
    EmployeeListModel m_model;
    EmployeeGridModel *m_table;
    QTableView *m_grid;
    QRadioButton *m_byFamily;
    QRadioButton *m_byCode;
    QLineEdit *m_search;
    QWidget *m_filterShown;
    bool m_busy = false;
};
