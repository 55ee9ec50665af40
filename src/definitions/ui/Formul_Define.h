#pragma once

#include "definitions/FormulaDefinition.h"

#include <QDialog>

class GroupColumnFile;
class QComboBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// Defines, tests and names formulas; opened from the column-calculation window it also
// assigns the saved formula to that window's column.
class Formul_Define : public QDialog
{
    Q_OBJECT

public:
    Formul_Define(AppContext context, QWidget *parent = nullptr, GroupColumnFile *target = nullptr, int position = 0);

private:
    void selectEntry(int entry);
    void showState();
    void addFromList(const QString &entry);
    void test();
    void newFormula();
    void save();

    FormulaDefinition m_logic;
    QComboBox *m_combo = nullptr;
    QListWidget *m_variables = nullptr;
    QListWidget *m_columns = nullptr;
    QPlainTextEdit *m_text = nullptr;
    QPushButton *m_ok = nullptr;
    bool m_filling = false;
};
