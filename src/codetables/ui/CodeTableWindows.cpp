/*
 * Registers the five windows of this menu part with the registry as modal windows, each under its
 * class name as a string, all sharing the same context and parent widget.
 */
#include "codetables/ui/CodeTableWindows.h"

#include "codetables/ui/Department.h"
#include "codetables/ui/EducateList.h"
#include "codetables/ui/JobsFRM.h"
#include "codetables/ui/PlacesFRM.h"
#include "codetables/ui/StaffGroupsFRM.h"
#include "family/ui/ModalWindow.h"

void registerCodeTableWindows(WindowRegistry &registry, AppContext context, QWidget *parent)
{
    registerModal<StaffGroupsFRM>(registry, QStringLiteral("StaffGroupsFRM"), context, parent);
    registerModal<JobsFRM>(registry, QStringLiteral("JobsFRM"), context, parent);
    registerModal<PlacesFRM>(registry, QStringLiteral("PlacesFRM"), context, parent);
    registerModal<EducateList>(registry, QStringLiteral("EducateList"), context, parent);
    registerModal<Department>(registry, QStringLiteral("Department"), context, parent);
}
