/*
 * Runs the decree-number dialog and, only once it is accepted, opens the decree window on the
 * allotted number. The number dialog is destroyed before the decree window opens.
 */
#include "personnel/ui/DecreeIssue.h"

#include "personnel/ui/JobRecord.h"
#include "personnel/ui/JobRecordCode.h"

bool issueDecree(AppContext context, int employeeCode, QWidget *parent)
{
    int64_t number = 0;
    {
        JobRecordCode code(context, employeeCode, parent);
        if (code.exec() != QDialog::Accepted)
            return false;
        number = code.acceptedNumber();
    }
    JobRecord decree(context, number, parent);
    decree.exec();
    return true;
}
