/*
 * Dialog for a new structure: a code of up to five characters and one of the kinds, each combo
 * item carrying its kind as int data. ok passes both to StructureActions::create, which reports an
 * outcome and is given m_key to fill. Only the Added outcome accepts the dialog, and callers read
 * acceptedKey after acceptance.
 */
#include "transfer/ui/BankStructCode.h"

#include "family/ui/EnterMovesFocus.h"
#include "family/ui/OkExitButtons.h"
#include "transfer/StructureActions.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

BankStructCode::BankStructCode(AppContext context, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("BankStructCode"));
    setWindowTitle(QStringLiteral("تخصيص كد ساختار جديد"));
    setLayoutDirection(Qt::RightToLeft);

    m_code = new QLineEdit(this);
    m_code->setObjectName(QStringLiteral("Text1"));
    m_code->setMaxLength(5);
    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("BankCombo"));
    for (TransferKind kind : TransferKinds::all)
        m_kind->addItem(TransferKinds::text(kind), int(kind));

    const OkExitButtons buttons = makeOkExitButtons(this);
    connect(buttons.ok, &QPushButton::clicked, this, &BankStructCode::ok);
    connect(buttons.exit, &QPushButton::clicked, this, &BankStructCode::reject);

    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("كد ساختار جديد:"), this), 0, 0);
    layout->addWidget(m_code, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("نوع :"), this), 1, 0);
    layout->addWidget(m_kind, 1, 1);
    layout->addLayout(buttons.row, 2, 0, 1, 2);
    new EnterMovesFocus(this);
    // Enter on the last box confirms, as the dialog always has
    connect(m_code, &QLineEdit::returnPressed, this, [this] { m_kind->setFocus(); });
}

void BankStructCode::ok()
{
    // The kind is read back from the item's data, not from its text.
    const auto kind = TransferKind(m_kind->currentData().toInt());
    switch (StructureActions(m_context).create(m_code->text(), kind, &m_key)) {
    case StructureActions::NewCodeResult::Added:
        accept();
        return;
    case StructureActions::NewCodeResult::TooLarge:
        // A code that is too large is reset to "0"; any other refusal keeps what was typed. Either
        // way, focus returns to the code box for another try.
        m_code->setText(QStringLiteral("0"));
        break;
    default:
        break;
    }
    m_code->setFocus();
}
