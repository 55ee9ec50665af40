#pragma once

#include "app/AppContext.h"
#include "transfer/TransferChoice.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class TransferPickModel;

// The transfer run: a monthly list, a structure, the employees, the destination folder, send.
class DiskBank : public QDialog
{
    Q_OBJECT
public:
    DiskBank(AppContext context, QWidget *parent = nullptr);

private:
    void fillMonths();
    void openMonth();
    void refresh();
    void selectByCondition();
    void chooseFolder();
    void send();
    QTableView *grid(const QString &name, TransferPickModel *model);

    AppContext m_context;
    TransferChoice m_choice;
    QComboBox *m_year;
    QComboBox *m_month;
    QComboBox *m_structure;
    TransferPickModel *m_availableModel;
    TransferPickModel *m_chosenModel;
    QTableView *m_available;
    QTableView *m_chosen;
    QRadioButton *m_byFamily;
    QRadioButton *m_removable;
    QLineEdit *m_folder;
    QPushButton *m_send;
};
