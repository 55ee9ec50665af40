/*
 * Registers the backup and restore windows as modal windows under their object names, both sharing
 * the given context and parent.
 */
#include "backup/ui/BackupWindows.h"

#include "backup/ui/BackupDbf.h"
#include "backup/ui/Restore.h"
#include "family/ui/ModalWindow.h"

void registerBackupWindows(WindowRegistry &registry, AppContext context, QWidget *parent)
{
    registerModal<BackupDbf>(registry, QStringLiteral("BackupDbf"), context, parent);
    registerModal<Restore>(registry, QStringLiteral("Restore"), context, parent);
}
