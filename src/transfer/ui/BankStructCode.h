#pragma once

#include "app/AppContext.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

// Allots the code of a new transfer structure and chooses its kind.
class BankStructCode : public QDialog
{
    Q_OBJECT
public:
    BankStructCode(AppContext context, QWidget *parent = nullptr);

    int64_t acceptedKey() const { return m_key; }

private:
    void ok();

    AppContext m_context;
    QLineEdit *m_code;
    QComboBox *m_kind;
    int64_t m_key = 0;
};
