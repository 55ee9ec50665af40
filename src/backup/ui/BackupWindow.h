#pragma once

#include "backup/BackupRun.h"
#include "backup/FolderBackupRun.h"
#include "payroll/MonthChoice.h"

#include <QDialog>
#include <vector>

class MonthChooser;
class QButtonGroup;
class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QRadioButton;

// The backup and the restore window: the same controls and logic, the direction a parameter.
class BackupWindow : public QDialog
{
    Q_OBJECT
public:
    BackupWindow(AppContext context, BackupRun::Direction direction, QWidget *parent = nullptr);

    // The removable media mounted now, for the drive folder's list.
    static QStringList removableFolders();

private:
    void chooseKind();
    void chooseFolder();
    std::optional<BackupItem> chosenItem() const;
    void start();
    void fillGenerations();
    void startWholeFolder();

    AppContext m_context;
    BackupRun m_run;
    MonthChoice m_lists;              // History's years and months
    QRadioButton *m_base;
    QRadioButton *m_month;
    QRadioButton *m_folder;         // the whole data folder
    QButtonGroup *m_kinds;          // one kind of data at a time
    QListWidget *m_generations;     // the restore window's choice among the whole-folder backups
    FolderBackupRun m_folderRun;
    std::vector<BackupGenerations::Generation> m_generationRows;
    MonthChooser *m_listDate;
    QRadioButton *m_hardDisk;
    QRadioButton *m_removable;
    QComboBox *m_drive;
    QLabel *m_jobTitle;
    QProgressBar *m_progress;
};
