#pragma once

#include "definitions/ColumnKind.h"
#include "definitions/ColumnTitles.h"
#include "app/AppContext.h"

#include <QDialog>
#include <QHash>

class CodeFamilyGrid;

// The list columns in three grids (variables, earnings, deductions): a new column of each kind
// and renaming the selected one. Insert opens a variable, Enter renames the selected variable,
// F12 goes to the variables grid.
class TitleList : public QDialog
{
    Q_OBJECT
public:
    explicit TitleList(AppContext context, QWidget *parent = nullptr);

    void openColumn(const ColumnKind &kind);
    void rename(const ColumnKind &kind);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void OpenGroups();
    void showRow(const ColumnKind &kind, int position);
    // Runs the rename window on a position; whether it saved.
    bool runRename(int position);

    AppContext m_context;
    ColumnTitles m_titles;
    QHash<const ColumnKind *, CodeFamilyGrid *> m_grids;
};
