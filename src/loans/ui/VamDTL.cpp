/*
 * Builds the type detail dialog over a LoanTypeDetail: a column combo, read-only code and name
 * boxes, and a kind combo. Both combos are enabled only for a new type. Choosing a column passes
 * the combo index to the detail and shows the code and name again. OK calls save and closes only
 * when it succeeds, so a refused column leaves the dialog open.
 */
#include "loans/ui/VamDTL.h"

#include "family/ui/EnterMovesFocus.h"
#include "family/ui/OkExitButtons.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

VamDTL::VamDTL(AppContext context, LoanType type, bool isNew, QWidget *parent)
    : QDialog(parent)
    , m_detail(context, std::move(type), isNew)
{
    setObjectName(QStringLiteral("VamDTL"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(QStringLiteral("مشخصات وام ـ پس انداز"));

    m_code = new QLineEdit(this);
    m_code->setObjectName(QStringLiteral("CodeText"));
    m_code->setReadOnly(true);
    m_code->setMaximumWidth(70);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("NameText"));
    m_name->setReadOnly(true);
    m_title = new QComboBox(this);
    m_title->setObjectName(QStringLiteral("TitleCombo"));
    m_title->addItems(m_detail.columnNames());
    // columnIndexOf gives -1 for an unlisted column, such as ColumnCode 0 of a new type, which
    // leaves the combo with nothing selected.
    m_title->setCurrentIndex(m_detail.columnIndexOf(m_detail.type().ColumnCode));
    m_title->setMinimumContentsLength(18);
    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("TypeCombo"));
    m_kind->addItems(LoanTypeDetail::kinds());
    // A kind that is not in the list gives indexOf -1, which is clamped to 0, the loan kind.
    m_kind->setCurrentIndex(std::max<int>(0, LoanTypeDetail::kinds().indexOf(m_detail.type().Type)));
    m_title->setEnabled(isNew);
    m_kind->setEnabled(isNew);
    m_code->setText(m_detail.codeText());
    m_name->setText(m_detail.nameText());

    const OkExitButtons buttons = makeOkExitButtons(this);
    auto *layout = new QGridLayout(this);
    const std::pair<const char *, QWidget *> rows[] = {
        {"ستون متناظر:", m_title}, {"كد :", m_code}, {"نام:", m_name}, {"نوع:", m_kind}};
    int line = 0;
    for (const auto &[label, box] : rows) {
        layout->addWidget(new QLabel(QString::fromUtf8(label), this), line, 0);
        layout->addWidget(box, line++, 1);
    }
    layout->addLayout(buttons.row, line, 0, 1, 2);

    // Connected after the initial selection, so setting up the combo does not call chooseColumn.
    connect(m_title, &QComboBox::currentIndexChanged, this, &VamDTL::columnChosen);
    connect(buttons.ok, &QPushButton::clicked, this, &VamDTL::save);
    connect(buttons.exit, &QPushButton::clicked, this, &VamDTL::reject);
    new EnterMovesFocus(this);
}

void VamDTL::columnChosen(int index)
{
    m_detail.chooseColumn(index);
    m_code->setText(m_detail.codeText());
    m_name->setText(m_detail.nameText());
}

void VamDTL::save()
{
    if (m_detail.save(m_kind->currentText()))
        accept();
}
