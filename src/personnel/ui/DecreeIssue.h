#pragma once

#include "app/AppContext.h"

class QWidget;

// Issues a new employment decree for the employee with this HandyCode: the decree-number
// dialog allots the number and creates the decree row, then the decree window opens on it.
// True when a decree number was allotted (the caller then rereads the employee's row).
bool issueDecree(AppContext context, int employeeCode, QWidget *parent);
