#pragma once

#include "backup/ui/BackupWindow.h"

// Restores the base database or one monthly list from the hard disk or removable media.
class Restore : public BackupWindow
{
    Q_OBJECT
public:
    explicit Restore(AppContext context, QWidget *parent = nullptr)
        : BackupWindow(context, BackupRun::Direction::Restore, parent)
    {
        setObjectName(QStringLiteral("Restore"));
    }
};
