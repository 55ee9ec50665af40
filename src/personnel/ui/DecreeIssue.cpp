#include "personnel/ui/DecreeIssue.h"

// Placeholder until the decree windows land: nothing is allotted.
bool issueDecree(AppContext, int, QWidget *)
{
    return false;
}
