#include "backup/ui/BackupWindow.h"

#include "app/Messages.h"
#include "app/WorkingState.h"
#include "common/Numbers.h"
#include "family/ui/OkExitButtons.h"
#include "family/ui/WindowDiskRequests.h"
#include "payroll/ListHistory.h"
#include "storage/DataLink.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStorageInfo>
#include <QVBoxLayout>

BackupWindow::BackupWindow(AppContext context, BackupRun::Direction direction, QWidget *parent)
    : QDialog(parent), m_context(context), m_run(context, direction), m_lists(ListHistory::entries(context.data.base()))
{
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(m_run.caption());

    m_base = new QCheckBox(QStringLiteral("  اطلاعات كلي و پايه اي ليست حقوق"), this);
    m_base->setObjectName(QStringLiteral("Check1"));
    m_month = new QCheckBox(QStringLiteral("  اطلاعات ليست ماهانه"), this);
    m_month->setObjectName(QStringLiteral("Check2"));
    m_years = new QComboBox(this);
    m_years->setObjectName(QStringLiteral("YearCombo"));
    m_months = new QComboBox(this);
    m_months->setObjectName(QStringLiteral("MonthCombo"));
    m_hardDisk = new QRadioButton(QStringLiteral(" هارد ديسك"), this);
    m_hardDisk->setObjectName(QStringLiteral("Option1"));
    m_removable = new QRadioButton(QStringLiteral("فلاپي ديسك"), this);
    m_removable->setObjectName(QStringLiteral("Option2"));
    m_drive = new QComboBox(this);
    m_drive->setObjectName(QStringLiteral("DriveFolder"));
    m_drive->setEditable(true);
    m_drive->setLayoutDirection(Qt::LeftToRight);
    m_drive->addItems(removableFolders());
    m_drive->setMinimumContentsLength(24);
    auto *browse = new QPushButton(QStringLiteral("انتخاب پوشه..."), this);
    browse->setObjectName(QStringLiteral("FolderCmd"));
    browse->setAutoDefault(false);
    m_jobTitle = new QLabel(this);
    m_jobTitle->setObjectName(QStringLiteral("Label1"));
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("PB1"));

    auto *grid = new QGridLayout;
    grid->addWidget(m_base, 0, 0, 1, 4);
    grid->addWidget(m_month, 1, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("سال:"), this), 2, 0);
    grid->addWidget(m_years, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("ماه:"), this), 2, 2);
    grid->addWidget(m_months, 2, 3);
    grid->addWidget(m_hardDisk, 3, 0, 1, 2);
    grid->addWidget(m_removable, 3, 2, 1, 2);
    grid->addWidget(m_drive, 4, 0, 1, 3);
    grid->addWidget(browse, 4, 3);
    const OkExitButtons buttons = makeOkExitButtons(this, QStringLiteral("تاييد"), EnterKey::Confirms);
    buttons.exit->setToolTip(QStringLiteral("خروج"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_jobTitle);
    layout->addWidget(m_progress);
    layout->addLayout(buttons.row);
    layout->setSizeConstraint(QLayout::SetFixedSize); // grows while a job runs, shrinks back after

    // each year once, where it first follows a different year
    for (const ListEntry &list : m_lists)
        if (m_years->count() == 0 || m_years->itemData(m_years->count() - 1).toInt() != list.Year)
            m_years->addItem(Numbers::NumberText(uint32_t(list.Year)), list.Year);
    fillMonths();
    m_base->setChecked(true);
    chooseKind(m_base);
    m_hardDisk->setChecked(true);
    m_drive->setEnabled(false);
    browse->setEnabled(false);
    m_jobTitle->hide();
    m_progress->hide();

    // the two kinds exclude each other, and neither may be chosen
    connect(m_base, &QCheckBox::clicked, this, [this] { chooseKind(m_base); });
    connect(m_month, &QCheckBox::clicked, this, [this] { chooseKind(m_month); });
    connect(m_years, &QComboBox::currentIndexChanged, this, &BackupWindow::fillMonths);
    connect(m_removable, &QRadioButton::toggled, this, [this, browse](bool on) {
        m_drive->setEnabled(on);
        browse->setEnabled(on);
    });
    connect(browse, &QPushButton::clicked, this, &BackupWindow::chooseFolder);
    connect(buttons.ok, &QPushButton::clicked, this, &BackupWindow::start);
    connect(buttons.exit, &QPushButton::clicked, this, &QDialog::reject);
}

QStringList BackupWindow::removableFolders()
{
    QStringList folders;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        if (volume.isValid() && volume.isReady() && !volume.isReadOnly()
            && (root.startsWith(QStringLiteral("/media/")) || root.startsWith(QStringLiteral("/run/media/"))))
            folders << root;
    }
    return folders;
}

void BackupWindow::chooseKind(QCheckBox *chosen)
{
    QCheckBox *other = chosen == m_base ? m_month : m_base;
    if (chosen->isChecked())
        other->setChecked(false);
    m_years->setEnabled(m_month->isChecked());
    m_months->setEnabled(m_month->isChecked());
}

void BackupWindow::fillMonths()
{
    m_months->clear();
    const int year = m_years->currentData().toInt();
    for (const ListEntry &list : m_lists)
        if (list.Year == year)
            m_months->addItem(m_context.state.MonthNames.value(list.Month - 1), list.Month);
}

void BackupWindow::chooseFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, m_run.caption(), m_drive->currentText());
    if (!folder.isEmpty())
        m_drive->setEditText(folder);
}

std::optional<BackupItem> BackupWindow::chosenItem() const
{
    if (m_base->isChecked())
        return BackupItem::base();
    if (m_month->isChecked() && m_months->currentIndex() >= 0)
        return BackupItem::monthList(m_years->currentData().toInt(), m_months->currentData().toInt());
    return std::nullopt;
}

void BackupWindow::start()
{
    const std::optional<BackupItem> item = chosenItem();
    if (m_month->isChecked() && !item) {
        m_context.messages.showTimedMessage(QStringLiteral("هنوز هيچ ليست ماهانه اي ايجاد نشده است."));
        return;
    }
    if (item) {
        m_jobTitle->setText(m_run.jobTitle(item->kind));
        m_progress->setValue(0);
        m_jobTitle->show();
        m_progress->show();
    }
    const QString folder = m_drive->currentText().trimmed();
    WindowDiskRequests requests(m_context, folder, this);
    const auto medium = m_removable->isChecked() ? BackupRun::Medium::Removable : BackupRun::Medium::HardDisk;
    m_run.run(item, medium, &requests, folder, [this](qint64 done, qint64 total) {
        m_progress->setMaximum(int(qMin<qint64>(total, 1 << 30)));
        m_progress->setValue(int(qMin<qint64>(done, 1 << 30)));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    m_jobTitle->hide();
    m_progress->hide();
}
