/*
 * Shows and edits one granted loan or savings record through a LoanGrantDetail that owns the grant
 * and does the lookups and the saving. The constructor fills the boxes from the grant. The
 * employee code is then resolved on Enter (through eventFilter and lookUp) or by picking a name,
 * and showEmployee copies the found name, family name and picture into their read-only boxes.
 * Choosing a type updates the kind label from the grant, and save hands the three amount texts to
 * the detail, closing the dialog only when it stores them.
 */
#include "loans/ui/VamDetail.h"

#include "family/ui/EnterMovesFocus.h"
#include "family/ui/OkExitButtons.h"
#include "family/ui/PictureBox.h"
#include "loans/ui/AmountBox.h"
#include "personnel/ui/SearchName.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Builds a named box the clerk can read but not type into, for values that come from the grant or
// from the found employee.
QLineEdit *readOnlyBox(const QString &objectName, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(objectName);
    box->setReadOnly(true);
    return box;
}

QString amountText(Amount amount) { return amount.toString(); }

} // namespace

VamDetail::VamDetail(AppContext context, LoanGrant grant, bool isNew, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_detail(context, std::move(grant), isNew)
{
    setObjectName(QStringLiteral("VamDetail"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(QStringLiteral("مشخصات وام ـ پس انداز اعطائي"));

    QLineEdit *number = readOnlyBox(QStringLiteral("VamCodeText"), this);
    number->setText(QString::number(m_detail.grant().HandyCode));
    m_code = new QLineEdit(this);
    m_code->setObjectName(QStringLiteral("CodeText"));
    m_code->setMaxLength(12);
    auto *pick = new QPushButton(QStringLiteral("#"), this);
    pick->setObjectName(QStringLiteral("Command1"));
    pick->setAutoDefault(false);
    pick->setFixedWidth(32);
    m_name = readOnlyBox(QStringLiteral("Text2"), this);
    m_family = readOnlyBox(QStringLiteral("FamilyText"), this);
    m_picture = new PictureBox(QStringLiteral("FPic"), QSize(120, 145), this);
    m_type = new QComboBox(this);
    m_type->setObjectName(QStringLiteral("TitleCombo"));
    m_type->addItems(m_detail.typeNames());
    m_type->setMinimumContentsLength(16);
    m_kind = new QLabel(this);
    m_kind->setObjectName(QStringLiteral("Label7"));
    m_base = new AmountBox(QStringLiteral("BT"), this);
    m_share = new AmountBox(QStringLiteral("ST"), this);
    m_remained = new AmountBox(QStringLiteral("RT"), this);

    auto *layout = new QGridLayout(this);
    auto label = [this](const char *text) { return new QLabel(QString::fromUtf8(text), this); };
    layout->addWidget(label("شماره و.پ.:"), 0, 0);
    layout->addWidget(number, 0, 1);
    layout->addWidget(label("كد كارمند:"), 1, 0);
    layout->addWidget(m_code, 1, 1);
    layout->addWidget(pick, 1, 2);
    layout->addWidget(label("نام:"), 2, 0);
    layout->addWidget(m_name, 2, 1, 1, 2);
    layout->addWidget(label("نام خانوادگي:"), 3, 0);
    layout->addWidget(m_family, 3, 1, 1, 2);
    layout->addWidget(label("نوع وام يا پس انداز:"), 4, 0);
    layout->addWidget(m_type, 4, 1, 1, 2);
    layout->addWidget(m_kind, 4, 3, Qt::AlignCenter);
    layout->addWidget(label("مقدار اوليه:"), 5, 0);
    layout->addWidget(m_base, 5, 1, 1, 2);
    layout->addWidget(label("ميزان قسط:"), 6, 0);
    layout->addWidget(m_share, 6, 1, 1, 2);
    layout->addWidget(label("باقيمانده:"), 7, 0);
    layout->addWidget(m_remained, 7, 1, 1, 2);
    layout->addWidget(m_picture, 0, 3, 4, 1, Qt::AlignTop | Qt::AlignHCenter);
    const OkExitButtons buttons = makeOkExitButtons(this, QStringLiteral("ثبت اطلاعات"));
    layout->addLayout(buttons.row, 8, 0, 1, 4);

    const LoanGrant &shown = m_detail.grant();
    m_code->setText(m_detail.employeeCodeText());
    m_base->setText(amountText(shown.BaseValue));
    // An instalment the grant does not hold leaves the box empty rather than showing a zero.
    m_share->setText(shown.ShareValue ? amountText(*shown.ShareValue) : QString());
    m_remained->setText(amountText(shown.RemainedValue));
    m_type->setCurrentIndex(m_detail.typeIndex());
    m_kind->setText(shown.IncDecType);
    // Fills the name, family name and picture from whatever employee the grant already carries, so
    // a stored grant opens with its employee shown.
    showEmployee();
    // the employee and the type of a stored grant stay as they are
    m_code->setEnabled(m_detail.isNew());
    m_type->setEnabled(m_detail.isNew());
    pick->setEnabled(m_detail.isNew());

    connect(m_type, &QComboBox::currentIndexChanged, this, &VamDetail::typeChosen);
    connect(pick, &QPushButton::clicked, this, &VamDetail::pickByName);
    connect(buttons.ok, &QPushButton::clicked, this, &VamDetail::save);
    connect(buttons.exit, &QPushButton::clicked, this, &VamDetail::reject);
    new EnterMovesFocus(this);
    // after EnterMovesFocus, so the code is looked up before Enter moves on
    m_code->installEventFilter(this);
    EnterMovesFocus::startAtFirstBox(this);
}

bool VamDetail::eventFilter(QObject *watched, QEvent *event)
{
    // Only Return or Enter pressed in the code box is handled here; every other key and widget
    // goes on to the default filtering.
    if (watched == m_code && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // an unknown code keeps the focus in its box
            return !lookUp();
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Asks the detail for the employee whose code is typed. On failure the code text is selected so
// the next typing replaces it, and true is returned only after the employee is shown.
bool VamDetail::lookUp()
{
    if (!m_detail.lookUpEmployee(m_code->text())) {
        m_code->selectAll();
        return false;
    }
    showEmployee();
    return true;
}

void VamDetail::pickByName()
{
    SearchName picker(m_context, this);
    picker.exec();
    // Closing the picker without choosing a name leaves the code and the shown employee unchanged.
    if (!picker.pickedCode())
        return;
    m_code->setText(*picker.pickedCode());
    // The picked code goes through the same lookup as a typed one, so the employee boxes are
    // filled the same way.
    lookUp();
}

void VamDetail::typeChosen(int index)
{
    // The detail records the chosen type first, so the kind label then reads the kind of the new
    // type.
    m_detail.chooseType(index);
    m_kind->setText(m_detail.grant().IncDecType);
}

void VamDetail::showEmployee()
{
    m_name->setText(m_detail.grant().Name);
    m_family->setText(m_detail.grant().Family_Name);
    m_picture->setPicture(m_detail.photograph());
}

void VamDetail::save()
{
    // On a failed save the dialog stays open with the clerk's entries as they are.
    if (m_detail.save(m_base->text(), m_share->text(), m_remained->text()))
        accept();
}
