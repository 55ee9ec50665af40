#pragma once

#include "payroll/MonthListModel.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QRadioButton;
class QTableView;
class MonthGridModel;

// Correcting the last list: every employee of its month file in a grid, ordered by family
// name or code, with incremental search, the days by which decree constants are divided,
// one employee's correction window, calculate-all and the employee search.
class MonthListfrm : public QDialog
{
    Q_OBJECT
public:
    MonthListfrm(AppContext context, QWidget *parent = nullptr);

    // False when the last list could not be opened (the clerk was told); the window is not shown then.
    bool isOpen() const { return m_open; }
    MonthListModel &model() { return m_model; }

    void correctEmployee();
    void calculateAll();
    void search();
    // Shows the model's current row as the grid's selection.
    void showCurrent();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void changeRows(const std::function<void()> &change);
    void orderChanged();
    void searchTextChanged(const QString &text);

    AppContext m_context;
    MonthListModel m_model;
    bool m_open = false;
    MonthGridModel *m_table;
    QTableView *m_grid;
    QLabel *m_title;
    QComboBox *m_monthDays;
    QRadioButton *m_byFamily;
    QRadioButton *m_byCode;
    QLineEdit *m_search;
    QProgressBar *m_progress;
    bool m_busy = false;
};
