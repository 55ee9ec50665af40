/*
 * Builds the dialog shared by backup and restore. The user chooses a kind of data (the base, one
 * monthly list or the whole folder) and a medium (hard disk or a removable folder), and a progress
 * area shows the job. chooseKind keeps the controls consistent with the chosen kind. start sends
 * whole-folder jobs to FolderBackupRun and every other job to BackupRun, together with
 * WindowDiskRequests for the typed folder. m_generationRows and the list widget's rows stay
 * index-aligned, which startWholeFolder relies on when it reads the selected row.
 */
#include "backup/ui/BackupWindow.h"
#include "family/ui/FileChoosers.h"

#include "app/Messages.h"
#include "app/WorkingState.h"
#include "backup/FolderBackupTexts.h"
#include "family/ui/OkExitButtons.h"
#include "family/ui/ProgressRepaint.h"
#include "media/ui/WindowDiskRequests.h"
#include "payroll/ui/MonthChooser.h"
#include "storage/DataLink.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStorageInfo>
#include <QVBoxLayout>

#include <algorithm>

BackupWindow::BackupWindow(AppContext context, BackupRun::Direction direction, QWidget *parent)
    : QDialog(parent), m_context(context), m_run(context, direction), m_lists(context),
      m_folderRun(context)
{
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(m_run.caption());

    m_base = new QRadioButton(QStringLiteral("  اطلاعات كلي و پايه اي ليست حقوق"), this);
    m_base->setObjectName(QStringLiteral("Check1"));
    m_month = new QRadioButton(QStringLiteral("  اطلاعات ليست ماهانه"), this);
    m_month->setObjectName(QStringLiteral("Check2"));
    m_folder = new QRadioButton(QStringLiteral("  همه اطلاعات برنامه (تمام پوشه)"), this);
    m_folder->setObjectName(QStringLiteral("Check3"));
    // the kinds exclude each other; the medium buttons below form a group of their own
    m_kinds = new QButtonGroup(this);
    m_kinds->addButton(m_base);
    m_kinds->addButton(m_month);
    m_kinds->addButton(m_folder);
    // The backup tooltip shows how many whole-folder backups FolderBackupRun keeps.
    m_folder->setToolTip(direction == BackupRun::Direction::Backup
                             ? QStringLiteral("پشتيبان تاريخ دار در پوشه BACK؛ %1 پشتيبان آخر نگه داشته ميشود").arg(m_folderRun.keep())
                             : QStringLiteral("بازيابي تمام پوشه اطلاعات از يكي از پشتيبانهاي تاريخ دار"));
    m_generations = new QListWidget(this);
    m_generations->setObjectName(QStringLiteral("GenerationList"));
    m_generations->setMinimumWidth(560);
    m_generations->setMaximumHeight(150);
    // The year and month pickers come from m_lists and start at its first entry.
    m_listDate = new MonthChooser(m_lists, MonthChooser::Start::First, this);
    m_hardDisk = new QRadioButton(QStringLiteral(" هارد ديسك"), this);
    m_hardDisk->setObjectName(QStringLiteral("Option1"));
    m_removable = new QRadioButton(QStringLiteral("فلاپي ديسك"), this);
    m_removable->setObjectName(QStringLiteral("Option2"));
    auto *media = new QButtonGroup(this);
    media->addButton(m_hardDisk);
    media->addButton(m_removable);
    m_drive = new QComboBox(this);
    m_drive->setObjectName(QStringLiteral("DriveFolder"));
    m_drive->setEditable(true);
    m_drive->setLayoutDirection(Qt::LeftToRight);
    // The list is filled once, at construction; the box is editable so any other folder can be
    // typed or browsed to.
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
    grid->addWidget(m_listDate->years(), 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("ماه:"), this), 2, 2);
    grid->addWidget(m_listDate->months(), 2, 3);
    grid->addWidget(m_folder, 3, 0, 1, 4);
    grid->addWidget(m_generations, 4, 0, 1, 4);
    grid->addWidget(m_hardDisk, 5, 0, 1, 2);
    grid->addWidget(m_removable, 5, 2, 1, 2);
    // the folder box takes the row, the browse button its whole caption
    auto *driveRow = new QHBoxLayout;
    driveRow->addWidget(m_drive, 1);
    driveRow->addWidget(browse);
    grid->addLayout(driveRow, 6, 0, 1, 4);
    const OkExitButtons buttons = makeOkExitButtons(this, QStringLiteral("تاييد"), EnterKey::Confirms);
    buttons.exit->setToolTip(QStringLiteral("خروج"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_jobTitle);
    layout->addWidget(m_progress);
    layout->addLayout(buttons.row);
    layout->setSizeConstraint(QLayout::SetFixedSize); // grows while a job runs, shrinks back after

    // Checked before the kinds signal is connected, so chooseKind is called by hand once to set
    // the initial state.
    m_base->setChecked(true);
    chooseKind();
    m_hardDisk->setChecked(true);
    // The drive box and browse button stay disabled until the removable medium is chosen; the hard
    // disk is the default.
    m_drive->setEnabled(false);
    browse->setEnabled(false);
    m_jobTitle->hide();
    m_progress->hide();
    // The list starts hidden; chooseKind refills it each time it goes from hidden to shown.
    m_generations->hide();

    // Reacting only to the button turned on runs chooseKind once per switch, not also for the
    // button turned off.
    connect(m_kinds, &QButtonGroup::buttonToggled, this, [this](QAbstractButton *, bool on) {
        if (on)
            chooseKind();
    });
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
    // Only valid, ready, writable volumes mounted under /media/ or /run/media/ are offered.
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        if (volume.isValid() && volume.isReady() && !volume.isReadOnly()
            && (root.startsWith(QStringLiteral("/media/")) || root.startsWith(QStringLiteral("/run/media/"))))
            folders << root;
    }
    return folders;
}

void BackupWindow::chooseKind()
{
    m_listDate->years()->setEnabled(m_month->isChecked());
    m_listDate->months()->setEnabled(m_month->isChecked());
    // the whole folder is backed up into DATA/BACK, as dated generations
    const bool folder = m_folder->isChecked();
    // The whole folder goes only to the hard disk, so the hard disk is forced and the removable
    // option disabled.
    if (folder)
        m_hardDisk->setChecked(true);
    m_removable->setEnabled(!folder);
    const bool listed = folder && m_run.direction() == BackupRun::Direction::Restore;
    // The list is refilled only when it becomes visible, so toggling while it is already shown
    // keeps the user's selection.
    if (listed && m_generations->isHidden())
        fillGenerations();
    m_generations->setVisible(listed);
}

void BackupWindow::fillGenerations()
{
    m_generationRows = m_folderRun.generations();
    m_generations->clear();
    for (const BackupGenerations::Generation &generation : m_generationRows) {
        auto *item = new QListWidgetItem(generation.description(), m_generations);
        item->setToolTip(generation.path);
        // Generations without a manifest are listed but cannot be selected.
        if (!generation.manifest)
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    }
    // With no generations a placeholder row is shown; the first row is preselected only if it has
    // a manifest.
    if (m_generationRows.empty())
        new QListWidgetItem(FolderBackupTexts::NoGenerations, m_generations);
    else if (m_generationRows.front().manifest)
        m_generations->setCurrentRow(0);
}

void BackupWindow::startWholeFolder()
{
    const bool backup = m_run.direction() == BackupRun::Direction::Backup;
    const int row = m_generations->currentRow();
    BackupGenerations::Generation chosen;
    // chosen stays default-constructed when no valid row is selected (the placeholder, out of
    // range or no manifest), and that default is what restore receives.
    if (!backup && row >= 0 && size_t(row) < m_generationRows.size() && m_generationRows[size_t(row)].manifest)
        chosen = m_generationRows[size_t(row)];
    m_jobTitle->setText(backup ? FolderBackupTexts::BackupTitle : FolderBackupTexts::RestoreTitle);
    m_jobTitle->show();
    {
        // ProgressRepaint lives only for this block, so it is gone before the title hides.
        ProgressRepaint progress(m_progress);
        if (backup)
            m_folderRun.backup(progress.callback());
        else
            m_folderRun.restore(chosen, progress.callback());
    }
    m_jobTitle->hide();
    if (!backup)
        fillGenerations();
}

void BackupWindow::chooseFolder()
{
    const QString folder = FileChoosers::folder(this, m_run.caption(), m_drive->currentText());
    // An empty result means the chooser was cancelled, so the typed folder is kept.
    if (!folder.isEmpty())
        m_drive->setEditText(folder);
}

std::optional<BackupItem> BackupWindow::chosenItem() const
{
    if (m_base->isChecked())
        return BackupItem::base();
    // A monthly list yields an item only when the chooser has a current year and month.
    if (m_month->isChecked())
        if (const std::optional<ListEntry> list = m_listDate->current())
            return BackupItem::monthList(list->Year, list->Month);
    return std::nullopt;
}

void BackupWindow::start()
{
    if (m_folder->isChecked()) {
        startWholeFolder();
        return;
    }
    const std::optional<BackupItem> item = chosenItem();
    // A missing item is reported only for the monthly kind, because the base kind always yields an
    // item.
    if (m_month->isChecked() && !item) {
        m_context.messages.showTimedMessage(QStringLiteral("هنوز هيچ ليست ماهانه اي ايجاد نشده است."));
        return;
    }
    std::optional<ProgressRepaint> progress;
    if (item) {
        m_jobTitle->setText(m_run.jobTitle(item->kind));
        m_jobTitle->show();
        progress.emplace(m_progress);
    }
    const QString folder = m_drive->currentText().trimmed();
    // The disk requests are built for the trimmed folder text whichever medium is chosen.
    WindowDiskRequests requests(m_context, folder, this);
    const auto medium = m_removable->isChecked() ? BackupRun::Medium::Removable : BackupRun::Medium::HardDisk;
    m_run.run(item, medium, &requests, folder, progress ? progress->callback() : Progress());
    // The progress helper is destroyed before the title is hidden.
    progress.reset();
    m_jobTitle->hide();
}
