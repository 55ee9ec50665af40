/*
 * A dialog for entering one new code. It shows the code its NewCodeLogic proposes, and on OK hands
 * the typed text back to that logic, whose outcome decides whether the dialog closes. The member
 * constructor builds a CodeFamilyNewCode over the app's database, paths and messages; the other
 * constructor takes any logic, which the dialog then owns.
 */
#include "family/ui/NewCodeDialog.h"

#include "family/CodeFamilyNewCode.h"
#include "family/ui/FocusColours.h"
#include "family/ui/OkExitButtons.h"
#include "storage/DataLink.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

NewCodeDialog::NewCodeDialog(const CodeFamilyMember::NewCode &texts, std::unique_ptr<NewCodeLogic> logic, AppContext context,
                             QWidget *parent)
    : QDialog(parent)
    , m_logic(std::move(logic))
    , m_context(context)
{
    setObjectName(texts.window);
    setWindowTitle(texts.caption);
    setLayoutDirection(Qt::RightToLeft);

    auto *label = new QLabel(texts.label, this);
    m_code = new QLineEdit(this);
    m_code->setObjectName(QStringLiteral("Text1"));
    m_code->setMaxLength(texts.maxLength);
    // The proposal is selected so that typing replaces it instead of adding to it.
    m_code->setText(m_logic->proposedCode());
    m_code->selectAll();
    label->setBuddy(m_code);

    const OkExitButtons buttons = makeOkExitButtons(this, QStringLiteral("تاييد"), EnterKey::Confirms);
    connect(buttons.ok, &QPushButton::clicked, this, &NewCodeDialog::ok);
    connect(buttons.exit, &QPushButton::clicked, this, &NewCodeDialog::reject);

    auto *layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0);
    layout->addWidget(m_code, 0, 1);
    layout->addLayout(buttons.row, 1, 0, 1, 2);
    if (texts.focusColours)
        FocusColours::apply(this);
}

NewCodeDialog::NewCodeDialog(const CodeFamilyMember &member, AppContext context, QWidget *parent)
    : NewCodeDialog(member.newCode,
                    std::make_unique<CodeFamilyNewCode>(member, context.data.base(), context.data.paths(), context.messages),
                    context, parent)
{
}

void NewCodeDialog::ok()
{
    switch (m_logic->accept(m_code->text())) {
    case NewCodeLogic::Outcome::Accepted:
        accept();
        return;
    // ResetToZero puts 0 in the box and keeps the dialog open.
    case NewCodeLogic::Outcome::ResetToZero:
        m_code->setText(QStringLiteral("0"));
        break;
    case NewCodeLogic::Outcome::Refused:
    case NewCodeLogic::Outcome::Ignored:
        break;
    }
    // Every outcome except Accepted leaves the dialog open, with the focus back in the code box
    // for another try.
    m_code->setFocus();
}
