#pragma once

#include "payroll/LastListCorrection.h"

#include <QDialog>
#include <vector>

class MonthListModel;
class PictureBox;
class QLabel;
class QLineEdit;

// One employee of the last list: the employee's header and photograph, the monthly variables
// of the employee's group as boxes, saving them (the employee is recalculated at once), and
// moving to the previous or next employee of the list window.
class MonthDTLPerson : public QDialog
{
    Q_OBJECT
public:
    MonthDTLPerson(AppContext context, MonthListModel &list, QWidget *parent = nullptr);

    void save();
    // Hands the employee's latest decree to the decree printout.
    void print();
    void previousEmployee();
    void nextEmployee();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Shows the list's current employee; values typed and not saved are dropped.
    void load();

    AppContext m_context;
    MonthListModel &m_list;
    std::vector<LastListCorrection::MonthlyVariable> m_variables;
    QLineEdit *m_code;
    QLineEdit *m_name;
    QLineEdit *m_familyName;
    QLineEdit *m_group;
    QLineEdit *m_job;
    QLineEdit *m_place;
    PictureBox *m_photo;
    std::vector<QLabel *> m_labels;
    std::vector<QLineEdit *> m_boxes;
};
