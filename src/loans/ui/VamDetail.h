#pragma once

#include "loans/LoanGrantDetail.h"

#include <QDialog>

class AmountBox;
class PictureBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// One granted loan or savings: the employee (by code and Enter, or "#" to pick by name), the
// type, and the initial amount, instalment and remainder.
class VamDetail : public QDialog
{
    Q_OBJECT
public:
    VamDetail(AppContext context, LoanGrant grant, bool isNew, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool lookUp();
    void pickByName();
    void typeChosen(int index);
    void showEmployee();
    void save();

    AppContext m_context;
    LoanGrantDetail m_detail;
    QLineEdit *m_code;
    QLineEdit *m_name;
    QLineEdit *m_family;
    PictureBox *m_picture;
    QComboBox *m_type;
    QLabel *m_kind;
    AmountBox *m_base;
    AmountBox *m_share;
    AmountBox *m_remained;
};
