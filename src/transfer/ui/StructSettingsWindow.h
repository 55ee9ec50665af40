#pragma once

#include "app/AppContext.h"
#include "transfer/TransferStructures.h"

#include <QDialog>
#include <vector>

class QComboBox;
class QLineEdit;
class QTableView;

// The settings window of one structure, shaped by its kind: the bank kinds show the codes
// they use, the amount column and the account; the insurance kind its ten columns. The grid
// lists the base list columns so the clerk can look positions up. Each kind's window is a
// subclass named after it.
class StructSettingsWindow : public QDialog
{
    Q_OBJECT
public:
    StructSettingsWindow(const QString &windowName, const QString &caption, const TransferStructure &structure, AppContext context,
                         QWidget *parent);

private:
    void ok();
    QLineEdit *box(const QString &name, int maxLength);
    TransferStructure edited() const;

    AppContext m_context;
    TransferStructure m_structure;
    QLineEdit *m_name;
    QLineEdit *m_sarno = nullptr;
    QLineEdit *m_brno = nullptr;
    QLineEdit *m_fasl = nullptr;
    QLineEdit *m_codamal = nullptr;
    QLineEdit *m_amount = nullptr;
    QComboBox *m_account = nullptr;
    QLineEdit *m_office = nullptr;
    QLineEdit *m_listNumber = nullptr;
    std::vector<QLineEdit *> m_columns;   // Text4(0) … Text4(9)
    QTableView *m_grid;
};

// Opens the settings window of the structure's kind; whether it saved.
bool runStructSettings(const TransferStructure &structure, AppContext context, QWidget *parent);
