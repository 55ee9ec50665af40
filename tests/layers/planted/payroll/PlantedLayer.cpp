// payroll reaching up into reports: the layer check must refuse it.
#include "reports/ReportDocument.h"
#include <shell/Session.h>
