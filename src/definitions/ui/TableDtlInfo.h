#pragma once

#include "family/ui/CodeDetailWindow.h"
#include "definitions/LookupTableRows.h"

class CodeFamilyGrid;

// Names one lookup table and keeps its rows: the rows grid with new (Insert), correct (Enter
// on the grid, double click) and F12 to the grid. Rows are saved as they are entered.
class TableDtlInfo : public CodeDetailWindow
{
    Q_OBJECT
public:
    TableDtlInfo(AppContext context, int64_t key, QWidget *parent = nullptr);

    void newRow();
    void correctRow();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool runRow(int64_t key);

    LookupTableRows m_rows;
    CodeFamilyGrid *m_grid;
};
