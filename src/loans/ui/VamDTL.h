#pragma once

#include "loans/LoanTypeDetail.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

// A loan or savings type: the deduction column it fills and its kind, chosen once, when the
// type is new.
class VamDTL : public QDialog
{
    Q_OBJECT
public:
    VamDTL(AppContext context, LoanType type, bool isNew, QWidget *parent = nullptr);

private:
    void columnChosen(int index);
    void save();

    LoanTypeDetail m_detail;
    QLineEdit *m_code;
    QLineEdit *m_name;
    QComboBox *m_title;
    QComboBox *m_kind;
};
