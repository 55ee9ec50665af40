#pragma once

#include "backup/ui/BackupWindow.h"

// Backs up the base database or one monthly list to the hard disk or removable media.
class BackupDbf : public BackupWindow
{
    Q_OBJECT
public:
    explicit BackupDbf(AppContext context, QWidget *parent = nullptr)
        : BackupWindow(context, BackupRun::Direction::Backup, parent)
    {
        setObjectName(QStringLiteral("BackupDbf"));
    }
};
