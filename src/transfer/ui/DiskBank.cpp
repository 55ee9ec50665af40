#include "transfer/ui/DiskBank.h"

#include "app/Messages.h"
#include "app/WorkingState.h"
#include "common/Calendar.h"
#include "family/ui/OkExitButtons.h"
#include "personnel/ui/Search_PRN.h"
#include "transfer/DestinationMemory.h"
#include "transfer/ui/TransferFormatWindow.h"
#include "transfer/ui/TransferPickModel.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString NobodyText = QStringLiteral("هيچ كارمندي جهت ارسال اطلاعات انتخاب نشده است");

QPushButton *button(QWidget *parent, const QString &name, const QString &text, const QString &tip = {})
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setToolTip(tip);
    b->setAutoDefault(false);
    return b;
}

int currentRow(const QTableView *view)
{
    const QModelIndex index = view->currentIndex();
    return index.isValid() ? index.row() : -1;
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

    m_year = new QComboBox(this);
    m_year->setObjectName(QStringLiteral("YearCombo"));
    m_month = new QComboBox(this);
    m_month->setObjectName(QStringLiteral("MonthCombo"));
    m_structure = new QComboBox(this);
    m_structure->setObjectName(QStringLiteral("BankCombo"));
    m_structure->setMinimumContentsLength(24);
    for (const TransferStructures::Entry &s : m_choice.structures())
        m_structure->addItem(s.name, s.code);   // chosen by its code, never by its name

    auto *listDate = new QGroupBox(QStringLiteral("تاريخ ليست"), this);
    auto *dateRow = new QHBoxLayout(listDate);
    dateRow->addWidget(new QLabel(QStringLiteral("سال:"), listDate));
    dateRow->addWidget(m_year);
    dateRow->addWidget(new QLabel(QStringLiteral("ماه:"), listDate));
    dateRow->addWidget(m_month);
    auto *kindBox = new QGroupBox(QStringLiteral("نوع ساختار"), this);
    (new QHBoxLayout(kindBox))->addWidget(m_structure);

    m_availableModel = new TransferPickModel(this);
    m_chosenModel = new TransferPickModel(this);
    m_available = grid(QStringLiteral("MSFG1"), m_availableModel);
    m_chosen = grid(QStringLiteral("MSFG2"), m_chosenModel);
    auto *moves = new QVBoxLayout;
    const std::pair<const char *, const char *> moveButtons[] = {{"Command2", "<"}, {"Command3", ">"}, {"Command4", "<<"}, {"Command5", ">>"}};
    for (const auto &[name, text] : moveButtons)
        moves->addWidget(button(this, QString::fromLatin1(name), QString::fromLatin1(text)));
    moves->addStretch();
    connect(findChild<QPushButton *>(QStringLiteral("Command2")), &QPushButton::clicked, this, [this] {
        m_choice.choose(currentRow(m_available));
        refresh();
    });
    connect(findChild<QPushButton *>(QStringLiteral("Command3")), &QPushButton::clicked, this, [this] {
        m_choice.unchoose(currentRow(m_chosen));
        refresh();
    });
    connect(findChild<QPushButton *>(QStringLiteral("Command4")), &QPushButton::clicked, this, [this] {
        m_choice.chooseAll();
        refresh();
    });
    connect(findChild<QPushButton *>(QStringLiteral("Command5")), &QPushButton::clicked, this, [this] {
        m_choice.unchooseAll();
        refresh();
    });
    auto *lists = new QGridLayout;
    lists->addWidget(new QLabel(QStringLiteral("ليست كارمندان :"), this), 0, 0);
    lists->addWidget(new QLabel(QStringLiteral("ليست كارمندان جهت ارسال اطلاعات:"), this), 0, 2);
    lists->addWidget(m_available, 1, 0);
    lists->addLayout(moves, 1, 1);
    lists->addWidget(m_chosen, 1, 2);

    auto *select = button(this, QStringLiteral("SelectCmd"), QStringLiteral("انتخاب مجموعه كارمندان"));
    connect(select, &QPushButton::clicked, this, &DiskBank::selectByCondition);
    auto *orderBox = new QGroupBox(QStringLiteral("ترتيب بر حسب:"), this);
    auto *orderRow = new QHBoxLayout(orderBox);
    m_byFamily = new QRadioButton(QStringLiteral("نام خانوادگي"), orderBox);
    m_byFamily->setObjectName(QStringLiteral("OP1"));
    m_byFamily->setChecked(true);
    auto *byCode = new QRadioButton(QStringLiteral("شماره كارمندي"), orderBox);
    byCode->setObjectName(QStringLiteral("OP2"));
    orderRow->addWidget(m_byFamily);
    orderRow->addWidget(byCode);
    connect(m_byFamily, &QRadioButton::toggled, this, [this](bool family) {
        m_choice.setOrder(family ? TransferChoice::Order::FamilyName : TransferChoice::Order::Code);
        refresh();
    });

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
    layout->addLayout(lists, 1);
    layout->addLayout(middle);
    layout->addLayout(bottom);
    resize(900, 600);

    for (int year : m_choice.years())
        m_year->addItem(QString::number(year), year);
    connect(m_year, &QComboBox::currentIndexChanged, this, &DiskBank::fillMonths);
    connect(m_month, &QComboBox::currentIndexChanged, this, &DiskBank::openMonth);
    m_send->setEnabled(!m_choice.years().empty() && !m_choice.structures().isEmpty());
    m_structure->setEnabled(!m_choice.structures().isEmpty());
    fillMonths();
}

QTableView *DiskBank::grid(const QString &name, TransferPickModel *model)
{
    auto *view = new QTableView(this);
    view->setObjectName(name);
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 8);
    view->horizontalHeader()->setStretchLastSection(true);
    view->setColumnWidth(0, 150);
    view->setColumnWidth(1, 110);
    return view;
}

void DiskBank::fillMonths()
{
    const QSignalBlocker quiet(m_month);
    m_month->clear();
    for (const ListEntry &list : m_choice.months(m_year->currentData().toInt()))
        m_month->addItem(Calendar::MonthName(list.Month), list.AutoCode);
    openMonth();
}

void DiskBank::openMonth()
{
    for (const ListEntry &list : m_choice.months(m_year->currentData().toInt()))
        if (list.AutoCode == m_month->currentData().toInt())
            m_choice.openMonth(list);
    refresh();
}

void DiskBank::refresh()
{
    m_availableModel->show(m_choice.available());
    m_chosenModel->show(m_choice.chosen());
}

void DiskBank::selectByCondition()
{
    Search_PRN search(m_context, this);
    search.exec();
    if (m_context.state.SearchConditionFilter.isEmpty())
        return;
    m_choice.select(m_context.state.SearchConditionFilter);
    refresh();
}

void DiskBank::chooseFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("فهرست"), m_folder->text());
    if (!folder.isEmpty())
        m_folder->setText(folder);
}

void DiskBank::send()
{
    if (m_choice.chosen().empty()) {
        m_context.messages.showTimedMessage(NobodyText);
        return;
    }
    std::optional<TransferSend> prepared = m_choice.prepare(m_structure->currentData().toInt());
    if (prepared)
        runTransferFormat(std::move(*prepared), {m_folder->text(), m_removable->isChecked()}, m_context, this);
}
