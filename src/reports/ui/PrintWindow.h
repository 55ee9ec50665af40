#pragma once

#include "app/AppContext.h"
#include "reports/PrintChoice.h"

#include <QDialog>

class EmployeePickPanel;
class QCheckBox;
class QComboBox;
class QPushButton;

// The printing windows' one screen: the list date (or a span), the definition, the two
// employee lists with their move commands, the order, and print. The logic is PrintChoice's.
class PrintWindow : public QDialog
{
    Q_OBJECT
public:
    PrintWindow(AppContext context, PrintRequest::Kind kind, PrintAction action, QWidget *parent = nullptr);

    void done(int result) override;

private:
    QComboBox *combo(const QString &name);
    void fillMonths(QComboBox *year, QComboBox *month, bool last);
    void openMonth();
    void selectByCondition();
    void print();

    AppContext m_context;
    PrintChoice m_choice;
    QComboBox *m_year = nullptr;
    QComboBox *m_month = nullptr;
    QComboBox *m_toYear = nullptr;
    QComboBox *m_toMonth = nullptr;
    QComboBox *m_definition = nullptr;
    EmployeePickPanel *m_lists = nullptr;
    QCheckBox *m_noFigures = nullptr;
    QPushButton *m_print = nullptr;
};
