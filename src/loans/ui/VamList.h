#pragma once

#include "loans/LoanGrantList.h"

#include <QDialog>
#include <functional>

class LoanGridModel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

// The register of granted loans and savings: ordered by family name or grant number, with
// incremental search, a search that narrows the list, and new, show-and-correct and delete.
class VamList : public QDialog
{
    Q_OBJECT
public:
    VamList(AppContext context, QWidget *parent = nullptr);

    const LoanGrantList &list() const { return m_list; }

    void newGrant();
    void showAndCorrect();
    void deleteGrant();
    void search();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void changeRows(const std::function<void()> &change);
    void showCurrent();
    void orderChanged();
    void searchTextChanged(const QString &text);

    AppContext m_context;
    LoanGrantList m_list;
    LoanGridModel *m_table;
    QTableView *m_grid;
    QRadioButton *m_byFamily;
    QRadioButton *m_byNumber;
    QLineEdit *m_search;
    QPushButton *m_new;
    QPushButton *m_delete;
    bool m_busy = false;
};
