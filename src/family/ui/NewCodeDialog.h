#pragma once

#include "family/CodeFamilyMember.h"
#include "family/NewCodeLogic.h"
#include "app/AppContext.h"

#include <QDialog>
#include <memory>

class QLineEdit;
class QPushButton;

// The new-code dialog of the family: one box for the code, OK (also Enter) and exit (also
// Escape). exec() returns Accepted once the logic accepted a code, and acceptedKey() tells
// which row it made; what OK does is the logic's.
class NewCodeDialog : public QDialog
{
    Q_OBJECT
public:
    NewCodeDialog(const CodeFamilyMember::NewCode &texts, std::unique_ptr<NewCodeLogic> logic, AppContext context,
                  QWidget *parent = nullptr);
    // The dialog of a code table member: a new row of the member's table in the base database.
    NewCodeDialog(const CodeFamilyMember &member, AppContext context, QWidget *parent = nullptr);

    int64_t acceptedKey() const { return m_logic->acceptedKey(); }

private:
    void ok();

    std::unique_ptr<NewCodeLogic> m_logic;
    AppContext m_context;
    QLineEdit *m_code;
};
