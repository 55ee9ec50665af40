#pragma once

#include "family/RegisterOrder.h"

#include <QWidget>
#include <functional>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class RegisterGridModel;
class RegisterTable;

// The part every register window shares: the order options OP1 (name) and OP2 (number), the
// incremental search box Text1, the line that says a search narrows the rows with its clear
// button ClearFilterCmd, and the grid MSFG1 over the list's rows.
class RegisterGrid : public QWidget
{
    Q_OBJECT
public:
    struct Texts
    {
        QString textOrder;     // OP1
        QString numberOrder;   // OP2
        QString narrowed;      // shown while a search narrows the rows
        QString clear;         // the clear button
    };

    RegisterGrid(RegisterTable &table, const Texts &texts, QWidget *parent = nullptr);

    QTableView *view() const { return m_view; }
    // The list keys of the window that holds the grid: Insert makes a new row, Enter shows and
    // corrects the current one, F12 moves the focus to the grid. The window sees them before
    // its controls do.
    void setListKeys(std::function<void()> newRow, std::function<void()> correct);

    // Changes the rows as one reset of the grid, then shows the current row again.
    void changeRows(const std::function<void()> &change);
    // The current row was rewritten in place.
    void currentRowChanged();
    // Selects the list's current row.
    void showCurrent();
    void showNarrowed(bool narrowed);
    // The columns share the view's width in their given proportions, so no horizontal scroll
    // bar is needed: for a list of a few columns.
    void fitColumnsToView();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void clearRequested();
    void activated();   // double click on a row

private:
    void fitColumns();
    void orderChosen();
    void searchTextChanged(const QString &text);

    RegisterTable &m_table;
    RegisterGridModel *m_model;
    QTableView *m_view;
    QRadioButton *m_byText;
    QRadioButton *m_byNumber;
    QLineEdit *m_search;
    QWidget *m_narrowed;
    std::function<void()> m_newRow;
    std::function<void()> m_correct;
    bool m_busy = false;
    bool m_fitToView = false;
};
