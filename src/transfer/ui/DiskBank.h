#pragma once

#include "app/AppContext.h"
#include "transfer/TransferChoice.h"

#include <QDialog>

class EmployeePickPanel;
class MonthChooser;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The transfer run: a monthly list, a structure, the employees, the destination folder, send.
class DiskBank : public QDialog
{
    Q_OBJECT
public:
    DiskBank(AppContext context, QWidget *parent = nullptr);

private:
    void selectByCondition();
    void chooseFolder();
    void send();

    AppContext m_context;
    TransferChoice m_choice;
    MonthChooser *m_months;
    QComboBox *m_structure;
    EmployeePickPanel *m_lists;
    QRadioButton *m_removable;
    QLineEdit *m_folder;
    QPushButton *m_send;
};
