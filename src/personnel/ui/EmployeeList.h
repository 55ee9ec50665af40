#pragma once

#include "personnel/EmployeeListModel.h"

#include <QDialog>

class QLineEdit;
class QRadioButton;
class QTableWidget;

// The employee register: the grid of enabled employees, ordered by family name or code,
// with incremental search and the new, show-and-correct, delete and search commands.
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fillGrid();
    void writeRow(int index);
    void showCurrent();
    void orderChanged();
    void searchTextChanged(const QString &text);
    void gridCurrentChanged(int row);

    AppContext m_context;
    EmployeeListModel m_model;
    QTableWidget *m_grid;
    QRadioButton *m_byFamily;
    QRadioButton *m_byCode;
    QLineEdit *m_search;
    bool m_busy = false;
};
