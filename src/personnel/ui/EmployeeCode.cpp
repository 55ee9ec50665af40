/*
 * A small dialog where the clerk types a new employee code. Its OK button hands the text to a
 * NewEmployeeCode logic object, which decides whether the code is accepted and may supply
 * replacement text for the box. The working state's CodeAccepted flag is reset both when the
 * dialog opens and when it is left.
 */
#include "personnel/ui/EmployeeCode.h"

#include "shell/WorkingState.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

EmployeeCode::EmployeeCode(AppContext context, QWidget *parent)
    : QDialog(parent), m_context(context), m_logic(context)
{
    setObjectName(QStringLiteral("EmployeeCode"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(QStringLiteral("تخصيص كد كارمند جديد"));
    // Reset on opening, so that a flag left by an earlier dialog is not read as this dialog's
    // outcome.
    m_context.state.CodeAccepted = false;

    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setMaxLength(9);
    auto *ok = new QPushButton(QStringLiteral("تاييد"), this);
    ok->setObjectName(QStringLiteral("OkCmd"));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    auto *exit = new QPushButton(QStringLiteral("خروج"), this);
    exit->setObjectName(QStringLiteral("ExitCmd"));
    exit->setAutoDefault(false);

    auto *form = new QFormLayout(this);
    form->addRow(QStringLiteral("كد كارمند جديد:"), m_text);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(exit);
    form->addRow(buttons);

    connect(ok, &QPushButton::clicked, this, &EmployeeCode::confirm);
    connect(exit, &QPushButton::clicked, this, &EmployeeCode::reject);
}

void EmployeeCode::confirm()
{
    const NewEmployeeCode::Outcome outcome = m_logic.accept(m_text->text());
    // Even a refused code may rewrite the box, so the clerk sees the corrected text; the dialog
    // stays open unless the code is accepted.
    if (outcome.replacementText)
        m_text->setText(*outcome.replacementText);
    if (outcome.accepted) {
        m_code = outcome.code;
        accept();
    }
}

void EmployeeCode::reject()
{
    m_context.state.CodeAccepted = false;
    QDialog::reject();
}
