#pragma once

#include "loans/LoanTypeDeclare.h"

#include <QDialog>

class CodeFamilyGrid;

// The loan and savings definitions: one grid row per type and a blank row after them.
class Vam_Save_Declare : public QDialog
{
    Q_OBJECT
public:
    Vam_Save_Declare(AppContext context, QWidget *parent = nullptr);

    void newType();
    // Opens the type of the current grid row.
    void openType();

private:
    void fillGrid();

    AppContext m_context;
    LoanTypeDeclare m_declare;
    CodeFamilyGrid *m_grid;
};
