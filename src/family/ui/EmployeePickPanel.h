#pragma once

#include "family/EmployeePicks.h"

#include <QWidget>

class EmployeePickModel;
class QGroupBox;
class QTableView;

// The two employee lists side by side: the not chosen (MSFG1), the move commands "<" ">" "<<"
// ">>" (Command2 to Command5) and the chosen (MSFG2) under the window's caption. A moved row
// leaves the cursor on the same row of the list it left, else on the one above.
class EmployeePickPanel : public QWidget
{
    Q_OBJECT
public:
    EmployeePickPanel(EmployeePicks &picks, const QString &chosenCaption, QWidget *parent);

    // Shows the lists again; call after they changed outside the panel.
    void refresh();
    // The order choice for both lists (OP1 family name, checked; OP2 employee number).
    QGroupBox *orderBox(const QString &title, QWidget *parent);

private:
    QTableView *grid(const QString &name, EmployeePickModel *model);
    void moveOne(bool choose);

    EmployeePicks &m_picks;
    EmployeePickModel *m_availableModel;
    EmployeePickModel *m_chosenModel;
    QTableView *m_available;
    QTableView *m_chosen;
};
