#pragma once

#include "family/CodeFamilyList.h"
#include "family/CodeFamilyMember.h"
#include "family/CodeTableStore.h"
#include "app/AppContext.h"

#include <QDialog>
#include <optional>

class CodeFamilyGrid;
class QPushButton;

// The list window of the family: the grid of rows, new (Insert), correct (Enter, double click),
// F12 to the grid, exit (Escape). Which new-code dialog and detail window it opens is left to
// the member's window (see CodeListWindowOf).
class CodeListWindow : public QDialog
{
    Q_OBJECT
public:
    CodeListWindow(const CodeFamilyMember &member, AppContext context, QWidget *parent = nullptr);

    void newRow();
    void correct();

protected:
    // Runs the new-code dialog; the new row's number when it made one.
    virtual std::optional<int64_t> runNewCode() = 0;
    // Runs the detail window on a row; whether it saved.
    virtual bool runDetail(int64_t key) = 0;

    AppContext &context() { return m_context; }
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fill();

    const CodeFamilyMember &m_member;
    AppContext m_context;
    CodeTableStore m_rows;
    CodeFamilyList m_list;
    CodeFamilyGrid *m_grid;
    QPushButton *m_new;
};
