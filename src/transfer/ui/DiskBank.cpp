/*
 * The transfer run dialog, whose widgets show and change what m_choice supplies: years and months,
 * the structure list and the employee picks. The structure combo stores each structure's code as
 * item data. The destination box offers the folder DestinationMemory remembers for the hard disk
 * or for the removable drive. send checks that someone is chosen and asks m_choice to prepare the
 * run for the chosen code. It then passes the result, the folder and the removable flag to
 * runTransferFormat.
 */
#include "transfer/ui/DiskBank.h"
#include "family/ui/FileChoosers.h"

#include "app/Messages.h"
#include "app/WorkingState.h"
#include "family/ui/EmployeePickPanel.h"
#include "family/ui/OkExitButtons.h"
#include "payroll/ui/MonthChooser.h"
#include "personnel/ui/Search_PRN.h"
#include "transfer/DestinationMemory.h"
#include "transfer/ui/TransferFormatWindow.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Shown as a timed message when send finds no employee chosen.
const QString NobodyText = QStringLiteral("هيچ كارمندي جهت ارسال اطلاعات انتخاب نشده است");

// autoDefault is off, so a button does not become the dialog's Enter target just by taking focus;
// the tip is empty unless one is given.
QPushButton *button(QWidget *parent, const QString &name, const QString &text, const QString &tip = {})
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setToolTip(tip);
    b->setAutoDefault(false);
    return b;
}

} // namespace

DiskBank::DiskBank(AppContext context, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_choice(context)
{
    setObjectName(QStringLiteral("DiskBank"));
    setWindowTitle(QStringLiteral("ارسال اطلاعات به بانك"));
    setLayoutDirection(Qt::RightToLeft);

    // The month chooser works on m_choice's month choice.
    m_months = new MonthChooser(m_choice.monthChoice(), MonthChooser::Start::First, this);
    m_structure = new QComboBox(this);
    m_structure->setObjectName(QStringLiteral("BankCombo"));
    m_structure->setMinimumContentsLength(24);
    for (const TransferStructures::Entry &s : m_choice.structures())
        m_structure->addItem(s.name, s.code);   // chosen by its code, never by its name

    auto *listDate = new QGroupBox(QStringLiteral("تاريخ ليست"), this);
    auto *dateRow = new QHBoxLayout(listDate);
    dateRow->addWidget(new QLabel(QStringLiteral("سال:"), listDate));
    dateRow->addWidget(m_months->years());
    dateRow->addWidget(new QLabel(QStringLiteral("ماه:"), listDate));
    dateRow->addWidget(m_months->months());
    auto *kindBox = new QGroupBox(QStringLiteral("نوع ساختار"), this);
    (new QHBoxLayout(kindBox))->addWidget(m_structure);

    m_lists = new EmployeePickPanel(m_choice.picks(), QStringLiteral("ليست كارمندان جهت ارسال اطلاعات:"), this);

    auto *select = button(this, QStringLiteral("SelectCmd"), QStringLiteral("انتخاب مجموعه كارمندان"));
    connect(select, &QPushButton::clicked, this, &DiskBank::selectByCondition);
    QGroupBox *orderBox = m_lists->orderBox(QStringLiteral("ترتيب بر حسب:"), this);

    // the destination: a folder of the hard disk, or the folder that stands for the diskette drive
    auto *destination = new QGroupBox(QStringLiteral("مقصد"), this);
    auto *destRow = new QHBoxLayout(destination);
    auto *hdd = new QRadioButton(QStringLiteral("هارد ديسک"), destination);
    hdd->setObjectName(QStringLiteral("opHDD"));
    hdd->setChecked(true);
    m_removable = new QRadioButton(QStringLiteral("فلاپي ديسک"), destination);
    m_removable->setObjectName(QStringLiteral("opFloppy"));
    m_folder = new QLineEdit(destination);
    m_folder->setObjectName(QStringLiteral("Dir1"));
    m_folder->setMinimumWidth(260);
    // a path reads left to right: in a right-to-left box "/srv/bank" would show as "srv/bank/"
    m_folder->setLayoutDirection(Qt::LeftToRight);
    // Starts with the hard-disk folder, because hdd is the option checked at first.
    m_folder->setText(DestinationMemory::folder(false));
    // each kind of destination offers the folder last delivered to
    connect(m_removable, &QRadioButton::toggled, this, [this](bool removable) {
        m_folder->setText(DestinationMemory::folder(removable));
    });
    auto *browse = button(destination, QStringLiteral("Drive1"), QStringLiteral("فهرست ..."));
    connect(browse, &QPushButton::clicked, this, &DiskBank::chooseFolder);
    destRow->addWidget(hdd);
    destRow->addWidget(m_removable);
    destRow->addWidget(m_folder, 1);
    destRow->addWidget(browse);

    m_send = button(this, QStringLiteral("PRNCmd"), QStringLiteral("ارسال"));
    connect(m_send, &QPushButton::clicked, this, &DiskBank::send);
    auto *exit = button(this, QStringLiteral("ExitCmd"), QStringLiteral("خروج"));
    connect(exit, &QPushButton::clicked, this, &DiskBank::reject);

    auto *top = new QHBoxLayout;
    top->addWidget(listDate);
    top->addWidget(kindBox, 1);
    auto *middle = new QHBoxLayout;
    middle->addWidget(select);
    middle->addWidget(orderBox);
    middle->addStretch();
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(destination, 1);
    bottom->addWidget(m_send);
    bottom->addWidget(exit);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_lists, 1);
    layout->addLayout(middle);
    layout->addLayout(bottom);
    resize(900, 600);

    // Nothing can be sent without a year of lists or a structure. With no structure the combo is
    // also disabled, so send never runs against an empty combo.
    m_send->setEnabled(!m_choice.years().empty() && !m_choice.structures().isEmpty());
    m_structure->setEnabled(!m_choice.structures().isEmpty());
    // This comes last, after m_lists is built, because the chooser is handed that panel.
    m_months->openInto(m_lists);
}

void DiskBank::selectByCondition()
{
    Search_PRN search(m_context, this);
    search.exec();
    // Search_PRN leaves its condition in the shared working state; an empty filter leaves the
    // current selection as it is.
    if (m_context.state.SearchConditionFilter.isEmpty())
        return;
    m_choice.select(m_context.state.SearchConditionFilter);
    m_lists->refresh();
}

void DiskBank::chooseFolder()
{
    const QString folder = FileChoosers::folder(this, QStringLiteral("فهرست"), m_folder->text());
    // An empty answer keeps the folder already in the box.
    if (!folder.isEmpty())
        m_folder->setText(folder);
}

void DiskBank::send()
{
    if (m_choice.picks().chosen().empty()) {
        m_context.messages.showTimedMessage(NobodyText);
        return;
    }
    // The structure is chosen by the code stored as item data. If prepare returns nothing, the run
    // ends here without a message. The destination passed on is the folder as typed plus whether
    // the removable option is checked.
    std::optional<TransferSend> prepared = m_choice.prepare(m_structure->currentData().toInt());
    if (prepared)
        runTransferFormat(std::move(*prepared), {m_folder->text(), m_removable->isChecked()}, m_context, this);
}
