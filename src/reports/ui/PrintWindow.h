#pragma once

#include "app/AppContext.h"
#include "reports/PrintChoice.h"
#include "reports/ui/PrintActions.h"

#include <QDialog>

class EmployeePickPanel;
class MonthChooser;
class QCheckBox;
class QComboBox;
class QPushButton;

// The printing windows' one screen: the list date (or a span), the definition, the two
// employee lists with their move commands, the order, and print. The logic is PrintChoice's.
class PrintWindow : public QDialog
{
    Q_OBJECT
public:
    // action is handed each request with this window as the parent of what it shows.
    PrintWindow(AppContext context, PrintRequest::Kind kind, PrintActions::WindowAction action, QWidget *parent = nullptr);

    void done(int result) override;

private:
    QComboBox *combo(const QString &name);
    void selectByCondition();
    void print();

    AppContext m_context;
    PrintChoice m_choice;
    MonthChooser *m_from = nullptr;
    MonthChooser *m_to = nullptr;   // a period's end
    QComboBox *m_definition = nullptr;
    EmployeePickPanel *m_lists = nullptr;
    QCheckBox *m_noFigures = nullptr;
    QPushButton *m_print = nullptr;
};
