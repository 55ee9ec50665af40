#pragma once

#include "reports/ui/ReportDefList.h"

// The list of payslip definitions: the report definitions' list over Fish_Def.
class FishDefList : public ReportDefList
{
    Q_OBJECT
public:
    explicit FishDefList(AppContext context, QWidget *parent = nullptr);
};
