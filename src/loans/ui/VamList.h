#pragma once

#include "loans/LoanGrantList.h"

#include <QDialog>

class QPushButton;
class RegisterGrid;

// The register of granted loans and savings: ordered by family name or grant number, with
// incremental search, a search that narrows the list, and new, show-and-correct and delete.
class VamList : public QDialog
{
    Q_OBJECT
public:
    VamList(AppContext context, QWidget *parent = nullptr);
    ~VamList() override;

    const LoanGrantList &list() const { return m_list; }

    void newGrant();
    void showAndCorrect();
    void deleteGrant();
    void search();
    // Lists every grant again, leaving no search condition.
    void clearFilter();

private:
    void listed(const SearchFilter &filter);

    AppContext m_context;
    LoanGrantList m_list;
    RegisterGrid *m_grid;
    QPushButton *m_new;
    QPushButton *m_delete;
};
